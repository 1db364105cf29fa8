#!/usr/bin/env bash
# Configures and builds the trees: build/native (g++ Debug with sanitizers), build/win64
# (mingw-w64, optimized with debug information: the program users get) and build/bench (g++
# Release without sanitizers: the benchmarks, see tools/bench.sh). Pass "native", "win64" or
# "bench" to build only those.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
trees=("${@:-native win64 bench}")
jobs=$(nproc)
for tree in ${trees[@]}; do
  case "$tree" in
    native) cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug ;;
    win64)  cmake -S "$top" -B "$top/build/win64" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-mingw64.cmake" ;;
    bench)  cmake -S "$top" -B "$top/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
              -DVORN_SANITIZE=OFF >/dev/null
            cmake --build "$top/build/bench" -j "$jobs" --target vorn_benchmarks
            continue ;;
    *) echo "build.sh: unknown tree $tree" >&2; exit 2 ;;
  esac
  cmake --build "$top/build/$tree" -j "$jobs"
done
