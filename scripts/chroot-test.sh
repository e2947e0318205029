#!/usr/bin/env bash
# Runs the README's test command (bash scripts/test.sh) as root in a fresh
# minimal Debian, as a school or a packager would start:
#   scripts/chroot-test.sh SUITE        SUITE: bookworm (Debian 12) or trixie (Debian 13)
# Makes the chroot with debootstrap --variant=minbase in a new folder below
# LUMIRAX_CHROOT_ORT (default /var/tmp; ~4 GB), copies a fresh git clone of
# this checkout's current commit in (uncommitted changes are not part of it),
# runs the test command inside, and unmounts and removes everything at the
# end (LUMIRAX_CHROOT_BEHALTEN=1 keeps the folder). Needs root, debootstrap
# and the network to the Debian mirror (LUMIRAX_SPIEGEL). Not part of CI: it
# takes a quarter of an hour or more (README.md says on what machine).
# LUMIRAX_CHROOT_NACHHER=SCRIPT: after the tests, SCRIPT runs inside as
#   bash SCRIPT BUILD OUT, and OUT is copied to LUMIRAX_CHROOT_AUSGABE
#   (default ./chroot-SUITE): for comparing exports between releases.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=${1:-}
case "$suite" in
  bookworm | trixie) ;;
  *) echo "usage: scripts/chroot-test.sh bookworm|trixie" >&2; exit 2 ;;
esac
# shellcheck source=chroot-lib.sh
source "$root/scripts/chroot-lib.sh"
chroot_pruefen
# Every mount made from here on is private to this run.
if [ -z "${LUMIRAX_CHROOT_NS:-}" ]; then
  LUMIRAX_CHROOT_NS=1 exec unshare --mount --propagation private -- bash "$root/scripts/chroot-test.sh" "$@"
fi
command -v git >/dev/null || { echo "chroot-test.sh: git is needed to clone the checkout" >&2; exit 2; }

commit=$(git -C "$root" rev-parse HEAD)
ort=${LUMIRAX_CHROOT_ORT:-/var/tmp}
arbeit=$(mktemp -d "$ort/lumirax-$suite.XXXXXX")
r=$arbeit/wurzel
aufraeumen() {
  local status=$?
  if [ "${LUMIRAX_CHROOT_BEHALTEN:-0}" = 1 ]; then
    chroot_aushaengen "$r" || true
    echo "kept: $arbeit"
  else
    chroot_aushaengen "$r" && rm -rf --one-file-system "$arbeit"
  fi
  exit $status
}
trap aufraeumen EXIT
zeit() { date -u +%s; }
t0=$(zeit)

echo "== $suite: debootstrap --variant=minbase into $r"
mkdir "$r"
chroot_machen "$suite" "$r"
t1=$(zeit)
echo "== a fresh clone of $commit"
git clone -q --no-local "$root" "$r/root/lumirax"
git -C "$r/root/lumirax" checkout -q --detach "$commit"
chroot_vertrauen "$r"
chroot_einhaengen "$r"

echo "== inside: cd lumirax && bash scripts/test.sh"
set +e
chroot_lauf "$r" bash -c 'cd /root/lumirax && bash scripts/test.sh' 2>&1 | tee "$arbeit/test.log" |
  grep -E --line-buffered '^(Installing|Generating|[0-9]+% tests|Package checked|paket\.sh|format\.sh|deps\.sh|CMake Error|The site:|browser test|[0-9]+ passed)'
status=${PIPESTATUS[0]}
set -e
t2=$(zeit)
if [ "$status" -ne 0 ]; then
  tail -40 "$arbeit/test.log" >&2
  echo "== $suite: scripts/test.sh FAILED (status $status)" >&2
  exit "$status"
fi

if [ -n "${LUMIRAX_CHROOT_NACHHER:-}" ]; then
  ausgabe=${LUMIRAX_CHROOT_AUSGABE:-$PWD/chroot-$suite}
  cp "$LUMIRAX_CHROOT_NACHHER" "$r/root/nachher.sh"
  chroot_lauf "$r" bash /root/nachher.sh /root/lumirax/build /root/ausgabe
  mkdir -p "$ausgabe"
  cp -r "$r/root/ausgabe/." "$ausgabe/"
  cp "$r"/root/lumirax/build/paket/*.deb "$ausgabe/"
  echo "== outputs in $ausgabe"
fi
echo "== $suite passed: debootstrap $((t1 - t0)) s, scripts/test.sh $((t2 - t1)) s, in all $(($(zeit) - t0)) s"
