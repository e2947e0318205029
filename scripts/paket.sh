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
[ -f "$prefix/share/lumirax/help/en/Hilfe0/Inhalt.html" ] || fehler "the English help book is not installed"
for programm in "$prefix/bin/lumirax" "$prefix/bin/lumirax-export"; do
  if strings "$programm" | grep -F -e "$build" -e "$root"; then fehler "$programm names the build"; fi
done

desktop-file-validate "$prefix/share/applications/org.lumirax.Lumirax.desktop"
# Without a configured web address the entry names no homepage, which newer
# AppStream versions warn about; that warning alone is let through.
metainfo=$prefix/share/metainfo/org.lumirax.Lumirax.metainfo.xml
if ! appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" 2>&1; then
  cat "$tmp/appstream.txt"
  if grep -q '<url type="homepage">' "$metainfo" ||
    grep -E '^[EW]: ' "$tmp/appstream.txt" | grep -qv ': url-homepage-missing$'; then
    fehler "the AppStream entry does not validate"
  fi
  echo "(no homepage named: configure with -DLUMIRAX_WEBADRESSE=... to name one)"
fi
for png in "$prefix"/share/icons/hicolor/*x*/apps/org.lumirax.Lumirax.png; do
  groesse=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${groesse/x/ x }," || fehler "$png is not $groesse"
done

# Packed twice: the same build gives the same package, byte for byte.
rm -rf "$build/paket" "$tmp/paket2"
(cd "$build" && cpack -G DEB -B "$build/paket" >/dev/null)
(cd "$build" && cpack -G DEB -B "$tmp/paket2" >/dev/null)
deb=$(ls "$build"/paket/lumirax_*.deb)
cmp "$deb" "$tmp"/paket2/lumirax_*.deb || fehler "two cpack runs of one build differ"
dpkg-deb --field "$deb" Version Depends
# The package's own programs run and name no path of this build either.
dpkg-deb -x "$deb" "$tmp/deb"
"$tmp/deb/usr/bin/lumirax-export" --version >/dev/null
for programm in "$tmp/deb/usr/bin/lumirax" "$tmp/deb/usr/bin/lumirax-export"; do
  if strings "$programm" | grep -F -e "$build" -e "$root"; then fehler "the package's $programm names the build"; fi
done
# The programs are hardened and carry no .comment.
for programm in "$tmp/deb/usr/bin/lumirax" "$tmp/deb/usr/bin/lumirax-export"; do
  if readelf -S "$programm" | grep -q '\.comment'; then fehler "$programm keeps its .comment section"; fi
done
# Every tag down to pedantic and info is printed; errors and any hardening tag
# fail the check.
lintian --pedantic --info --fail-on error "$deb" >"$tmp/lintian.txt" 2>"$tmp/lintian.err" ||
  { cat "$tmp/lintian.txt" "$tmp/lintian.err" >&2; fehler "lintian: errors in $deb"; }
cat "$tmp/lintian.txt"
if grep -E '^[A-Z]: lumirax[^:]*: hardening-' "$tmp/lintian.txt"; then fehler "lintian: hardening tags"; fi
echo "Package checked: $deb"
