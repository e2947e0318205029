#!/usr/bin/env bash
# Builds every CMake build type (Debug, Release, RelWithDebInfo, MinSizeRel)
# with GCC and with Clang, tests and benchmark included, warnings as errors, as
# a packager's plain cmake build would (no flags of the project's scripts
# beyond CMAKE_COMPILE_WARNING_AS_ERROR): scripts/build-types.sh [DIR]
# DIR (default: a temporary folder, removed afterwards) holds one tree per
# pair. Too slow for CI (about 50 minutes of processor time); run it where
# compilers or flags change.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -n "${1:-}" ]; then
  basis=$1
  mkdir -p "$basis"
else
  basis=$(mktemp -d)
  trap 'rm -rf "$basis"' EXIT
fi
fehlt=()
command -v g++ >/dev/null || fehlt+=(g++)
command -v clang++ >/dev/null || fehlt+=(clang)
[ ${#fehlt[@]} -eq 0 ] || { echo "build-types.sh: missing: ${fehlt[*]} (apt-get install ${fehlt[*]})" >&2; exit 2; }
status=0
for compiler in g++ clang++; do
  for typ in Debug Release RelWithDebInfo MinSizeRel; do
    dir=$basis/$compiler-$typ
    start=$(date +%s)
    if CXX=$compiler cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=$typ \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$dir.log" 2>&1 && cmake --build "$dir" >>"$dir.log" 2>&1; then
      echo "$compiler $typ: built without warnings ($(($(date +%s) - start)) s)"
    else
      echo "$compiler $typ: FAILED ($dir.log)"
      grep -E 'error|warning' "$dir.log" | head -20
      status=1
    fi
    [ -n "${1:-}" ] || rm -rf "$dir"
  done
done
exit $status
