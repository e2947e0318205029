#!/usr/bin/env bash
# clang-format over every C++ source git knows of, with the project's
# .clang-format. scripts/format.sh formats in place; scripts/format.sh --check
# changes nothing and fails when a file would change. clang-format 14
# (Debian 12) and 19 (Debian 13) give the same answer on this code.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
fehler() { echo "format.sh: $*" >&2; exit 1; }
case "${1:-}" in
  --check | "") ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
# Without the tool or the list of sources nothing would be checked: say so.
command -v git >/dev/null || fehler "git is not installed (Debian: apt-get install git); it lists the sources"
command -v clang-format >/dev/null || fehler "clang-format is not installed (Debian: apt-get install clang-format)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  fehler "$root is not a git checkout (no .git): get the source with git clone"
mapfile -t dateien < <(git ls-files -- '*.cpp' '*.h')
[ ${#dateien[@]} -gt 0 ] || fehler "git lists no C++ source in $root"
if [ "${1:-}" = --check ]; then
  clang-format --style=file --dry-run --Werror "${dateien[@]}"
else
  clang-format --style=file -i "${dateien[@]}"
fi
