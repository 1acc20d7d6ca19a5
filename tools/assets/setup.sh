#!/usr/bin/env bash
# Installs what the asset makers beside this file need on Debian 12: Python with its font and picture
# libraries, the fonts the page font and digit faces are made from, SVG conversion and Node with npm.
set -euo pipefail
# shellcheck source=../packages.sh
. "$(dirname "$0")/../packages.sh"

packages=(
  python3 python3-fonttools python3-pil
  fonts-noto-cjk fonts-noto-cjk-extra fonts-roboto-unhinted
  librsvg2-bin
)
# A Node that came some other way will do.
command -v npm >/dev/null || packages+=(nodejs npm)
ostrel_install_missing "${packages[@]}"
