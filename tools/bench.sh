#!/usr/bin/env bash
# Builds the benchmarks in an optimized native tree without sanitizers (build/bench) and runs
# every one of them, then those of the Windows build under Wine (the socket round trips and the
# table paint); --no-wine leaves out those that run under Wine.
#   tools/bench.sh [--no-wine] [benchmark options, e.g. --benchmark_filter=Crc]
# A figure is compared with the reference measured beside it in the same run (the own CRC-32
# with zlib's, for example), never with a figure from another run or machine.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine=1
if [ "${1:-}" = "--no-wine" ]; then wine=0; shift; fi
tree=$top/build/bench
# The AES figure's reference is OpenSSL's table code: its AES-NI and SSSE3 paths are masked.
export OPENSSL_ia32cap="~0x200020200000000"
bash "$top/tools/build.sh" bench >/dev/null
for bench in net/net_core_bench rules/rules_bench server/server_bench; do
  echo "=== $bench"
  "$tree/bench/$bench" "$@"
done
if [ "$wine" = 1 ]; then
  bash "$top/tools/build.sh" win64 >/dev/null
  echo "=== net_socket/net_socket_roundtrip_bench (under Wine)"
  bash "$top/bench/net_socket/run.sh" "$top/build/win64" "$tree"
  # The full table view painted beside the bare copies of the same cards, on its own virtual
  # display unless DISPLAY names one.
  echo "=== table_paint/table_paint_bench (under Wine)"
  "$top/tools/wine-run.sh" --gui "$top/build/win64/bench/table_paint/table_paint_bench.exe"
fi
