#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Hexscape with warnings as errors and its web bundle,
# runs every test (the browser tests on that bundle too) and fuzzes the file readers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset debug -DHEXSCAPE_WERROR=ON
cmake --build --preset debug -j "$(nproc)"
./tools/web.sh --build-only
ctest --preset debug -j "$(nproc)"
# The file readers under libFuzzer for a short while (fuzz/run.sh SECONDS runs longer).
./fuzz/run.sh 30
