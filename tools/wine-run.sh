#!/usr/bin/env bash
# Runs one Windows program under Wine with the project's environment (ctest's emulator).
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${OSTREL_BUILD_DIR:-$here/../build}
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build_dir"
exec wine "$@"
