#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/ side by side for SECONDS each, from the seeds in fuzz/corpus/<name>
# (new inputs go to build-fuzz/corpus/<name>, findings to build-fuzz/findings/), then prints the figures.
set -uo pipefail
seconds=${1:-60}
cd "$(dirname "$0")/.."
mkdir -p build-fuzz/findings
names=()
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  names+=("$name")
  mkdir -p "build-fuzz/corpus/$name" "fuzz/corpus/$name"
  ./build-fuzz/fuzz_"$name" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
    >"build-fuzz/$name.log" 2>&1 &
done
wait
status=0
for name in "${names[@]}"; do
  log="build-fuzz/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  if grep -q "^==[0-9]*==ERROR\|^SUMMARY\|deadly signal\|Test unit written" "$log"; then
    echo "fuzz_$name: FINDING after ${runs:-?} runs, see $log and build-fuzz/findings/"
    status=1
  else
    echo "fuzz_$name: ${runs:-?} runs, ${rate:-?} a second, ${took:-$seconds} s without a finding"
  fi
done
exit $status
