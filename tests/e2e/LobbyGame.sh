#!/usr/bin/env bash
# End to end through the stand-in lobby: starts the stand-in game server natively on a free
# 127.0.0.1 port (one seat for a person, bots in the others), runs the Wine test program, which
# starts the lobby and through it the real client, and takes the screenshots the test asks for
# (artifacts kept under ARTIFACT_DIR as <prefix>-<name>.png, prefix VORN_E2E_SHOT_PREFIX or
# e2e-lobby): the test writes
# shot-<name>.request into the work folder and waits for shot-<name>.done. Always stops the server. The test fails too when the
# server refused a request of the client or did not end cleanly. Without DISPLAY it runs
# itself on a virtual display, so the screenshot and the programs share one. VORN_E2E_CLOCK sets
# the seconds a person has for a play (default 30), VORN_E2E_DEAL_MS the time the server leaves
# for the clients' deal animation (default 0).
#   LobbyGame.sh SERVER_BINARY KEY_FILE ARTIFACT_DIR COMMAND...
set -u
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb.sh" bash "${BASH_SOURCE[0]}" "$@"
fi
server_bin=$1 keys=$2 artifacts=$3
shift 3
clock=${VORN_E2E_CLOCK:-30} deal_ms=${VORN_E2E_DEAL_MS:-0}
prefix=${VORN_E2E_SHOT_PREFIX:-e2e-lobby}

work=$(mktemp -d /tmp/vorn-e2e-lobby.XXXXXX)
server_pid="" test_pid=""
# The processes this script started under one of them, deepest first.
descendants() { local c; for c in $(pgrep -P "$1"); do descendants "$c"; echo "$c"; done; }
cleanup() {
  [ -n "$test_pid" ] && kill $(descendants "$test_pid") "$test_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

show_logs() {
  echo "== server log (last lines)" >&2; tail -30 "$work/server.log" >&2 2>/dev/null
  echo "== lobby log" >&2; cat "$work/lobby.log" >&2 2>/dev/null
}
fail() { echo "LobbyGame: $*" >&2; show_logs; exit 1; }

[ -x "$server_bin" ] || fail "no stand-in server at $server_bin (build the native tree first)"
[ -f "$keys" ] || fail "no key file $keys"
mkdir -p "$artifacts"

"$server_bin" --port 0 --humans 1 --seed 5 --clock "$clock" --log "$work/server.log" \
  --keys "$keys" --port-file "$work/port" --bot-ms 50 --deal-ms "$deal_ms" --trick-ms 0 \
  >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { cat "$work/server.out" >&2; fail "the server did not start"; }

winpath() { local p=$1; echo "Z:${p//\//\\}"; }
keys_abs=$(cd "$(dirname "$keys")" && pwd)/$(basename "$keys")
VORN_E2E_PORT=$(cat "$work/port") VORN_E2E_KEYS=$(winpath "$keys_abs") \
  VORN_E2E_WORK=$(winpath "$work") "$@" &
test_pid=$!
rm -f "$artifacts/$prefix"-*.png
shots=0
while kill -0 "$test_pid" 2>/dev/null; do
  for request in "$work"/shot-*.request; do
    [ -f "$request" ] || continue
    name=$(basename "$request" .request)
    name=${name#shot-}
    if import -window root "$artifacts/$prefix-$name.png" 2>"$work/import.err"; then
      shots=$((shots + 1))
    else
      cat "$work/import.err" >&2
    fi
    mv "$request" "$work/shot-$name.done"
  done
  sleep 0.2
done
wait "$test_pid"
status=$?
test_pid=""
[ $shots -gt 0 ] || { echo "LobbyGame: no screenshot was taken" >&2; status=1; }
kill "$server_pid" 2>/dev/null
wait "$server_pid"
server_status=$?
server_pid=""
if [ $server_status -ne 0 ]; then
  echo "LobbyGame: the server ended with status $server_status" >&2
  status=1
fi
if grep -q 'refused client=' "$work/server.log"; then
  grep 'refused client=' "$work/server.log" >&2
  status=1
fi
[ $status -eq 0 ] || show_logs
exit $status
