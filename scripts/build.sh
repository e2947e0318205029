#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [DIR [cmake options...]]
# Warnings are errors here (and so in CI), never in a plain cmake build; the
# hardening flags of Debian's packages are added wherever dpkg-buildflags is
# installed. Options given after DIR come last and so win.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:-$root/build}
shift || true
# The same commit builds to the same programs wherever it is checked out: Qt's
# resource compiler stamps each resource with SOURCE_DATE_EPOCH, else with the
# file's time, which a checkout sets anew. cpack takes the same time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && command -v git >/dev/null &&
  zeit=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$zeit" ]; then
  export SOURCE_DATE_EPOCH=$zeit
fi
eigene=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if command -v dpkg-buildflags >/dev/null; then eigene+=(-DLUMIRAX_DPKG_BUILDFLAGS=ON); fi
cmake -S "$root" -B "$dir" -G Ninja "${eigene[@]}" "$@" >/dev/null
cmake --build "$dir"
