#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of the tree, using the
# debug build's compile_commands.json (configured first when missing); any finding fails.
# Extra arguments go to run-clang-tidy, e.g. a file pattern: tools/tidy.sh 'game/Data/'
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ -f build/debug/compile_commands.json ] || cmake --preset debug >/dev/null
pattern="^$root/(app|bench|content|game|runtime|tests)/.*\.cpp$"
if [ $# -gt 0 ]; then pattern="$root/.*$1"; shift; fi
# The build's flags are g++'s; clang-tidy parses with clang, which knows some of them not.
run-clang-tidy -quiet -p build/debug -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "$@" "$pattern"
