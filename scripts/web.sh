#!/usr/bin/env bash
# The browser build: installs what it needs (scripts/deps.sh web), builds Qt for
# WebAssembly once from Debian's qt6-base source (scripts/qt-fremd.sh, cached),
# builds the window program with it and writes the site to build-web/site/ and
# build-web/lumirax-web.zip.
#   bash scripts/web.sh            build the site
#   bash scripts/web.sh --serve    build it and serve it on 127.0.0.1:8080
#                                  (LUMIRAX_WEB_PORT another port)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
serve=false
for a in "$@"; do
  case "$a" in
    --serve) serve=true ;;
    *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
  esac
done
bash "$root/scripts/deps.sh" web

# Qt 6.4 looks for emscripten in an emsdk's layout: the root named in
# $EMSDK/.emscripten, relative to $EMSDK, with emcc in it. Debian's sits in
# /usr/share/emscripten with its own configuration, so a stand-in folder gives
# Qt that layout over Debian's tools; emcc itself still reads Debian's.
em_version=$(cat /usr/share/emscripten/emscripten-version.txt)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumirax
emsdk=$cache/emsdk-$em_version
if [ ! -x "$emsdk/upstream/emscripten/emcc" ]; then
  mkdir -p "$emsdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
  for werkzeug in emcc em++ emar emranlib em-config; do
    ln -sf "/usr/bin/$werkzeug" "$emsdk/upstream/emscripten/$werkzeug"
  done
  ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
  ln -sf /usr/share/emscripten/emscripten-version.txt "$emsdk/upstream/emscripten/emscripten-version.txt"
fi
export EMSDK=$emsdk
# Debian's toolchain file finds its root from where it lies, which through the
# stand-in is not Debian's folder: it is named here, for every try_compile too.
export EMSCRIPTEN=/usr/share/emscripten
# emscripten's JavaScript tools load acorn and friends from Debian's node modules.
export NODE_PATH=/usr/share/nodejs
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Debian's tarball leaves SQLite out; the browser build has no threads; built
# for size, as the browser downloads it.
qt_wasm=$(LUMIRAX_QT_JOBS=${LUMIRAX_QT_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}} \
  bash "$root/scripts/qt-fremd.sh" wasm "emscripten-$em_version" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF -DFEATURE_sql_sqlite=OFF | tail -n 1)
echo "Qt for WebAssembly: $qt_wasm"

# What the browser build cannot run itself is the host's work: the book, made
# by the desktop's tools from the program's own optics in a desktop build tree
# (build/, as scripts/run.sh makes it), and Qt's lrelease for the texts.
[ -f "$root/build/CMakeCache.txt" ] || bash "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF
cmake --build "$root/build" --target lumirax_hilfe >/dev/null

web=$root/build-web
# A tree configured with another Qt (another cache, a new emscripten) starts anew.
if [ -f "$web/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt_wasm/lib/cmake/Qt6" "$web/CMakeCache.txt"; then
  rm -rf "$web/CMakeCache.txt" "$web/CMakeFiles"
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && zeit=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$zeit" ]; then
  export SOURCE_DATE_EPOCH=$zeit
fi
# Debian's Qt from 6.8 on (its patch to Qt6GuiPlugins.cmake) links no plugin
# unless asked; a static Qt must link its platform plugin into the program.
"$qt_wasm/bin/qt-cmake" -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
  -DLUMIRAX_BUCH="$root/build/help" -DLUMIRAX_QT_UEBERSETZUNGEN=/usr/share/qt6/translations \
  -DLUMIRAX_LRELEASE=/usr/lib/qt6/bin/lrelease -DLUMIRAX_LUPDATE=/usr/lib/qt6/bin/lupdate >/dev/null
cmake --build "$web"

# The site as one file for a school's web server.
rm -f "$web/lumirax-web.zip"
(cd "$web/site" && zip -q -X -r "$web/lumirax-web.zip" .)
echo "The site: $web/site/ (as one file: $web/lumirax-web.zip)"
if $serve; then
  exec python3 "$root/web/serve.py" "$web/site" "${LUMIRAX_WEB_PORT:-8080}"
fi
