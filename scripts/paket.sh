#!/usr/bin/env bash
# Checks a finished build as a user receives it: installs it into a temporary
# prefix and runs the installed programs, validates the desktop entry and the
# AppStream metadata, then builds the Debian package from the same build tree
# (nothing is compiled again) into BUILD/paket and runs lintian on it.
# scripts/paket.sh [BUILD]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "paket.sh: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

# The installed programs answer, and the installed export computes the same table.
[ "$("$prefix/bin/lumirax" --version)" = "$("$build/app/lumirax" --version)" ] || fehler "lumirax --version"
"$prefix/bin/lumirax-export" --version
"$prefix/bin/lumirax-export" table >"$tmp/tabelle.csv"
[ "$(wc -l <"$tmp/tabelle.csv")" -eq 902 ] || fehler "the installed table has not 1 + 901 lines"
"$build/export/lumirax-export" table | cmp - "$tmp/tabelle.csv" || fehler "installed and built table differ"
set +e
meldung=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/lumirax" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$meldung" | wc -l)" -eq 1 ] && [[ $meldung == *DISPLAY* ]] ||
  fehler "without a display: status $status, '$meldung'"

# The book comes from the prefix; no path of this build is left in a program.
[ -f "$prefix/share/lumirax/help/Hilfe0/Inhalt.html" ] || fehler "the help book is not installed"
for programm in "$prefix/bin/lumirax" "$prefix/bin/lumirax-export"; do
  if strings "$programm" | grep -F -e "$build" -e "$root"; then fehler "$programm names the build"; fi
done

desktop-file-validate "$prefix/share/applications/org.lumirax.Lumirax.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.lumirax.Lumirax.metainfo.xml"
for png in "$prefix"/share/icons/hicolor/*x*/apps/org.lumirax.Lumirax.png; do
  groesse=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${groesse/x/ x }," || fehler "$png is not $groesse"
done

rm -rf "$build/paket"
(cd "$build" && cpack -G DEB -B "$build/paket" >/dev/null)
deb=$(ls "$build"/paket/lumirax_*.deb)
dpkg-deb --field "$deb" Depends
# The package's own programs run and name no path of this build either.
dpkg-deb -x "$deb" "$tmp/deb"
"$tmp/deb/usr/bin/lumirax-export" --version >/dev/null
for programm in "$tmp/deb/usr/bin/lumirax" "$tmp/deb/usr/bin/lumirax-export"; do
  if strings "$programm" | grep -F -e "$build" -e "$root"; then fehler "the package's $programm names the build"; fi
done
# Tags below errors are printed, errors fail the check.
lintian --fail-on error "$deb" 2>"$tmp/lintian.err" || { cat "$tmp/lintian.err" >&2; fehler "lintian: errors in $deb"; }
echo "Package checked: $deb"
