#!/usr/bin/env bash
# Sets up a fresh machine, builds both trees and runs the game.
# The client and the stand-in lobby are not built yet, so this runs what there is: the
# stand-in game server on 127.0.0.1:31385 (the client's default port) with one chair kept for
# a person and bots on the other three, logging every message to build/server-messages.log.
# Stop it with Ctrl-C.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
bash tools/install-deps.sh
bash tools/build.sh
echo "run-game: the client and the stand-in lobby are not built yet; starting the stand-in game server only."
exec bash tools/run-server.sh "${VORN_PORT:-31385}" 1 "${VORN_SEED:-1}" 20 "$top/build/server-messages.log"
