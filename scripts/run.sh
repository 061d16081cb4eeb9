#!/usr/bin/env bash
# Builds Kestrova.scr and runs it under Wine with the screen-saver mode given
# (default /S; also /C, /P <hwnd>, /A). /P without a handle first opens a host
# window with the client size of the Screen Saver dialog's little screen and
# shows the preview in it. With $DISPLAY set it runs there until it ends;
# without one it runs on a private 1024x768 Xvfb, saves a screenshot into the
# build folder after a few seconds, prints its path and ends the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake --preset cross -S "$top" >/dev/null
[ $# -gt 0 ] || set -- /S
host_needed=0
case "$1" in /P|/p) [ $# -gt 1 ] || host_needed=1 ;; esac
targets=(Kestrova)
[ "$host_needed" = 0 ] || targets+=(wintool)
cmake --build "$top/build/cross" -j"$(nproc)" --target "${targets[@]}" >/dev/null

tree=$(bash "$top/scripts/wine-child-gl.sh")
export WINEPREFIX="$top/build/run-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER="$tree/lib/wine/wine64" WINESERVER=/usr/lib/wine/wineserver64
mode=$(printf '%s' "$1" | tr -c 'A-Za-z0-9' '_')

program=""
host=""
xvfb=""
cleanup() {
  local pid
  for pid in $program $host; do kill "$pid" 2>/dev/null || true; done
  "$WINESERVER" -k 2>/dev/null || true
  for pid in $program $host; do wait "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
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

if [ "$host_needed" = 1 ]; then
  # The dialog's little screen is 152x112 client pixels.
  host_out="$top/build/run-host.out"
  : >"$host_out"
  "$WINELOADER" "$top/build/cross/tests/e2e/wintool/wintool.exe" host 152 112 --at 100 100 \
    --seconds 3600 >"$host_out" 2>/dev/null </dev/null &
  host=$!
  hwnd=""
  for _ in $(seq 300); do
    hwnd=$(sed -n 's/^hwnd=\([0-9]*\) .*/\1/p' "$host_out")
    [ -z "$hwnd" ] && kill -0 "$host" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$hwnd" ] || { echo "run: the host window did not come up" >&2; exit 1; }
  set -- "$1" "$hwnd"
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
