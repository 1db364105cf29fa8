#!/usr/bin/env bash
# Runs a Windows program that plays a sound through the Wine runner and fails when anything on
# its stderr comes from the sound library: where there is no sound card the game is silent
# without noise.
#   quiet-without-sound-card.sh WINE_RUNNER PROGRAM.exe
set -u
runner=$1 program=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$runner" "$program" 2>"$err"
status=$?
cat "$err" >&2
if grep -q '^ALSA lib' "$err"; then
  echo "quiet-without-sound-card: the sound library wrote errors on stderr" >&2
  exit 1
fi
exit $status
