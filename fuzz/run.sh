#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*Fuzzer.cpp; clang 14, libFuzzer, address and
# undefined-behaviour sanitizers) and runs each for SECONDS from its seeds; fails on any
# crash, error that escapes, hang (10 s per input) or use of more than 2 GB.
#   fuzz/run.sh                                   # the short run of the test suite: 30 s each
#   FUZZ_FORK=4 fuzz/run.sh 3600                  # a long run in four processes
#   fuzz/run.sh 600 SerializationReaderFuzzer     # one target
# New inputs collect in build/fuzz/corpus/<target>; a failing input lands in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*Fuzzer.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target hexscape_fuzzers

options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
         -print_final_stats=1 -artifact_prefix=build/fuzz/)
if [ "${FUZZ_FORK:-0}" -gt 0 ]; then
  options+=(-fork="$FUZZ_FORK" -ignore_crashes=0)
fi
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "Fuzzing $target for $seconds s"
  "build/fuzz/fuzz/$target" "${options[@]}" "$corpus" "fuzz/seeds/$target"
done
