#!/usr/bin/env bash
# Copies the licence texts of everything shipped into data/licenses/.
# Usage: make_licenses.sh NPM_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
npm_dir="$1"
out="$root/data/licenses"
mkdir -p "$out"

{
  echo "Copyright 2014-2021 Adobe (http://www.adobe.com/), with Reserved Font Name 'Source'."
  echo "(Noto Sans CJK; XiHei.ttf is a Modified Version of it under this licence.)"
  echo
  # Debian keeps the OFL text in the package's copyright file, one leading
  # blank per line and "." for empty lines.
  awk '/^License: SIL-1.1$/ { n++; next } n == 2 && /^License: / { exit } n == 2' \
    /usr/share/doc/fonts-noto-cjk-extra/copyright | sed 's/^ //; s/^\.$//'
} > "$out/OFL-1.1.txt"

cp /usr/share/common-licenses/Apache-2.0 "$out/Apache-2.0.txt"
cp /usr/share/common-licenses/CC0-1.0 "$out/CC0-1.0.txt"
cp "$npm_dir/node_modules/emoji-datasource-google/LICENSE" "$out/MIT-emoji-datasource.txt"
sed -n '/^MIT License/,$p' "$npm_dir/node_modules/@dicebear/notionists/LICENSE" > "$out/MIT-dicebear.txt"
