#!/usr/bin/env bash
# Builds the stand-in game server if needed and starts it on 127.0.0.1.
#   tools/run-server.sh PORT HUMANS SEED CLOCK LOG [more vorn_server options]
# PORT: the port to listen on (0 = any free one, printed at start); HUMANS: chairs kept for
# people (0-4), bots play the others; SEED: seed of the deals; CLOCK: seconds a person has for
# a play before the server plays for them; LOG: file that records every message in and out.
# More options: --keys FILE (default: the local stand-in deployment's standin-keys.ini next
# to the program), --port-file FILE, --per-address N (connections from one address, 48 of
# the 64), and the paces, whose defaults suit a person: --bot-ms N (a bot's thinking time,
# 800), --deal-ms N (the deal, 22000), --trick-ms N (a finished trick stays before a bot
# leads, 2000), --call-share PERCENT (bots call after this share of the deal, 40). The
# server runs in the foreground until Ctrl-C or SIGTERM.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -lt 5 ]; then
  sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
port=$1 humans=$2 seed=$3 clock=$4 log=$5
shift 5
build=${VORN_SERVER_BUILD:-$top/build/native}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$build" --target vorn_server >/dev/null
exec "$build/standin/server/vorn_server" --port "$port" --humans "$humans" --seed "$seed" \
  --clock "$clock" --log "$log" "$@"
