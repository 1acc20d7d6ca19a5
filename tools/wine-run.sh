#!/usr/bin/env bash
# Runs one Windows program under Wine with the project's environment (ctest's emulator).
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${OSTREL_BUILD_DIR:-$here/../build}
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build_dir"
# The first program that needs a desktop starts Wine's desktop process, which outlives it; it must not
# inherit ctest's pipe, or ctest waits for it. So the output goes through a file.
out=$(mktemp)
wine "$@" </dev/null >"$out" 2>&1
rc=$?
cat "$out"
rm -f "$out"
exit $rc
