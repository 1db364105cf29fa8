#!/usr/bin/env bash
# Runs the socket round-trip benchmark: starts the native test peer, runs the Windows client
# under Wine against it, stops the peer.
#   bench/net_socket/run.sh [WIN64_BUILD_DIR] [NATIVE_BUILD_DIR]
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
win64=${1:-$top/build/win64}
native=${2:-$top/build/native}
work=$(mktemp -d /tmp/vorn-socket-bench.XXXXXX)
"$native/standin/peer/vorn_test_peer" --port-file "$work/peer.port" \
  --raw-port-file "$work/raw.port" >"$work/peer.log" 2>&1 &
peer=$!
trap 'kill $peer 2>/dev/null; wait $peer 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/peer.port" ] && [ -s "$work/raw.port" ] && break; sleep 0.05; done
export VORN_PEER_PORT=$(cat "$work/peer.port") VORN_RAW_PORT=$(cat "$work/raw.port")
"$top/tools/wine-run.sh" --gui "$win64/bench/net_socket/net_socket_roundtrip_bench.exe"
