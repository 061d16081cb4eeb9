#!/usr/bin/env bash
# Builds a private Wine tree whose winex11.so shows OpenGL drawn into child
# windows, and prints its root folder.
#
# Why: Debian 12's wine64 8.0 gives every child window's device context the
# X drawable 0 (a hunk of its "uninitialized-variables" patch in
# X11DRV_GetDC), so GL rendered into a WS_CHILD never reaches the screen.
# Upstream falls back to the top-level window's drawable; we rebuild only
# winex11.so from Debian's own source with that fallback restored and run
# Wine from a copy of its install tree that uses it. The system's Wine is
# never touched.
#
# The result is cached per machine and Wine version in
# ${XDG_CACHE_HOME:-~/.cache}/kestrova/wine-<version>/tree; a second call
# only prints the path.
set -euo pipefail

version=$(dpkg-query -W -f '${Version}' wine64)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kestrova/wine-${version//[^A-Za-z0-9.+-]/_}
tree=$cache/tree
if [ -f "$tree/.complete" ]; then
  echo "$tree"
  exit 0
fi
mkdir -p "$cache"
log=$cache/build.log
exec 3>&1 >"$log" 2>&1
echo "building the child-window GL fix for wine $version in $cache" >&3

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
syswine=/usr/lib/$multiarch/wine

# 1. Debian's source of the installed version, through a private deb-src list
#    derived from the machine's own apt sources (same URIs, suites, components).
apt=$cache/apt
rm -rf "$apt"
mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done
} >"$apt/parts/src.sources"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
} >"$apt/parts/src.list"
aptopts=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt/parts"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
         -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
         -o APT::Sandbox::User="$(id -un)")
apt-get "${aptopts[@]}" update || true   # a foreign source may refuse deb-src
src=$cache/src
rm -rf "$src"
mkdir -p "$src"
(cd "$src" && apt-get "${aptopts[@]}" source "wine=$version")
top=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'wine-*' | head -n 1)
[ -n "$top" ] || { echo "no wine source unpacked" >&3; exit 1; }

# 2. Restore upstream's fallback to the top-level window in X11DRV_GetDC.
python3 - "$top/dlls/winex11.drv/window.c" <<'EOF'
import re, sys
path = sys.argv[1]
text = open(path).read()
start = text.index("void X11DRV_GetDC(")
end = text.index("\n}\n", start)
body = text[start:end]
fixed = body.replace("    Drawable top_window = X11DRV_get_whole_window( top );\n", "")
fixed = re.sub(r"\n[ \t]*escape\.drawable = top_window;\n", "\n", fixed, count=1)
fixed, n = re.subn(r"if \(escape\.drawable != top_window\)(\s*\{)", r"if (escape.drawable)\1", fixed)
if n != 1 or "top_window" in fixed:
    sys.exit("X11DRV_GetDC does not look like the Debian 8.0 source")
# The block that maps the DC rectangle ends at the first line "        }" after the if.
i = fixed.index("if (escape.drawable)")
j = fixed.index("\n        }\n", i) + len("\n        }\n")
fixed = fixed[:j] + "        else escape.drawable = X11DRV_get_whole_window( top );\n" + fixed[j:]
open(path, "w").write(text[:start] + fixed + text[end:])
EOF
grep -n -A3 'if (escape.drawable)' "$top/dlls/winex11.drv/window.c" | head -30

# 3. What debian/rules generates before configure (the repack ships none of it).
cd "$top"
./debian/scripts/generate server/trace.generated make_requests
./debian/scripts/generate server/request.generated make_requests
./tools/make_unicode
./tools/make_requests
(cd dlls/opengl32 && ./make_opengl)
(cd dlls/winevulkan && ./make_vulkan -x /usr/share/vulkan/registry/vk.xml)
ln -sf /usr/share/misc/config.sub tools/config.sub
ln -sf /usr/share/misc/config.guess tools/config.guess
autoconf -f
autoheader -f
grep -E '^\s*ln -sf \.\./\.\./' debian/rules | sed -e 's/^\s*//' | sh || true
echo '#define wine_build "wine-8.0 (Debian '"$version"')"' >dlls/ntdll/unix/version.h

# 4. Configure in a separate folder and build winex11.so alone.
build=$cache/build
rm -rf "$build"
mkdir -p "$build"
cd "$build"
"$top/configure" --enable-win64 \
  --without-alsa --without-capi --without-cups --without-dbus --without-gettext \
  --without-gphoto --without-gnutls --without-gssapi --without-gstreamer \
  --without-krb5 --without-netapi --without-opencl --without-pcap --without-pulse \
  --without-sane --without-sdl --without-udev --without-unwind --without-usb \
  --without-v4l2 --without-oss --without-osmesa --without-inotify --without-pcsclite \
  --without-ldap --without-coreaudio --without-fontconfig
for so in SONAME_LIBXCOMPOSITE SONAME_LIBGL SONAME_LIBXRENDER; do
  grep -q "define $so" include/config.h || { echo "configure found no $so" >&3; exit 1; }
done
make -j"$(nproc)" dlls/winex11.drv/winex11.so

# 5. A private tree mirroring /usr: Wine finds its folders from the real path
#    of ntdll.so, so that one and the new winex11.so are real copies; the rest
#    links to the system's install.
rm -rf "$tree"
mkdir -p "$tree/lib/$multiarch" "$tree/share" "$tree/lib/wine"
cp -as "$syswine" "$tree/lib/$multiarch/wine"
cp -as /usr/share/wine "$tree/share/wine"
rm "$tree/lib/$multiarch/wine/x86_64-unix/ntdll.so" "$tree/lib/$multiarch/wine/x86_64-unix/winex11.so"
cp "$syswine/x86_64-unix/ntdll.so" "$tree/lib/$multiarch/wine/x86_64-unix/ntdll.so"
cp "$build/dlls/winex11.drv/winex11.so" "$tree/lib/$multiarch/wine/x86_64-unix/winex11.so"
cp /usr/lib/wine/wine64 "$tree/lib/wine/wine64"
ln -s /usr/lib/wine/wineserver64 "$tree/lib/wine/wineserver64"
touch "$tree/.complete"

# The sources and objects are not needed once the tree stands.
rm -rf "$src" "$build" "$apt"
echo "$tree" >&3
