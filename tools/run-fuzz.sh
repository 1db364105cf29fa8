#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time over a
# scratch copy of its committed seed corpus. Exit status is non-zero on a crash or a failed build.
#   tools/run-fuzz.sh [seconds per target, default 60]
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
secs=${1:-${VORN_FUZZ_SECONDS:-60}}
tree="$top/build/fuzz"
mkdir -p "$top/build"

CC=clang CXX=clang++ cmake -S "$top/fuzz" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  >"$tree.configure.log" 2>&1 || { cat "$tree.configure.log"; exit 1; }
cmake --build "$tree" || exit 1

status=0
for target in net; do
  work="$tree/work-$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  # New inputs go to the scratch corpus; the committed seeds are only read.
  "$tree/${target}_fuzz" "$work/corpus" "$top/fuzz/corpus/$target" \
    -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$work/fuzz.log" 2>&1
  rc=$?
  tail -n 15 "$work/fuzz.log"
  if [ $rc -ne 0 ]; then
    echo "run-fuzz: ${target}_fuzz failed (exit $rc); see $work/fuzz.log and $work/artifacts" >&2
    status=1
  else
    echo "run-fuzz: ${target}_fuzz ran ${secs}s without a crash"
  fi
done
exit $status
