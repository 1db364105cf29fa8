#!/usr/bin/env bash
# Runs a Windows program under the project's own Wine prefix with the locale, debug channel
# and DLL overrides every Wine process of the project uses.
#   tools/wine-run.sh [--gui] program.exe [args...]
# --gui: the program needs a display; without DISPLAY one Xvfb is started for this command.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ "${1:-}" = "--gui" ]; then
  shift
  if [ -z "${DISPLAY:-}" ]; then exec "$here/xvfb.sh" "$0" "$@"; fi
fi

export WINEPREFIX="${VORN_WINEPREFIX:-$here/../build/wineprefix}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Without a sound card (none listed in /proc/asound/cards) Wine's ALSA driver only prints
# "ALSA lib ... cannot find card" errors on stderr: it is not loaded, and the program is silent.
# A machine with a card keeps it; a sound server still plays through Wine's Pulse driver.
if ! grep -qs '^ *[0-9]' /proc/asound/cards; then
  WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv=d"
fi
# The Chinese locale (code page 936) is given to each Wine command only: the shell would warn
# about it where the locale is not installed.
zh=(env LC_ALL=zh_CN.UTF-8)
"$here/make-wine-prefix.sh" >/dev/null || { echo "wine-run: no Wine prefix" >&2; exit 1; }

wine_bin=wine
[ -x /usr/lib/wine/wine64 ] && wine_bin=/usr/lib/wine/wine64

# A persistent wineserver and Wine's own services are started once, detached from this
# command's output and from the lock: otherwise they would hold the caller's pipes open after
# the test ends, and every later run would wait on the lock for ever.
(
  flock 9
  if "${zh[@]}" wineserver -p </dev/null >/dev/null 2>&1 9>&-; then
    "${zh[@]}" "$wine_bin" cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$WINEPREFIX.server.lock"

# A crash can still end with status 0 (a thread faulting while the process ends): Wine's
# crash report on stderr turns that into a failure, so no test passes over a crash. Stderr goes
# through a file, not a pipe, so a child process that outlives the program holds nothing open.
errfile=$(mktemp)
trap 'rm -f "$errfile"' EXIT
"${zh[@]}" "$wine_bin" "$@" 2>"$errfile"
rc=$?
cat "$errfile" >&2
if [ "$rc" -eq 0 ] && grep -q "^wine: Unhandled" "$errfile"; then
  echo "wine-run: $1 crashed" >&2
  rc=1
elif [ "$rc" -ne 0 ]; then
  echo "wine-run: $1 ended with status $rc" >&2
fi
exit "$rc"
