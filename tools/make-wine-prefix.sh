#!/usr/bin/env bash
# Creates the project-local Wine prefix (never ~/.wine) with the Chinese font substitutes.
# Safe to call from many test processes at once: the first one builds it under a lock.
set -eu
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX="${VORN_WINEPREFIX:-$here/../build/wineprefix}"
export WINEARCH=win64
mkdir -p "$(dirname "$WINEPREFIX")"
# Wine draws the buttons of the captions it draws (window-frames.reg) with the Marlett font of
# Debian's fonts-wine, which this Wine loads only from the prefix's own font folder.
marlett=/usr/share/wine/fonts/marlett.ttf
# The stamp names the registry settings and fonts the prefix holds: when they change, an
# existing prefix takes them in again.
stamp="$WINEPREFIX/.vorn-ready"
want=$( (cat "$here/fonts.reg.in" "$here/crash-report.reg" "$here/window-frames.reg"; echo "$marlett") |
  sha1sum | cut -d' ' -f1)
[ "$(cat "$stamp" 2>/dev/null)" = "$want" ] && exit 0

exec 9>"$WINEPREFIX.lock"
flock 9
[ "$(cat "$stamp" 2>/dev/null)" = "$want" ] && exit 0

wine_bin=wine
[ -x /usr/lib/wine/wine64 ] && wine_bin=/usr/lib/wine/wine64
w() { env LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@"; }

fresh=0
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "make-wine-prefix: creating $WINEPREFIX" >&2
  w "$wine_bin" wineboot -i >/dev/null 2>&1
  fresh=1
else
  echo "make-wine-prefix: updating the settings of $WINEPREFIX" >&2
fi
reg="$WINEPREFIX/vorn-fonts.reg"
# regedit reads a REGEDIT4 file in the prefix's ANSI code page, which is GBK here.
iconv -f UTF-8 -t GBK "$here/fonts.reg.in" > "$reg"
w "$wine_bin" regedit "$(w "$wine_bin" winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
for f in crash-report.reg window-frames.reg; do
  w "$wine_bin" regedit "$(w "$wine_bin" winepath -w "$here/$f" 2>/dev/null)" >/dev/null 2>&1
done
cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
# A new prefix is written out before it is used. An existing one may have a persistent
# wineserver (tools/wine-run.sh), which holds the new settings and saves them when it ends.
[ "$fresh" -eq 1 ] && w wineserver -w
echo "$want" > "$stamp"
