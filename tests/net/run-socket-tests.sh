#!/usr/bin/env bash
# Starts the loopback peers the socket tests talk to (test peer, own SOCKS4A proxy, dante,
# microsocks, two tinyproxy instances) on free 127.0.0.1 ports, runs the test command with
# their ports in the environment, and stops every process it started, also on failure.
#   run-socket-tests.sh PEER_BINARY SOCKS4A_BINARY COMMAND...
set -u
peer_bin=$1 socks4a_bin=$2
shift 2

work=$(mktemp -d /tmp/vorn-socket-tests.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() { echo "run-socket-tests: $*" >&2; for f in "$work"/*.log; do [ -f "$f" ] && { echo "== $f"; tail -5 "$f"; } >&2; done; exit 1; }

# A port that nothing listens on at the moment of asking.
free_port() {
  /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

wait_port_file() {
  for _ in $(seq 100); do [ -s "$1" ] && { cat "$1"; return 0; }; sleep 0.05; done
  return 1
}

wait_listening() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

[ -x "$peer_bin" ] || fail "no test peer at $peer_bin (build the native tree first)"
[ -x "$socks4a_bin" ] || fail "no SOCKS4A proxy at $socks4a_bin"

"$peer_bin" --port-file "$work/peer.port" >"$work/peer.log" 2>&1 &
pids+=($!)
"$socks4a_bin" --port-file "$work/socks4a.port" >"$work/socks4a.log" 2>&1 &
pids+=($!)
VORN_PEER_PORT=$(wait_port_file "$work/peer.port") || fail "test peer did not start"
VORN_SOCKS4A_PORT=$(wait_port_file "$work/socks4a.port") || fail "SOCKS4A proxy did not start"

VORN_DANTE_PORT=$(free_port)
cat >"$work/danted.conf" <<CONF
logoutput: $work/danted-own.log
internal: 127.0.0.1 port = $VORN_DANTE_PORT
external: 127.0.0.1
socksmethod: none
clientmethod: none
user.privileged: root
user.unprivileged: nobody
client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }
socks pass {
  from: 127.0.0.0/8 to: 0.0.0.0/0
  protocol: tcp
  log: error
}
CONF
/usr/sbin/danted -f "$work/danted.conf" -N 1 >"$work/danted.log" 2>&1 &
pids+=($!)

VORN_MICROSOCKS_PORT=$(free_port)
microsocks -i 127.0.0.1 -p "$VORN_MICROSOCKS_PORT" -u tuser -P tpass >"$work/microsocks.log" 2>&1 &
pids+=($!)

start_tinyproxy() {  # name port [auth]
  {
    echo "Port $2"
    echo "Listen 127.0.0.1"
    echo "Timeout 60"
    echo "MaxClients 20"
    echo "Allow 127.0.0.1"
    echo "ConnectPort $VORN_PEER_PORT"
    echo "LogLevel Info"
    [ -n "${3:-}" ] && echo "BasicAuth tuser tpass"
  } >"$work/$1.conf"
  tinyproxy -d -c "$work/$1.conf" >"$work/$1.log" 2>&1 &
  pids+=($!)
}
VORN_TINYPROXY_PORT=$(free_port)
start_tinyproxy tinyproxy "$VORN_TINYPROXY_PORT"
VORN_TINYPROXY_AUTH_PORT=$(free_port)
start_tinyproxy tinyproxy-auth "$VORN_TINYPROXY_AUTH_PORT" auth

for port in "$VORN_DANTE_PORT" "$VORN_MICROSOCKS_PORT" "$VORN_TINYPROXY_PORT" \
            "$VORN_TINYPROXY_AUTH_PORT"; do
  wait_listening "$port" || fail "a proxy did not start listening on $port"
done
VORN_CLOSED_PORT=$(free_port)

export VORN_PEER_PORT VORN_SOCKS4A_PORT VORN_DANTE_PORT VORN_MICROSOCKS_PORT \
       VORN_TINYPROXY_PORT VORN_TINYPROXY_AUTH_PORT VORN_CLOSED_PORT
"$@"
exit $?
