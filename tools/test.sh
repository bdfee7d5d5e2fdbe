#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Hexscape with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset debug -DHEXSCAPE_WERROR=ON
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
