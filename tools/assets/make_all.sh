#!/usr/bin/env bash
# Regenerates every shipped picture, font and text file. Needs what
# tools/assets/setup.sh installs and, for emoji and avatars, the npm registry.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
py=/usr/bin/python3
npm_dir="${NPM_DIR:-/tmp/npmwork}"

command -v npm >/dev/null || { echo "npm is needed (tools/assets/setup.sh installs it)" >&2; exit 1; }
mkdir -p "$npm_dir"
[ -f "$npm_dir/package.json" ] || (cd "$npm_dir" && npm init -y >/dev/null)
(cd "$npm_dir" && npm install --no-audit --no-fund --save-exact \
  emoji-datasource-google@16.0.0 @dicebear/core@9.4.3 @dicebear/notionists@9.4.3 >/dev/null)

"$py" "$here/make_fonts.py"
"$py" "$here/draw_ui.py"
"$py" "$here/make_avatars.py" "$npm_dir"
"$py" "$here/make_emoji.py" "$npm_dir"
"$py" "$here/make_namelist.py"
bash "$here/make_licenses.sh" "$npm_dir"
echo "assets regenerated"
