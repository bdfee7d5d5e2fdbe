#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Hexscape and starts the game.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec ./build/release/hexscape "$@"
