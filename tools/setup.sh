#!/usr/bin/env bash
# Installs what building, testing and running the program need on Debian 12; quiet and quick when it is all
# there. What only the asset makers need is tools/assets/setup.sh.
set -euo pipefail
# shellcheck source=packages.sh
. "$(dirname "$0")/packages.sh"

packages=(
  cmake make
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  googletest
  wine wine32:i386
  xvfb
  locales
  fonts-wqy-microhei
)
ostrel_install_missing "${packages[@]}"

if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  ostrel_sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | ostrel_sudo tee -a /etc/locale.gen >/dev/null
  ostrel_sudo locale-gen
fi
