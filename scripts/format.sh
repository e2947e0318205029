#!/usr/bin/env bash
# clang-format over every C++ source git knows of, with the project's
# .clang-format. scripts/format.sh formats in place; scripts/format.sh --check
# changes nothing and fails when a file would change.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -t dateien < <(git ls-files -- '*.cpp' '*.h')
[ ${#dateien[@]} -eq 0 ] && exit 0
case "${1:-}" in
  --check) clang-format --style=file --dry-run --Werror "${dateien[@]}" ;;
  "") clang-format --style=file -i "${dateien[@]}" ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
