#!/usr/bin/env bash
# Installs the Debian packages that building and testing Hexscape need, when missing, and
# the browser tests' driver (playwright-core from npm, into tests/web/node_modules).
# Runs apt as root directly, otherwise through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libglm-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libglfw3-dev libgl-dev libgles-dev libopenal-dev libstb-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
  mono-mcs mono-runtime
  clang-14 libclang-rt-14-dev clang-format clang-tidy ccache desktop-file-utils
  libsqlite3-dev redis-server libhiredis-dev libcpp-httplib-dev
  emscripten chromium
)
# npm comes with some builds of Node.js and as a package of its own with Debian's.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, at the version of tests/web/package-lock.json.
web_tests="$(dirname "$0")/../tests/web"
if [ ! -f "$web_tests/node_modules/playwright-core/package.json" ]; then
  echo "Installing playwright-core into tests/web/node_modules"
  npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
fi
