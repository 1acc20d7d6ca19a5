#!/usr/bin/env bash
# Installs everything the project needs on Debian 12. Does nothing when it is all there.
set -euo pipefail

packages=(
  cmake make git
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev mingw-w64-tools
  googletest
  wine wine32:i386 wine64
  xvfb xauth x11-utils x11-apps xdotool imagemagick
  locales
  python3 python3-fonttools python3-pil
  fonts-noto-cjk fonts-noto-cjk-extra fonts-roboto-unhinted
  librsvg2-bin nodejs
)

sudo_() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_ dpkg --add-architecture i386
  missing=(update)
fi
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_ apt-get update
  DEBIAN_FRONTEND=noninteractive sudo_ apt-get install -y --no-install-recommends "${packages[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sudo_ sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | sudo_ tee -a /etc/locale.gen >/dev/null
  sudo_ locale-gen
fi
