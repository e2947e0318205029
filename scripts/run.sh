#!/usr/bin/env bash
# Installs what is missing, builds and starts LUMIRAX.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/app/lumirax" ]; then
  exec "$root/build/app/lumirax" "$@"
fi
# Until the window exists, show what the program computes for its defaults.
exec "$root/build/export/lumirax-export" table --angles 45
