#!/usr/bin/env bash
# Installs what is missing, builds and starts LUMIRAX.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/lumirax" "$@"
