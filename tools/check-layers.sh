#!/usr/bin/env bash
# Fails when a lower folder includes a higher one. Each rule names a folder and the roots its
# quoted includes may start with, or, written "!Root/", roots they may not start with (a rule
# of only those allows every other root). The layers themselves (app -> content -> game ->
# runtime) are kept apart by the build, which gives each layer only the include folders of
# the layers below it.
#   tools/check-layers.sh            tools/check-layers.sh RULES_FILE   (a test's own rules)
set -euo pipefail
cd "$(dirname "$0")/.."

default_rules='
runtime/Runtime/Storage   Runtime/Core/ Runtime/Storage/
runtime/Runtime/Analytics Runtime/Core/ Runtime/Storage/ Runtime/Analytics/
runtime/Runtime/Advertising Runtime/Core/ Runtime/Scene/ Runtime/UI/ Runtime/Advertising/
game/Core                 Core/ Runtime/
game/Events               Events/ Runtime/
game/Utils                Utils/ Core/ Data/ Runtime/
game/Data                 !Entities/ !Services/ !UI/
'
rules="$default_rules"
if [ $# -gt 0 ]; then rules="$(cat "$1")"; fi

failures=0
# The extended regular expression of a list of roots: "A/ B/" -> "^(A/|B/)".
roots_pattern() { echo "^($(sed -E 's/ +/|/g; s/\//\\\//g' <<<"$1"))"; }

while read -r folder roots; do
  [[ -z "$folder" || "$folder" == \#* ]] && continue
  allowed="$(tr ' ' '\n' <<<"$roots" | grep -v '^!' | tr '\n' ' ' | sed 's/ *$//')" || true
  denied="$(tr ' ' '\n' <<<"$roots" | grep '^!' | sed 's/^!//' | tr '\n' ' ' | sed 's/ *$//')" ||
    true
  while IFS= read -r hit; do
    included="$(sed -E 's/.*#include "([^"]*)".*/\1/' <<<"$hit")"
    if { [ -n "$allowed" ] && ! grep -qE "$(roots_pattern "$allowed")" <<<"$included"; } ||
      { [ -n "$denied" ] && grep -qE "$(roots_pattern "$denied")" <<<"$included"; }; then
      echo "$hit: breaks the rule \"$folder $roots\"" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '^#include "' "$folder" --include='*.h' --include='*.cpp' || true)
done <<<"$rules"
if [ "$failures" -gt 0 ]; then
  echo "$failures includes cross a folder's limits" >&2
  exit 1
fi
echo "every folder includes only what it may"
