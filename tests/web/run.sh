#!/usr/bin/env bash
# Runs the browser tests on the web bundle BUNDLE (default build/web/bundle), keeping the
# screenshots in SHOTS. Without a bundle the tests are skipped (exit 77): ./tools/test.sh
# builds one first (./tools/web.sh --build-only). The leaderboard tests start redis-server and
# HEXSCAPE_LEADERBOARD_SERVER (ctest names this build's), else build/debug's or build/release's.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bundle="${1:-$here/../../build/web/bundle}"
if [ ! -f "$bundle/hexscape.wasm" ]; then
  echo "No web bundle in $bundle: build it with ./tools/web.sh --build-only; skipping"
  exit 77
fi
export HEXSCAPE_BUNDLE="$bundle"
export HEXSCAPE_SHOTS="${2:-$here/../../build/web/shots}"
# One file at a time: two headless browsers rendering in software slow each other down.
exec node --test --test-concurrency=1 "$here/"
