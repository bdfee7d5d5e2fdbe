#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Hexscape with warnings as errors, runs every test
# and fuzzes the file readers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset debug -DHEXSCAPE_WERROR=ON
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
# The file readers under libFuzzer for a short while (fuzz/run.sh SECONDS runs longer).
./fuzz/run.sh 30
