#!/usr/bin/env bash
# Builds Qt's base module for another target (the browser, Windows) from
# Debian's own source of qt6-base, the version of the installed qt6-base-dev,
# whose tools then serve as the host tools (QT_HOST_PATH). Built once into
#   ${XDG_CACHE_HOME:-~/.cache}/lumirax/qt-<Qt version>-<target>-<toolchain>-<options>/
# and taken from there by every later run.
#
#   bash scripts/qt-fremd.sh TARGET TOOLCHAIN-VERSION [cmake options for qtbase...]
#
# TARGET names the cache folder (wasm, mingw64, ...); TOOLCHAIN-VERSION is the
# cross compiler's version, so a new compiler builds a new Qt. The options are
# the target's own (toolchain file, features); the same options find the same
# Qt. Prints the install prefix on the last line of standard output, everything
# else goes to standard error. LUMIRAX_QT_JOBS sets the parallel jobs (default:
# CMAKE_BUILD_PARALLEL_LEVEL, else the number of processors).
#
# The source comes through a sources list of its own (deb-src of the Debian
# mirrors the system already uses) with its own lists folder in the cache: the
# system's apt configuration and lists stay as they are. The tarballs are
# checked against the .dsc's SHA-256 sums before they are unpacked.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/qt-fremd.sh TARGET TOOLCHAIN-VERSION [cmake options...]" >&2
  exit 2
fi
ziel=$1 werkzeug=$2
shift 2
meldung() { echo "qt-fremd: $*" >&2; }

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  meldung "qt6-base-dev is not installed; its version chooses the source"
  exit 1
}
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumirax
optionen_kennung=$(printf '%s\n' "$@" | sha256sum | cut -c1-10)
ziel_ordner=$cache/qt-$qt_upstream-$ziel-$werkzeug-$optionen_kennung
prefix=$ziel_ordner/prefix
mkdir -p "$cache"

# Two builds at once (the browser's and Windows') share the source folder; the
# lock keeps one from reading a half-unpacked source or half-installed Qt.
exec 9>"$cache/.qt-fremd.lock"

if [ -f "$ziel_ordner/fertig" ]; then
  echo "$prefix"
  exit 0
fi
flock -n 9 || { meldung "waiting for another build of Qt in $cache"; flock 9; }
if [ -f "$ziel_ordner/fertig" ]; then
  echo "$prefix"
  exit 0
fi

quelle=$cache/qt6-base-$qt_version
if [ ! -f "$quelle/fertig" ]; then
  rm -rf "$quelle"
  mkdir -p "$quelle/apt/lists/partial" "$quelle/apt/cache/archives/partial" "$quelle/apt/parts" "$quelle/dl"
  # deb-src lines for the Debian mirrors of the system's own sources.
  apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE)' 'Identifier: Packages' 2>/dev/null |
    awk '$1 == "Debian" { print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $2 " " $3 " main" }' |
    sort -u >"$quelle/apt/sources.list"
  if [ ! -s "$quelle/apt/sources.list" ]; then
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
      >"$quelle/apt/sources.list"
  fi
  eigenes_apt=(-o "Dir::Etc::SourceList=$quelle/apt/sources.list" -o "Dir::Etc::SourceParts=$quelle/apt/parts"
    -o "Dir::State::Lists=$quelle/apt/lists" -o "Dir::Cache=$quelle/apt/cache"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root")
  meldung "fetching the source of qt6-base $qt_version"
  apt-get "${eigenes_apt[@]}" -qq update >&2
  (cd "$quelle/dl" && apt-get "${eigenes_apt[@]}" -qq source --download-only "qt6-base=$qt_version") >&2
  dsc=$(ls "$quelle/dl"/qt6-base_*.dsc)
  # Every file the .dsc names, with its SHA-256 sum from there.
  awk '/^Checksums-Sha256:/ { an = 1; next } /^[^ ]/ { an = 0 } an && NF == 3 { print $1 "  " $3 }' "$dsc" \
    >"$quelle/dl/sha256sums"
  [ -s "$quelle/dl/sha256sums" ] || { meldung "$dsc lists no SHA-256 sums"; exit 1; }
  (cd "$quelle/dl" && sha256sum --quiet -c sha256sums) >&2
  dpkg-source --no-check -x "$dsc" "$quelle/src" >/dev/null
  rm -rf "$quelle/apt"
  touch "$quelle/fertig"
fi

jobs=${LUMIRAX_QT_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
meldung "building Qt $qt_upstream for $ziel ($werkzeug) with $jobs jobs into $ziel_ordner"
rm -rf "$ziel_ordner"
mkdir -p "$ziel_ordner"
printf '%s\n' "$@" >"$ziel_ordner/optionen"
beginn=$(date +%s)
# Debian keeps the host Qt's CMake files below the multiarch folder.
host_cmake=/usr/lib/$(gcc -print-multiarch 2>/dev/null || dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
cmake -S "$quelle/src" -B "$ziel_ordner/bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DBUILD_TESTING=OFF -DQT_BUILD_EXAMPLES=OFF \
  -DQT_BUILD_TESTS=OFF "$@" >"$ziel_ordner/configure.log" 2>&1 || {
  tail -n 40 "$ziel_ordner/configure.log" >&2
  meldung "configure failed, see $ziel_ordner/configure.log"
  exit 1
}
cmake --build "$ziel_ordner/bau" -j "$jobs" >"$ziel_ordner/build.log" 2>&1 || {
  grep -m 20 -B 2 -A 8 'error' "$ziel_ordner/build.log" >&2 || tail -n 40 "$ziel_ordner/build.log" >&2
  meldung "build failed, see $ziel_ordner/build.log"
  exit 1
}
cmake --install "$ziel_ordner/bau" >"$ziel_ordner/install.log" 2>&1
rm -rf "$ziel_ordner/bau"
meldung "Qt for $ziel built in $(($(date +%s) - beginn)) s"
touch "$ziel_ordner/fertig"
echo "$prefix"
