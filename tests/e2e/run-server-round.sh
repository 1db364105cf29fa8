#!/usr/bin/env bash
# Starts the stand-in game server natively on a free 127.0.0.1 port (one seat for a person,
# bots in the others, a fixed seed, a short clock), runs the test command with the port, the
# key file and the clock in the environment, and always stops the server. The test fails too
# when the server refused any request of the client or did not end cleanly (the native
# server runs with the sanitizers, which report through its exit status).
# The server is the one the native tree built (tools/build.sh builds it first); nothing is
# built here while tests run.
#   run-server-round.sh SERVER_BINARY KEY_FILE COMMAND...
set -u
server_bin=$1 keys=$2
shift 2
seed=11 clock=5

work=$(mktemp -d /tmp/vorn-e2e.XXXXXX)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

show_log() {
  echo "== server log (last lines)" >&2; tail -40 "$work/server.log" >&2 2>/dev/null
  echo "== server output" >&2; tail -40 "$work/server.out" >&2 2>/dev/null
}
fail() { echo "run-server-round: $*" >&2; show_log; exit 1; }

[ -x "$server_bin" ] || fail "no stand-in server at $server_bin (build the native tree first)"
[ -f "$keys" ] || fail "no key file $keys"

# Port 0: the server binds a free port and writes it to the port file. Bots move after 50 ms (a
# dropped connection has seconds to come back), no deal animation is waited for and a finished
# trick is not held back.
"$server_bin" --port 0 --humans 1 --seed "$seed" --clock "$clock" --log "$work/server.log" \
  --keys "$keys" --port-file "$work/port" --bot-ms 50 --deal-ms 0 --trick-ms 0 \
  >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { cat "$work/server.out" >&2; fail "the server did not start"; }

# The key file as Wine sees it: the root of the Unix file system is drive Z:.
keys_abs=$(cd "$(dirname "$keys")" && pwd)/$(basename "$keys")
VORN_E2E_PORT=$(cat "$work/port") VORN_E2E_KEYS="Z:${keys_abs//\//\\}" VORN_E2E_CLOCK=$clock \
  "$@"
status=$?
kill "$server_pid" 2>/dev/null
wait "$server_pid"
server_status=$?
server_pid=""
if [ $server_status -ne 0 ]; then
  echo "run-server-round: the server ended with status $server_status" >&2
  status=1
fi
if grep -q 'refused client=' "$work/server.log"; then
  grep 'refused client=' "$work/server.log" >&2
  status=1
fi
[ $status -eq 0 ] || show_log
exit $status
