#!/usr/bin/env bash
# Sets up a fresh machine, builds both trees and runs every test.
# Exit status is non-zero when anything fails. Everything started here is stopped here.
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash tools/install-deps.sh || exit 1
status=0
echo "=== layers ==="
python3 tools/check-layers.py || status=1
bash tools/build.sh || exit 1
bash tools/make-wine-prefix.sh || exit 1

export WINEPREFIX="$top/build/wineprefix" WINEARCH=win64
xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# One display for the whole run; tools/wine-run.sh starts one persistent wineserver for all tests.
# Xvfb picks a free display itself and writes its number once it accepts clients.
rm -f build/xvfb.display
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>build/xvfb.display >build/xvfb.log 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s build/xvfb.display ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s build/xvfb.display ]; then
  echo "test.sh: Xvfb did not start; see build/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$(tr -dc 0-9 < build/xvfb.display)

echo "=== fuzz ==="
bash tools/run-fuzz.sh || status=1
for tree in native win64; do
  echo "=== tests: $tree ==="
  ctest --test-dir "build/$tree" --timeout 600 --output-on-failure -j 6 || status=1
done
exit $status
