#!/usr/bin/env bash
# Builds the benchmarks in an optimized native tree without sanitizers (build/bench) and runs
# them; with "socket" also the socket round trips of the Windows build under Wine.
#   tools/bench.sh [socket] [benchmark options, e.g. --benchmark_filter=Crc]
# A figure is compared with the reference measured beside it in the same run (the own CRC-32
# with zlib's, for example), never with a figure from another run or machine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
socket=0
if [ "${1:-}" = "socket" ]; then socket=1; shift; fi
tree=$top/build/bench
cmake -S "$top" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_SANITIZE=OFF >/dev/null
cmake --build "$tree" --target net_core_bench rules_bench server_bench \
  vorn_test_peer >/dev/null
for bench in net/net_core_bench rules/rules_bench server/server_bench; do
  echo "=== $bench"
  "$tree/bench/$bench" "$@"
done
if [ "$socket" = 1 ]; then
  echo "=== net_socket/net_socket_roundtrip_bench (under Wine)"
  bash "$top/tools/build.sh" win64 >/dev/null
  bash "$top/bench/net_socket/run.sh" "$top/build/win64" "$tree"
fi
# The table paint under Wine: the full table view painted beside the bare copies of the same
# cards (bench/table_paint), on its own virtual display unless DISPLAY names one.
echo "=== table_paint/table_paint_bench (under Wine)"
[ -f "$top/build/win64/build.ninja" ] || bash "$top/tools/build.sh" win64 >/dev/null
cmake --build "$top/build/win64" --target table_paint_bench >/dev/null
"$top/tools/wine-run.sh" --gui "$top/build/win64/bench/table_paint/table_paint_bench.exe"
