#!/usr/bin/env bash
# Sets up a fresh machine, builds both trees and runs the game:
#  1. the stand-in game server on 127.0.0.1:31385 (the client's default port), one chair kept
#     for a person and bots on the other three, every message logged to
#     build/server-messages.log;
#  2. the stand-in lobby under Wine (on a virtual Xvfb display when DISPLAY is not set), which
#     lays out its folder, names itself in fenu.ini and starts the client, vorn.exe, seated at
#     table 0, chair 0; every message it receives is logged to build/lobby-messages.log.
# The game ends when the client's window is closed (the lobby follows it, then the server is
# stopped), or with Ctrl-C. Settings: VORN_PORT (31385), VORN_SEED (1), VORN_USER (1001),
# VORN_CLOCK (30: the seconds a person has for a play before the server plays for them).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
bash tools/install-deps.sh
bash tools/build.sh

port=${VORN_PORT:-31385}
run=$top/build/run-game
mkdir -p "$run"
rm -f "$run/port"

# A Unix path as Wine's Windows programs name it: the root of the file system is drive Z:.
winpath() { local p=$1; echo "Z:${p//\//\\}"; }

lobby=$top/build/win64/standin/lobby/vorn_lobby.exe
client=$top/build/win64/game/vorn.exe
cardfaces=$top/build/win64/platform/cardfaces/cardfaces.dll
for f in "$lobby" "$client" "$cardfaces"; do
  [ -f "$f" ] || { echo "run-game: $f was not built" >&2; exit 1; }
done

bash tools/run-server.sh "$port" 1 "${VORN_SEED:-1}" "${VORN_CLOCK:-30}" \
  "$top/build/server-messages.log" --port-file "$run/port" &
server_pid=$!
lobby_pid=""
# The processes this script started under one of them, deepest first.
descendants() { local c; for c in $(pgrep -P "$1"); do descendants "$c"; echo "$c"; done; }
# Wine's programs do not end on Ctrl-C: the lobby (under the Wine runner) is ended here, and the
# client follows it. The persistent wineserver the Wine runner leaves is stopped too (and with it
# any Wine program still running in the project's prefix).
stop_all() {
  [ -n "$lobby_pid" ] && kill $(descendants "$lobby_pid") "$lobby_pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  WINEPREFIX="$top/build/wineprefix" wineserver -k >/dev/null 2>&1 || true
}
trap stop_all EXIT
trap 'exit 130' INT TERM
for _ in $(seq 600); do
  [ -s "$run/port" ] && break
  kill -0 "$server_pid" 2>/dev/null || { echo "run-game: the server did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$run/port" ] || { echo "run-game: the server did not start" >&2; exit 1; }
echo "run-game: stand-in game server on 127.0.0.1:$port (log: build/server-messages.log)"

args=(--keys "$(winpath "$top/standin/server/standin-keys.ini")"
      --share "$(winpath "$top/share")"
      --server 127.0.0.1 --port "$port" --user "${VORN_USER:-1001}" --table 0 --chair 0
      --log "$(winpath "$top/build/lobby-messages.log")"
      --cardfaces "$(winpath "$cardfaces")" --client "$(winpath "$client")")
echo "run-game: starting the stand-in lobby, which starts the client (log: build/lobby-messages.log)"
[ -n "${DISPLAY:-}" ] || echo "run-game: no DISPLAY: the lobby and the client run on a virtual Xvfb display."
status=0
bash tools/wine-run.sh --gui "$lobby" "${args[@]}" &
lobby_pid=$!
wait "$lobby_pid" || status=$?
lobby_pid=""
echo "run-game: the lobby ended (status $status); stopping the server."
exit $status
