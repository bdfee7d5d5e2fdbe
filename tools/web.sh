#!/usr/bin/env bash
# Builds the web bundle (Emscripten, preset "web") and serves it on 127.0.0.1.
#   ./tools/web.sh [--port N] [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000
serve=1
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
    --build-only)
      serve=0
      shift
      ;;
    -h|--help)
      echo "Usage: ./tools/web.sh [--port N] [--build-only]"
      echo "Builds the web bundle into build/web/bundle and serves it on http://127.0.0.1:N/ (8000)."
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

./tools/setup.sh
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web -j "$(nproc)"
[ "$serve" -eq 1 ] || exit 0
exec python3 web/serve.py --port "$port" build/web/bundle
