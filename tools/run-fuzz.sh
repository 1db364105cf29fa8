#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them for a bounded time, each
# over a scratch copy of its committed seed corpus (fuzz/corpus/TARGET). Exit status is
# non-zero on a finding (crash, hang, overrun, sanitizer report) or a failed build.
#   tools/run-fuzz.sh                  every target for the short default (15 s each)
#   tools/run-fuzz.sh SECONDS          every target for SECONDS each
#   tools/run-fuzz.sh TARGET [SECONDS] one target (default 60 s)
# All targets run side by side, at most VORN_FUZZ_JOBS (4) at a time; each one's log stays in
# build/fuzz/work-TARGET/fuzz.log and its summary is printed when it ends.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tree="$top/build/fuzz"
targets=(net framing proxy text framework game lobby ini server)

if [ $# -ge 1 ] && [[ ! "$1" =~ ^[0-9]+$ ]]; then
  if [[ ! " ${targets[*]} " =~ " $1 " ]]; then
    echo "run-fuzz: unknown target $1 (targets: ${targets[*]})" >&2
    exit 2
  fi
  chosen=("$1")
  secs=${2:-60}
else
  chosen=("${targets[@]}")
  secs=${1:-${VORN_FUZZ_SECONDS:-15}}
fi
jobs=${VORN_FUZZ_JOBS:-4}
mkdir -p "$tree"

CC=clang CXX=clang++ cmake -S "$top/fuzz" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  >"$tree.configure.log" 2>&1 || { cat "$tree.configure.log"; exit 1; }
cmake --build "$tree" || exit 1

# Runs one target; its summary goes to work-TARGET/summary, its exit status to work-TARGET/rc.
run_one() {
  local target=$1 work="$tree/work-$1"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  # New inputs go to the scratch corpus; the committed seeds are only read.
  "$tree/${target}_fuzz" "$work/corpus" "$top/fuzz/corpus/$target" \
    -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$work/fuzz.log" 2>&1
  local rc=$?
  {
    echo "--- ${target}_fuzz"
    if [ $rc -ne 0 ]; then
      tail -n 40 "$work/fuzz.log"
      echo "run-fuzz: ${target}_fuzz failed (exit $rc); see $work/fuzz.log and $work/artifacts"
    else
      grep -E '^stat::number_of_executed_units|^Done ' "$work/fuzz.log" | tail -n 2
      echo "run-fuzz: ${target}_fuzz ran ${secs}s without a finding"
    fi
  } >"$work/summary"
  echo $rc >"$work/rc"
}

pids=()
for target in "${chosen[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n
  done
  run_one "$target" &
  pids+=($!)
done
wait "${pids[@]}"

status=0
for target in "${chosen[@]}"; do
  cat "$tree/work-$target/summary"
  [ "$(cat "$tree/work-$target/rc")" = 0 ] || status=1
done
exit $status
