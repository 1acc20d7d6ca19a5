#!/usr/bin/env bash
# Installs what is missing, builds and starts the program under Wine on the user's display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
build=${OSTREL_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
. "$root/tools/wine-env.sh" "$build"
ostrel_prepare_prefix
ostrel_managed_windows yes
cd "$build/out"
exec wine "${1:-loader.exe}"
