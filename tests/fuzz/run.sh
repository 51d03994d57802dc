#!/usr/bin/env bash
# run.sh SECONDS: builds the fuzz targets (clang, ASan + UBSan) and runs each for
# SECONDS, starting from its seeds in tests/fuzz/corpus/NAME. New inputs go to
# build/fuzz/corpus/NAME (the committed seeds stay as they are); a crash, a
# leak, undefined behaviour or a timeout fails the run, with the input saved in
# build/fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: run.sh SECONDS}
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j "$(nproc)" || exit 1
out=build/fuzz
mkdir -p "$out/findings"
failed=0
printf '%-8s %12s %10s  %s\n' target executions seconds result
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  bin="$out/tests/fuzz/fuzz_$name"
  [ -x "$bin" ] || { echo "$name: no target $bin"; failed=1; continue; }
  mkdir -p "$out/corpus/$name"
  log="$out/fuzz_$name.log"
  start=$(date +%s)
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$name-" \
    "$out/corpus/$name" "$seeds" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  result=clean
  if [ $rc -ne 0 ]; then
    result="FOUND: $(grep -m1 -E 'ERROR: |runtime error|SUMMARY' "$log") (input: $(grep -m1 -o "$out/findings/$name-[^ ]*" "$log"), log: $log)"
    failed=1
  fi
  printf '%-8s %12s %10s  %s\n' "$name" "${runs:-?}" "$(( $(date +%s) - start ))" "$result"
done
exit $failed
