#!/usr/bin/env bash
# Builds the web bundle (Emscripten, preset "web") and serves it on 127.0.0.1. With
# --leaderboard-server the bundle's config.json names the leaderboard server its page reports
# to (that server must allow the page's origin: hexscape-leaderboard --allow-origin); without
# it the page keeps scores in the browser.
#   ./tools/web.sh [--port N] [--build-only] [--leaderboard-server URL]
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000
serve=1
leaderboard=""
while [ $# -gt 0 ]; do
  case "$1" in
    --port)
      [ $# -ge 2 ] || { echo "--port needs a number" >&2; exit 2; }
      port="$2"
      shift 2
      ;;
    --port=*)
      port="${1#--port=}"
      shift
      ;;
    --leaderboard-server)
      [ $# -ge 2 ] || { echo "--leaderboard-server needs a URL" >&2; exit 2; }
      leaderboard="$2"
      shift 2
      ;;
    --leaderboard-server=*)
      leaderboard="${1#--leaderboard-server=}"
      shift
      ;;
    --build-only)
      serve=0
      shift
      ;;
    -h|--help)
      echo "Usage: ./tools/web.sh [--port N] [--build-only] [--leaderboard-server URL]"
      echo "Builds the web bundle into build/web/bundle and serves it on http://127.0.0.1:N/ (8000)."
      echo "--leaderboard-server URL: the page reports scores to that hexscape-leaderboard"
      echo "  (started with --allow-origin http://127.0.0.1:N); else scores stay in the browser."
      exit 0
      ;;
    *)
      echo "Unknown option: $1 (see --help)" >&2
      exit 2
      ;;
  esac
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -gt 65535 ]; then
  echo "--port needs a number from 0 to 65535, not '$port'" >&2
  exit 2
fi
if [ -n "$leaderboard" ] && ! [[ "$leaderboard" =~ ^https?://[^[:space:]]+$ ]]; then
  echo "--leaderboard-server needs an http:// or https:// address, not '$leaderboard'" >&2
  exit 2
fi

./tools/setup.sh
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web -j "$(nproc)"
# The bundle's own settings, read by its page: every build writes them anew.
python3 -c 'import json, sys; print(json.dumps({"leaderboardServer": sys.argv[1]} if sys.argv[1] else {}))' \
  "$leaderboard" > build/web/bundle/config.json
[ "$serve" -eq 1 ] || exit 0
exec python3 web/serve.py --port "$port" build/web/bundle
