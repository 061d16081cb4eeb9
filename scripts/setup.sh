#!/usr/bin/env bash
# Installs everything the builds, the run and the tests need (Debian), then
# builds the Wine tree that shows OpenGL in child windows. Safe to run again:
# it installs only what is missing and reuses the cached Wine tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  # native build and unit tests
  cmake g++ make libgtest-dev
  # cross build of Kestrova.scr
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  # running it: Wine on a virtual X display, driven and photographed (import)
  wine64 xvfb xdotool imagemagick
  # OpenGL tests on Mesa's software renderer
  libegl-dev libegl-mesa0 libgl1-mesa-dri libglu1-mesa-dev libgl-dev
  # end-to-end tests, and the picture script (DejaVu Sans and Sans Condensed)
  python3 python3-numpy python3-pil fonts-dejavu-core fonts-dejavu-extra
  # the Wine child-window fix, built from Debian's own source; Wine's
  # configure finds FreeType through pkg-config, and the X extensions' headers
  # keep the rebuilt winex11.so's features those of Debian's
  dpkg-dev autoconf autotools-dev flex bison khronos-api unicode-data libxml-libxml-perl pkg-config
  libx11-dev libxext-dev libxcomposite-dev libxrender-dev libxfixes-dev libxi-dev libxrandr-dev
  libxcursor-dev libxinerama-dev libxxf86vm-dev libfreetype-dev libvulkan-dev gcc
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

bash "$here/wine-child-gl.sh" >/dev/null
