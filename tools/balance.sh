#!/bin/sh
# Plays one game per seed and mode with the automatic player (headless, in parallel) and
# prints a markdown table per mode: placements, quests completed and failed, score, with a
# summary line (median and range). Blitz is played at a person's pace (THINK seconds of
# game time before every placement); the other modes have no clock, so pace changes nothing.
#   tools/balance.sh                  # 50 seeds of each mode, the release build
#   SEEDS=10 MODES=classic tools/balance.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
game=${HEXSCAPE:-$root/build/release/hexscape}
seeds=${SEEDS:-50}
modes=${MODES:-classic blitz creative}
think=${THINK-2.5}
jobs=${JOBS:-6}

if [ ! -x "$game" ]; then
    echo "No game at $game: build it first (cmake --preset release && cmake --build --preset release)" >&2
    exit 1
fi

# One game: "seed placements completed failed score" into $BALANCE_WORK/MODE-SEED.
play() {
    mode=$1 seed=$2
    pace=""
    [ "$mode" = blitz ] && [ -n "$think" ] && pace="--think $think"
    log="$BALANCE_WORK/$mode-$seed.log"
    # shellcheck disable=SC2086
    if ! "$game" --headless --no-tutorial --mode "$mode" --seed "$seed" --autoplay 100000 \
        $pace > "$log" 2>&1; then
        echo "The $mode game from seed $seed failed; the end of its output:" >&2
        tail -n 5 "$log" >&2
        exit 1
    fi
    awk -v seed="$seed" '
        /^Placed #/ {
            placements = substr($2, 2) + 0
            if (match($0, /quests completed [0-9]+, failed [0-9]+/)) {
                split(substr($0, RSTART, RLENGTH), q, /[ ,]+/)
                completed += q[3]; failed += q[5]
            }
        }
        /^Game (over|stopped): score / { score = $4; sub(/,$/, "", score) }
        END { print seed, placements + 0, completed + 0, failed + 0, score + 0 }
    ' "$log" > "$BALANCE_WORK/$mode-$seed"
}

if [ "${1:-}" = --one ]; then
    play "$2" "$3"
    exit 0
fi

BALANCE_WORK=$(mktemp -d)
export BALANCE_WORK HEXSCAPE="$game" THINK="$think"
trap 'rm -rf "$BALANCE_WORK"' EXIT
# A failed game stops the table (xargs then fails, and so does this script).
work=$BALANCE_WORK

for mode in $modes; do
    seed=1
    while [ "$seed" -le "$seeds" ]; do
        echo "$mode $seed"
        seed=$((seed + 1))
    done
done | xargs -P "$jobs" -n 2 "$0" --one

for mode in $modes; do
    echo
    echo "### $mode"
    echo
    echo "| seed | placements | quests completed | quests failed | score |"
    echo "|---:|---:|---:|---:|---:|"
    seed=1
    while [ "$seed" -le "$seeds" ]; do
        cat "$work/$mode-$seed"
        seed=$((seed + 1))
    done > "$work/$mode.all"
    awk '{ printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5 }' "$work/$mode.all"
    # Median (the lower middle value of an even count) and range of each column.
    summary=""
    for column in 2 3 4 5; do
        sorted=$(awk -v c="$column" '{ print $c }' "$work/$mode.all" | sort -n)
        count=$(echo "$sorted" | wc -l)
        median=$(echo "$sorted" | sed -n "$(((count + 1) / 2))p")
        low=$(echo "$sorted" | head -n 1)
        high=$(echo "$sorted" | tail -n 1)
        summary="$summary | $median ($low-$high)"
    done
    echo "| **median (range)**$summary |"
done
