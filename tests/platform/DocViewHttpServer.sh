#!/usr/bin/env bash
# Runs a command with a loopback HTTP server (Python's http.server) serving a scratch folder,
# and stops the server afterwards. The command learns:
#   VORN_HTTP_ROOT         the served folder (the command may write files into it)
#   VORN_HTTP_PORT         the server's port on 127.0.0.1
#   VORN_HTTP_CLOSED_PORT  a loopback port on which nothing listens
set -u
root=$(mktemp -d)
log="$root.log"
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  rm -rf "$root" "$log"
}
trap cleanup EXIT

/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$root" >"$log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then echo "http server did not start:" >&2; cat "$log" >&2; exit 1; fi
closed=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# The loopback server is reached directly, whatever proxy the environment names.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
VORN_HTTP_ROOT="$root" VORN_HTTP_PORT="$port" VORN_HTTP_CLOSED_PORT="$closed" "$@"
