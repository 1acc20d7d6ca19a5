#!/usr/bin/env bash
# Installs what is missing, configures, builds, and runs every test under Wine on a private display. Non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
build=${OSTREL_BUILD_DIR:-$root/build}
export OSTREL_BUILD_DIR=$build
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
# OSTREL_TARGETS limits the build to some targets (ctest's own arguments, such as -R, pick the tests).
targets=()
for t in ${OSTREL_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
# shellcheck source=wine-env.sh
. "$root/tools/wine-env.sh" "$build"
trap ostrel_stop EXIT
ostrel_start_display
ostrel_prepare_prefix
wineserver -p
ostrel_managed_windows no
# The prefix's own services start now, away from ctest's pipes, which they would otherwise hold open.
wine cmd /c exit </dev/null >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
