#!/usr/bin/env bash
# Installs what building and starting the program needs, builds the programs
# (no tests) and starts LUMIRAX. A build tree that scripts/test.sh made is
# kept as it is, tests and all.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/deps.sh" run
optionen=()
[ -f "$root/build/CMakeCache.txt" ] || optionen=(-DBUILD_TESTING=OFF)
bash "$root/scripts/build.sh" "$root/build" "${optionen[@]}"
exec "$root/build/app/lumirax" "$@"
