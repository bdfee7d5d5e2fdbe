#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says, naming each place.
# Without arguments it checks every .h and .cpp of the source folders; with arguments, those
# files.   tools/check-format.sh            tools/check-format.sh game/Data/Point.cpp
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$root"
  mapfile -d '' files < <(find app bench content game runtime server tests \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
fi
report="$(clang-format --dry-run --Werror --style="file:$root/.clang-format" "${files[@]}" 2>&1)" ||
  true
if [ -n "$report" ]; then
  echo "$report" >&2
  bad="$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | wc -l)"
  echo "$bad of ${#files[@]} files not formatted (fix with: clang-format -i FILE)" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
