#!/usr/bin/env bash
# LUMIRAX for Windows, cross-built here from Debian's packages alone:
#   bash scripts/windows.sh
# installs what it needs (scripts/deps.sh windows), builds Qt's base module
# for Windows once (scripts/qt-fremd.sh, the cache the browser build uses
# too), builds the book for this machine in build/ (its tools run at build
# time, so no Wine is needed), both programs with mingw-w64 in
# build-windows/bau, and writes to build-windows/
#   lumirax-VERSION-windows-x64.zip   unzip and run bin\lumirax.exe
#   lumirax-VERSION-setup.exe         the installer (NSIS; /S installs silently)
# LUMIRAX_QT_JOBS sets the parallel jobs of the one Qt build.
set -euo pipefail
wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$wurzel"
bash scripts/deps.sh windows
beginn=$(date +%s)

# Qt's base module for Windows, with the POSIX thread model of mingw-w64
# (std::thread needs it). No toolchain file: the options alone name the
# cache folder, so the same options from any checkout find the same Qt.
werkzeug=(
  -DCMAKE_SYSTEM_NAME=Windows
  -DCMAKE_SYSTEM_PROCESSOR=x86_64
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
  -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
  -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
)
qt_optionen=(
  "${werkzeug[@]}"
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  # The host's libraries (xcb and the rest) must not be taken for the target's.
  -DFEATURE_pkg_config=OFF
  # What the programs do not use.
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF
  # Debian's source leaves out wintab.h, which tablet events need. direct2d
  # stays: without it PrintSupport does not link.
  -DFEATURE_tabletevent=OFF
)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpversion)
qt=$(bash scripts/qt-fremd.sh mingw64 "$gcc_version" "${qt_optionen[@]}" | tail -n 1)
nach_qt=$(date +%s)

# The book, from a build for this machine (scripts/run.sh's build/).
nativ=$wurzel/build
optionen=()
[ -f "$nativ/CMakeCache.txt" ] || optionen=(-DBUILD_TESTING=OFF)
bash scripts/build.sh "$nativ" "${optionen[@]}"

# The host's translation tools, as the build for this machine found them.
werkzeug_von() { sed -n "s/^$1:FILEPATH=//p" "$nativ/CMakeCache.txt"; }

aus=$wurzel/build-windows
bau=$aus/bau
sysroot=/usr/x86_64-w64-mingw32
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  "${werkzeug[@]}" -DCMAKE_FIND_ROOT_PATH="$qt;$sysroot" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
  -DLUMIRAX_QT_UEBERSETZUNGEN=/usr/share/qt6/translations \
  -DLUMIRAX_LRELEASE="$(werkzeug_von LUMIRAX_LRELEASE)" -DLUMIRAX_LUPDATE="$(werkzeug_von LUMIRAX_LUPDATE)" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$bau"

version=$(sed -n 's/^project(lumirax VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=lumirax-$version-windows-x64
ordner=$aus/$name
rm -rf "$ordner"
mkdir -p "$ordner/bin" "$ordner/plugins/platforms" "$ordner/plugins/styles" "$ordner/lib/fonts" \
  "$ordner/translations" "$ordner/share/lumirax"
cp "$bau/app/lumirax.exe" "$bau/export/lumirax-export.exe" "$ordner/bin/"
# Qt's prefix is the folder above bin/: its plugins, fonts and catalogues are
# found there wherever the folder is unpacked (without this file Qt finds no
# platform plugin).
printf '[Paths]\r\nPrefix = ..\r\n' >"$ordner/bin/qt.conf"
for modul in Core Gui Widgets PrintSupport; do cp "$qt/bin/Qt6$modul.dll" "$ordner/bin/"; done
# The compiler's runtime, which Qt's libraries take from beside them.
for bibliothek in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$bibliothek)" "$ordner/bin/"
done
# The window's platform, the export's (no display) and Windows' own style.
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$ordner/plugins/platforms/"
cp "$qt/plugins/styles/"*.dll "$ordner/plugins/styles/"
x86_64-w64-mingw32-strip "$ordner/bin/"*.exe "$ordner/bin/"*.dll "$ordner/plugins/"*/*.dll
# The fonts of the Linux window and plots, where Qt's offscreen platform
# looks (<Qt>/lib/fonts) and the window loads them from.
for schrift in LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic; do
  cp "/usr/share/fonts/truetype/liberation/$schrift.ttf" "$ordner/lib/fonts/"
done
for schrift in DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique; do
  cp "/usr/share/fonts/truetype/dejavu/$schrift.ttf" "$ordner/lib/fonts/"
done
cp /usr/share/doc/fonts-liberation/copyright "$ordner/lib/fonts/Liberation-LICENSE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$ordner/lib/fonts/DejaVu-LICENSE.txt"
cp "$nativ/translations/"*.qm "$ordner/translations/"
cp -r "$nativ/help" "$ordner/share/lumirax/help"
cp data/windows/lumirax.ico "$ordner/"
cp LICENSE "$ordner/LICENSE.txt"
cat >"$ordner/LIESMICH.txt" <<TEXT
LUMIRAX $version for Windows (64 bit)

Start: bin\\lumirax.exe. Tables and pictures for worksheets:
bin\\lumirax-export.exe --help (in a command prompt).
The theory book: share\\lumirax\\help\\Hilfe0\\Inhalt.html, or "Theorie / Hilfe" in the program.
SVG plots need Qt SVG, which this build does not have; the plots are written as PNG.

Licence: GPL-3.0-or-later (LICENSE.txt); Qt under the LGPL 3, the fonts under
their own licences (lib\\fonts).
TEXT
sed -i 's/$/\r/' "$ordner/LIESMICH.txt"

# Every file with the last commit's time, so two runs of one commit give the
# same zip.
zeit=$(git log -1 --format=%ct 2>/dev/null || date +%s)
find "$ordner" -exec touch -h -d "@$zeit" {} +
rm -f "$aus/$name.zip"
(cd "$aus" && find "$name" -print | LC_ALL=C sort | zip -q -X -9 "$name.zip" -@)
makensis -V2 -DVERSION="$version" -DQUELLE="$ordner" -DAUSGABE="$aus/lumirax-$version-setup.exe" \
  data/windows/lumirax.nsi
ende=$(date +%s)
echo "windows.sh: Qt $((nach_qt - beginn)) s, the rest $((ende - nach_qt)) s"
ls -l "$aus/$name.zip" "$aus/lumirax-$version-setup.exe"
