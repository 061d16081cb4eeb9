#!/usr/bin/env bash
# Makes every built-in picture of Kestrova from the one CC0 photograph (see SOURCE.txt).
# Usage: assets/make-assets.sh [path/to/spruit_sunrise_4k.jpg]
# Writes into the folder this script is in. Downloads nothing; rerunning gives the same files.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
src=${1:-$root/../shared/assets-src/spruit_sunrise_4k.jpg}
expected_sha256=49372dff4f9db4aab995f0a22462df4c25d31d5ac16ce9620b7e69d2dac69ddd

fonts=/usr/share/fonts/truetype/dejavu
sans=$fonts/DejaVuSans.ttf
bold=$fonts/DejaVuSans-Bold.ttf
# The banner sentences are too long for 610 px in the normal width at a legible size.
cond=$fonts/DejaVuSansCondensed.ttf
cbold=$fonts/DejaVuSansCondensed-Bold.ttf

# /usr/local/bin may hold a wrapper around the real ImageMagick; go to the real one when it is there.
if [ -x /usr/bin/convert ]; then im=/usr/bin/convert; else im=$(command -v convert || true); fi
missing=()
[ -n "$im" ] || missing+=(convert)
command -v python3 >/dev/null || missing+=(python3)
for f in "$sans" "$bold" "$cond" "$cbold"; do [ -f "$f" ] || missing+=("$f"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "make-assets.sh: missing: ${missing[*]}" >&2
  echo "install with: apt-get install imagemagick fonts-dejavu-core fonts-dejavu-extra python3" >&2
  exit 1
fi
[ -f "$src" ] || { echo "make-assets.sh: no source photograph at $src" >&2; exit 1; }
if command -v sha256sum >/dev/null; then
  sum=$(sha256sum "$src" | cut -d' ' -f1)
  [ "$sum" = "$expected_sha256" ] || echo "make-assets.sh: warning: $src is not the photograph SOURCE.txt names" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One thread keeps the resampling bit-identical from run to run and machine to machine.
# The photo is an UltraHDR JPEG; ImageMagick 6 complains about its XMP, which -strip then drops.
magick() { "$im" -limit thread 1 "$@" 2> >(grep -v 'ParseError missing >' >&2 || true); }
# Every output: sRGB, three 8-bit channels even when the picture is nearly grey, no metadata.
jpeg_out=(-strip -colorspace sRGB -alpha off -type TrueColor -depth 8)

# --- panoramas: the whole sphere squashed to a square, zenith on the top row -------------------
magick "$src" -strip -resize '2048x2048!' "${jpeg_out[@]}" \
  -sampling-factor 2x2 -quality 90 -interlace None "$here/panorama-2048.jpg"
magick "$src" -strip -resize '1024x1024!' "${jpeg_out[@]}" \
  -sampling-factor 2x2 -quality 90 -interlace None "$here/panorama-1024.jpg"

# --- quality banners: the colour of the stripe, frame and heading tells the two apart ---------
banner() { # out accent heading turkish english
  magick -size 610x80 xc:'#14213d' \
    -fill none -stroke "$2" -strokewidth 1 -draw 'rectangle 0,0 609,79' \
    -stroke none -fill "$2" -draw 'rectangle 1,1 6,78' \
    -font "$cbold" -pointsize 12 -fill "$2" -annotate +18+21 "$3" \
    -font "$cond" -pointsize 13 -fill '#ffffff' -annotate +18+44 "$4" \
    -font "$cond" -pointsize 13 -fill '#c4d2e8' -annotate +18+66 "$5" \
    "${jpeg_out[@]}" -sampling-factor 1x1 -quality 92 -interlace None "$1"
}
banner "$here/banner-medium.jpg" '#f2b01e' 'ORTA KALİTE  ·  MEDIUM QUALITY' \
  'Panorama orta kalitede gösteriliyor: ekran kartınız yüksek çözünürlüğü desteklemiyor olabilir.' \
  'The panorama is shown in medium quality: your graphics card may not support the high resolution.'
banner "$here/banner-low.jpg" '#ff4d4d' 'DÜŞÜK KALİTE  ·  LOW QUALITY' \
  'Panorama düşük kalitede gösteriliyor: ekran kartınız yüksek çözünürlüğü desteklemiyor olabilir.' \
  'The panorama is shown in low quality: your graphics card may not support the high resolution.'

# --- help chart: four boxes; one window shows only the top 241 rows, so the keys end by row 226 --
help=(-size 650x286 xc:'#e8edf4')
keysize() { case $1 in ←|↑|→|↓) echo 15 ;; *) echo 10 ;; esac; } # arrows are tiny at text size
column() { # index turkish-title english-title, then key turkish english ... triples
  local x=$((6 + $1 * 161)) y=52 r=$((6 + $1 * 161 + 154))
  help+=(-stroke '#9aabc4' -strokewidth 1 -fill '#fbfcfe' -draw "roundrectangle $x,8 $r,226 6,6"
         -stroke none -fill '#24406b' -draw "roundrectangle $x,8 $r,44 6,6" -draw "rectangle $x,32 $r,44"
         -font "$bold" -pointsize 11 -fill '#ffffff' -annotate "+$((x + 8))+23" "$2"
         -font "$sans" -pointsize 10 -fill '#c8d9f0' -annotate "+$((x + 8))+38" "$3")
  shift 3
  while [ $# -gt 0 ]; do
    help+=('(' -size 41x22 xc:none -stroke none -fill '#8794a8' -draw 'roundrectangle 0,1 40,21 3,3'
           -fill '#f3f5f9' -stroke '#7d8ba1' -draw 'roundrectangle 0,0 40,19 3,3'
           -stroke none -fill '#1a2a44' -font "$bold" -pointsize "$(keysize "$1")" -gravity center -annotate +0-1 "$1" ')'
           +gravity -geometry "+$((x + 7))+$((y + 3))" -composite
           -font "$sans" -pointsize 11 -fill '#14223a' -annotate "+$((x + 55))+$((y + 13))" "$2"
           -font "$sans" -pointsize 10 -fill '#56657d' -annotate "+$((x + 55))+$((y + 26))" "$3")
    y=$((y + 43))
    shift 3
  done
}
column 0 'Diğer tuşlar' 'Other keys' \
  F9 'Geri' 'Back'  F1 'Yardım' 'Help'  F2 'En geniş açı' 'Widest angle'  F10 'Çıkış' 'Exit'
column 1 'Yön tuşları' 'Direction keys' \
  '←' 'Sol' 'Left'  '↑' 'Yukarı' 'Up'  '→' 'Sağ' 'Right'  '↓' 'Aşağı' 'Down'
column 2 'Renk tuşları' 'Colour keys' \
  F3 'Gerçek renkler' 'Real colours'  'F4–F7' 'Renk' 'Colour'  F8 'Az ışık' 'Low light'
column 3 'Yakınlaştırma tuşları' 'Zoom keys' \
  Home 'Dar' 'Tight'  PgUp 'Yakınlaştır' 'Zoom in'  End 'Geniş' 'Wide'  PgDn 'Uzaklaştır' 'Zoom out'
help+=(-stroke '#9aabc4' -draw 'line 6,233 643,233' -stroke none
       -gravity North -font "$sans" -pointsize 11 -fill '#14223a'
       -annotate +0+241 'Fare görüntüyü döndürür, tekerlek yakınlaştırır. / The mouse turns the view, the wheel zooms.'
       -pointsize 10 -fill '#56657d'
       -annotate +0+262 'Sürüm 1.0.0.3 düşük ve orta kalite / Version 1.0.0.3 for low and medium quality'
       +gravity)
magick "${help[@]}" "${jpeg_out[@]}" -sampling-factor 1x1 -quality 92 -interlace JPEG "$here/help.jpg"

# --- icon: the sun on the horizon in a round frame --------------------------------------------
# Drawn at 4x and reduced so the circle's edge is smooth.
magick -size 192x192 xc:'#0d1628' \
  '(' "$src" -strip -crop 1100x1100+1910+490 +repage -resize 172x172 -modulate 100,115 \
      '(' -size 172x172 xc:black -fill white -draw 'circle 86,86 86,1' ')' \
      -alpha off -compose CopyOpacity -composite ')' \
  -compose Over -gravity center -composite +gravity \
  -fill none -stroke '#e8c57a' -strokewidth 4 -draw 'circle 96,96 96,9' \
  -alpha off -colorspace sRGB -resize 48x48 -depth 8 "rgb:$tmp/icon.rgb"
# ImageMagick writes 32-bit icon entries; the icon wants a plain 24-bit BMP entry, so build it here.
python3 - "$tmp/icon.rgb" "$here/kestrova.ico" <<'EOF'
import struct, sys
size = 48
rgb = open(sys.argv[1], "rb").read()
assert len(rgb) == size * size * 3
rows = [rgb[y * size * 3:(y + 1) * size * 3] for y in range(size)]
# Bottom-up BGR rows; 48*3 bytes is already a multiple of 4.
xor = b"".join(bytes(r[i + c] for i in range(0, len(r), 3) for c in (2, 1, 0)) for r in reversed(rows))
and_mask = bytes(8 * size)  # 48 bits padded to 64 per row, all opaque
header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
image = header + xor + and_mask
icondir = struct.pack("<HHH", 0, 1, 1)
entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 6 + 16)
open(sys.argv[2], "wb").write(icondir + entry + image)
EOF

echo "make-assets.sh: wrote panorama-2048.jpg panorama-1024.jpg banner-medium.jpg banner-low.jpg help.jpg kestrova.ico in $here"
