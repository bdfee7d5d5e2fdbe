#!/usr/bin/env bash
# Fails when a lower folder includes a higher one. Each rule names a folder and the roots
# its quoted includes may start with; every other include there is reported. The layers
# themselves (app -> content -> game -> runtime) are kept apart by the build, which gives
# each layer only the include folders of the layers below it.
#   tools/check-layers.sh            tools/check-layers.sh RULES_FILE   (a test's own rules)
set -euo pipefail
cd "$(dirname "$0")/.."

default_rules='
runtime/Runtime/Storage   Runtime/Core/ Runtime/Storage/
game/Core                 Core/ Runtime/
game/Events               Events/ Runtime/
game/Utils                Utils/ Core/ Runtime/
game/Data                 Data/ Definitions/ Utils/ Runtime/
'
rules="$default_rules"
if [ $# -gt 0 ]; then rules="$(cat "$1")"; fi

failures=0
while read -r folder allowed; do
  [[ -z "$folder" || "$folder" == \#* ]] && continue
  pattern="^($(sed -E 's/ +/|/g; s/\//\\\//g' <<<"$allowed"))"
  while IFS= read -r hit; do
    included="$(sed -E 's/.*#include "([^"]*)".*/\1/' <<<"$hit")"
    if ! grep -qE "$pattern" <<<"$included"; then
      echo "$hit: $folder may include only $allowed" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '^#include "' "$folder" --include='*.h' --include='*.cpp' || true)
done <<<"$rules"
if [ "$failures" -gt 0 ]; then
  echo "$failures includes cross a folder's limits" >&2
  exit 1
fi
echo "every folder includes only what it may"
