#!/usr/bin/env bash
# Builds Kestrova.scr and runs it under Wine with the screen-saver mode given
# (default /S; also /C, /P <hwnd>, /A). With $DISPLAY set it runs there until
# it ends; without one it runs on a private 1024x768 Xvfb, saves a screenshot
# into the build folder after a few seconds, prints its path and ends the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake --preset cross -S "$top" >/dev/null
cmake --build "$top/build/cross" -j"$(nproc)" --target Kestrova >/dev/null

tree=$(bash "$top/scripts/wine-child-gl.sh")
export WINEPREFIX="$top/build/run-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER="$tree/lib/wine/wine64" WINESERVER=/usr/lib/wine/wineserver64
[ $# -gt 0 ] || set -- /S
mode=$(printf '%s' "$1" | tr -c 'A-Za-z0-9' '_')

program=""
xvfb=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  "$WINESERVER" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 20 display <&"$fd" || { echo "run: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
  headless=1
else
  headless=0
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "run: making the Wine prefix $WINEPREFIX"
  "$WINELOADER" wineboot -i >/dev/null 2>&1
  # Why: with no window manager, Wine waits for one on every framed window.
  "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
fi

if [ "$headless" = 0 ]; then
  "$WINELOADER" "$top/build/cross/Kestrova.scr" "$@"
  exit 0
fi

"$WINELOADER" "$top/build/cross/Kestrova.scr" "$@" &
program=$!
sleep "${KESTROVA_SHOT_DELAY:-4}"
shot="$top/build/screenshot$mode.png"
import -display "$DISPLAY" -window root "$shot"
echo "$shot"
