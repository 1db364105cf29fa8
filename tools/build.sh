#!/usr/bin/env bash
# Configures and builds both trees: build/native (g++ Debug with sanitizers) and build/win64
# (mingw-w64, optimized with debug information: the program users get). Pass "native" or "win64" to build only one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
trees=("${@:-native win64}")
jobs=$(nproc)
for tree in ${trees[@]}; do
  case "$tree" in
    native) cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug ;;
    win64)  cmake -S "$top" -B "$top/build/win64" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchain-mingw64.cmake" ;;
    *) echo "build.sh: unknown tree $tree" >&2; exit 2 ;;
  esac
  cmake --build "$top/build/$tree" -j "$jobs"
done
