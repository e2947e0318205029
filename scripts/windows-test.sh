#!/usr/bin/env bash
# Tests the Windows build as a user would, under Wine (not part of CI, which
# cannot keep a Qt build for Windows): run after scripts/windows.sh.
#   bash scripts/windows-test.sh
# 1. unpacks the zip into a fresh Wine prefix and compares the exports with
#    the Linux build's (build/): pictures and tables byte for byte, the plots
#    pixel for pixel but for their letters, SVG refused in one line;
# 2. installs with the installer silently (/S), checks the start-menu entry
#    and the uninstaller's registry entry;
# 3. starts the window from the installed place in Wine's virtual desktop on
#    a private Xvfb display, checks it by screenshots (the readouts drawn, End
#    turns to 90 degrees), saves the table and a picture through the Extras
#    menu and compares them, opens the book;
# 4. uninstalls silently and checks that nothing is left.
# LUMIRAX_ANZEIGE: the Xvfb display number (default 690). The Wine prefix and
# a HOME of its own live in a temporary folder, removed at the end
# (LUMIRAX_WINE_BEHALTEN=1 keeps it). Exits non-zero on the first failure.
set -euo pipefail
wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$wurzel"
version=$(sed -n 's/^project(lumirax VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=build-windows/lumirax-$version-windows-x64.zip
setup=build-windows/lumirax-$version-setup.exe
for datei in "$zip" "$setup" build/export/lumirax-export; do
  [ -e "$datei" ] || { echo "windows-test.sh: $datei is missing; run scripts/windows.sh first" >&2; exit 2; }
done
bash scripts/deps.sh windows-test
for programm in wine Xvfb xdotool import python3 unzip; do
  command -v "$programm" >/dev/null || { echo "windows-test.sh: $programm is missing (bash scripts/deps.sh windows-test)" >&2; exit 2; }
done

tmp=$(mktemp -d /tmp/lumirax-wine.XXXXXX)
anzeige=:${LUMIRAX_ANZEIGE:-690}
xvfb=
aufraeumen() {
  DISPLAY=$anzeige WINEPREFIX=$tmp/wine HOME=$tmp wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  if [ "${LUMIRAX_WINE_BEHALTEN:-0}" = 1 ]; then echo "kept: $tmp"; else rm -rf "$tmp"; fi
}
trap aufraeumen EXIT
export HOME=$tmp WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEARCH=win64 DISPLAY=$anzeige
# No Mono or Gecko download prompt: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
fehler() {
  echo "windows-test.sh: FAILED: $*" >&2
  exit 1
}
schritt() { echo "== $*"; }
beginn=$(date +%s)

schritt "fresh Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w

schritt "the zip, unpacked"
unzip -q "$zip" -d "$tmp/zip"
# A Qt that cannot start shows a message box no one closes: a time limit.
e_win() { timeout 300 wine "$tmp/zip/lumirax-$version-windows-x64/bin/lumirax-export.exe" "$@"; }
e_lin() { "$wurzel/build/export/lumirax-export" "$@"; }
mkdir -p "$tmp/win" "$tmp/lin"
# Wine's Z: is the root folder: the Windows program writes into the same folders.
z() { echo "Z:${1//\//\\}"; }

bilder=(
  "p-default.png"
  "p-640.png --size 640x480"
  "p-1080.png --size 1920x1080"
  "p-4k.png --size 3840x2160 --angle 30 --index 2.42"
  "p-a90.png --angle 90"
  "p-tir.png --angle 50 --index 0.67"
  "p-rot.png --rotate 0,-80,-60 --zoom -8 --shift 120,-300"
)
for bild in "${bilder[@]}"; do
  read -r name optionen <<<"$bild"
  # shellcheck disable=SC2086
  e_lin picture $optionen -o "$tmp/lin/$name"
  # shellcheck disable=SC2086
  e_win picture $optionen -o "$(z "$tmp/win/$name")"
  cmp -s "$tmp/lin/$name" "$tmp/win/$name" || fehler "picture $name differs from Linux"
done
echo "pictures: ${#bilder[@]} byte-identical"

e_lin table --angles 0:90:0.1 --indices 0.01:3.01:0.01 >"$tmp/lin/ganz.csv"
e_win table --angles 0:90:0.1 --indices 0.01:3.01:0.01 >"$tmp/win/ganz.csv"
cmp -s "$tmp/lin/ganz.csv" "$tmp/win/ganz.csv" || fehler "the whole table differs from Linux"
echo "whole table: $(($(wc -l <"$tmp/lin/ganz.csv") - 1)) rows byte-identical"
e_lin table >"$tmp/lin/tabelle.csv"
e_win table --angles 0:90:0.5 --indices 0.5:2.5:0.25 --precise >"$tmp/win/genau.csv"
e_lin table --angles 0:90:0.5 --indices 0.5:2.5:0.25 --precise >"$tmp/lin/genau.csv"
# Round-trip values may differ in the last bit where Windows' C library
# computes a function otherwise: told, not judged.
echo "--precise: $(diff "$tmp/lin/genau.csv" "$tmp/win/genau.csv" | grep -c '^>' || true) of $(($(wc -l <"$tmp/lin/genau.csv") - 1)) rows differ"
e_lin polarisation --index 0.66 --angles 0:90:0.5 >"$tmp/lin/pol.csv"
e_win polarisation --index 0.66 --angles 0:90:0.5 >"$tmp/win/pol.csv"
echo "polarisation: $(diff "$tmp/lin/pol.csv" "$tmp/win/pol.csv" | grep -c '^>' || true) of $(($(wc -l <"$tmp/lin/pol.csv") - 1)) rows differ"

for kurve in "k-wasser.png --index 1.33 --angle 53.1" "k-phasen.png --index 1.50 --phases"; do
  read -r name optionen <<<"$kurve"
  # shellcheck disable=SC2086
  e_lin plot $optionen -o "$tmp/lin/$name"
  # shellcheck disable=SC2086
  e_win plot $optionen -o "$(z "$tmp/win/$name")"
  python3 "$wurzel/scripts/pngvergleich.py" kurve "$tmp/lin/$name" "$tmp/win/$name" || fehler "plot $name"
done
if e_win plot --index 1.33 -o "$(z "$tmp/win/k.svg")" 2>"$tmp/svg.txt"; then fehler "an SVG plot was written"; fi
grep -q 'SVG is not available in this build' "$tmp/svg.txt" || fehler "the SVG refusal: $(cat "$tmp/svg.txt")"
[ "$(wc -l <"$tmp/svg.txt")" -eq 1 ] || fehler "the SVG refusal is not one line"
echo "SVG: refused in one line"

# The language follows Windows' display language (Wine takes it from LANG).
l_win() { timeout 120 wine "$tmp/zip/lumirax-$version-windows-x64/bin/lumirax.exe" "$@"; }
env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 timeout 120 wine "$tmp/zip/lumirax-$version-windows-x64/bin/lumirax.exe" --help | grep -q '^Usage: lumirax' || fehler "no English help under an English Windows"
l_win --help | grep -q '^Aufruf: lumirax' || fehler "no German help under a German Windows"
# A window program's console output is in text mode: CRLF.
[ "$(l_win --version | tr -d '\r')" = "lumirax $version" ] || fehler "lumirax.exe --version"
echo "lumirax.exe --help in English and German by the display language, --version"

schritt "silent install"
wine "$setup" /S
wineserver -w
installiert=$WINEPREFIX/drive_c/Program\ Files/LUMIRAX
[ -f "$installiert/bin/lumirax.exe" ] || fehler "nothing installed in C:\\Program Files\\LUMIRAX"
[ -f "$installiert/uninstall.exe" ] || fehler "no uninstaller"
verknuepfung=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/LUMIRAX.lnk
[ -f "$verknuepfung" ] || fehler "no start-menu entry"
# The link names its icon in UTF-16.
tr -d '\000' <"$verknuepfung" | grep -aq 'lumirax.ico' || fehler "the start-menu entry has no icon"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LUMIRAX' /reg:64 2>/dev/null | grep -q UninstallString ||
  fehler "no uninstall entry in the registry"
echo "installed, start-menu entry with icon, uninstall entry"

schritt "the window in Wine's virtual desktop"
wine explorer /desktop=LUMIRAX,1280x1024 'C:\Program Files\LUMIRAX\bin\lumirax.exe' >/dev/null 2>&1 &
for _ in $(seq 1 60); do
  xdotool search --name '^LUMIRAX$' >/dev/null 2>&1 && break
  sleep 1
done
sleep 5
import -window root "$tmp/fenster-45.png"
python3 "$wurzel/scripts/pngvergleich.py" fenster "$tmp/fenster-45.png" || fehler "the window's screenshot"
desktop=$(xdotool search --name 'LUMIRAX - ' | head -n 1)
xdotool windowactivate --sync "$desktop" 2>/dev/null || true
xdotool key End
sleep 2
import -window root "$tmp/fenster-90.png"
python3 "$wurzel/scripts/pngvergleich.py" verschieden "$tmp/fenster-45.png" "$tmp/fenster-90.png" ||
  fehler "End changed nothing"

# Extras → Tabelle speichern: the window's readouts as text, the index's
# rows for every angle, as lumirax-export table writes them at index 1.50.
tabelle=$(z "$tmp/fenster.csv")
xdotool key alt+x t
sleep 3
# The dialog's name field holds the suggestion: replaced by the full path.
xdotool key End shift+Home Delete
xdotool type --delay 30 "$tabelle"
xdotool key Return
for _ in $(seq 1 20); do [ -s "$tmp/fenster.csv" ] && break; sleep 1; done
cmp -s "$tmp/fenster.csv" "$tmp/lin/tabelle.csv" || fehler "the window's saved table differs from Linux's export"
echo "the window's table: its readouts at every angle as on Linux"

# Extras → Bild speichern: the window's picture after End, the one the
# export draws at 90 degrees for this screen.
xdotool key alt+x b
sleep 3
xdotool key End shift+Home Delete
xdotool type --delay 30 "$(z "$tmp/fenster-bild.png")"
xdotool key Return
for _ in $(seq 1 20); do [ -s "$tmp/fenster-bild.png" ] && break; sleep 1; done
python3 "$wurzel/scripts/pngvergleich.py" bild "$tmp/fenster-bild.png" || fehler "the saved picture"
e_lin picture --size 1280x1024 --angle 90 -o "$tmp/lin/fenster-90.png"
cmp -s "$tmp/fenster-bild.png" "$tmp/lin/fenster-90.png" ||
  fehler "the window's saved picture is not Linux's picture at 90 degrees"
echo "the window's picture after End: byte-identical to Linux's at 90 degrees"

# Theorie / Hilfe, the fifth entry of the menu bar.
xdotool key F10 Right Right Right Right Return
for _ in $(seq 1 20); do
  xdotool search --name 'Theorie / Hilfe' >/dev/null 2>&1 && break
  sleep 1
done
xdotool search --name 'Theorie / Hilfe' >/dev/null 2>&1 || fehler "the book did not open"
sleep 2
import -window root "$tmp/buch.png"
python3 "$wurzel/scripts/pngvergleich.py" verschieden "$tmp/fenster-90.png" "$tmp/buch.png" || fehler "the book shows nothing"
echo "the book opened"
wineserver -k || true
sleep 1

schritt "silent uninstall"
wine "$installiert/uninstall.exe" /S
wineserver -w
# The uninstaller copies itself away and runs from there; it may need a moment.
for _ in $(seq 1 20); do [ -e "$installiert" ] || break; sleep 1; done
[ ! -e "$installiert" ] || fehler "left behind: $(cd "$installiert" && find . | head -n 5 | tr '\n' ' ')"
[ ! -e "$verknuepfung" ] || fehler "the start-menu entry is left"
echo "uninstalled, nothing left"
echo "windows-test.sh: all passed in $(($(date +%s) - beginn)) s"
