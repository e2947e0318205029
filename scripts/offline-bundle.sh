#!/usr/bin/env bash
# Collects the LUMIRAX package and every package it needs on a fresh minimal
# install of a Debian release into one folder with a package index, and packs
# that folder into one tar file, for a computer without network:
#   scripts/offline-bundle.sh [SUITE] [--mit PACKAGE]... [--pruefen]
# SUITE: bookworm (Debian 12, the default on Debian 12) or trixie (Debian 13).
# The package is LUMIRAX_DEB, else BUILD/paket/lumirax_*.deb from
# scripts/test.sh or scripts/paket.sh (build/ unless LUMIRAX_BUILD is set).
# What the package needs is found in a fresh debootstrap --variant=minbase of
# SUITE, where apt resolves it and only downloads. --mit adds a package (and
# what it needs) to the folder. --pruefen then installs the folder in a second
# fresh chroot whose network is cut off (unshare -n), runs lumirax --version and
# starts the program (under Xvfb when the folder holds xvfb: --mit xvfb).
# On the computer without network, as root, in the folder that holds it:
#   tar -xf lumirax-offline-SUITE.tar && apt-get install --no-install-recommends ./lumirax-offline-SUITE/*.deb
# Needs root, debootstrap, dpkg-scanpackages (dpkg-dev) and the Debian mirror.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=chroot-lib.sh
source "$root/scripts/chroot-lib.sh"
suite=
dazu=()
pruefen=false
while [ $# -gt 0 ]; do
  case "$1" in
    --mit) dazu+=("${2:?--mit PACKAGE}"); shift 2 ;;
    --pruefen) pruefen=true; shift ;;
    bookworm | trixie) suite=$1; shift ;;
    *) echo "usage: scripts/offline-bundle.sh [bookworm|trixie] [--mit PACKAGE]... [--pruefen]" >&2; exit 2 ;;
  esac
done
if [ -z "$suite" ]; then
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  case "$suite" in bookworm | trixie) ;; *) echo "offline-bundle.sh: name the release: bookworm or trixie" >&2; exit 2 ;; esac
fi
chroot_pruefen
command -v dpkg-scanpackages >/dev/null || { echo "offline-bundle.sh: dpkg-scanpackages is missing (apt-get install dpkg-dev)" >&2; exit 2; }
if [ -z "${LUMIRAX_CHROOT_NS:-}" ]; then
  weiter=("$suite")
  for p in "${dazu[@]}"; do weiter+=(--mit "$p"); done
  $pruefen && weiter+=(--pruefen)
  LUMIRAX_CHROOT_NS=1 exec unshare --mount --propagation private -- bash "$root/scripts/offline-bundle.sh" "${weiter[@]}"
fi
deb=${LUMIRAX_DEB:-}
if [ -z "$deb" ]; then
  deb=$(ls "${LUMIRAX_BUILD:-$root/build}"/paket/lumirax_*.deb 2>/dev/null | head -1) ||
    true
fi
[ -f "$deb" ] || { echo "offline-bundle.sh: no package: run scripts/test.sh (or set LUMIRAX_DEB)" >&2; exit 2; }
deb=$(realpath "$deb")
ziel=${LUMIRAX_BUNDLE_ORT:-$PWD}
name=lumirax-offline-$suite
ordner=$ziel/$name

arbeit=$(mktemp -d "${LUMIRAX_CHROOT_ORT:-/var/tmp}/lumirax-bundle.XXXXXX")
trap 'for r in "$arbeit"/*/; do chroot_aushaengen "$r" || true; done; rm -rf --one-file-system "$arbeit"' EXIT

echo "== $suite: a fresh minimal system, to find what $(basename "$deb") needs"
r=$arbeit/sammeln
mkdir "$r"
chroot_machen "$suite" "$r"
chroot_einhaengen "$r"
cp "$deb" "$r/root/"
chroot_lauf "$r" apt-get update -qq
chroot_lauf "$r" apt-get install -y -qq --download-only --no-install-recommends "/root/$(basename "$deb")" "${dazu[@]}" >/dev/null
rm -rf "$ordner"
mkdir -p "$ordner"
cp "$r"/var/cache/apt/archives/*.deb "$ordner/"
cp "$deb" "$ordner/"
(cd "$ordner" && dpkg-scanpackages --multiversion . /dev/null 2>/dev/null | gzip -9n >Packages.gz)
cat >"$ordner/LIESMICH.txt" <<TEXT
LUMIRAX $(dpkg-deb --field "$deb" Version) for Debian ($suite), with every package it needs
on a fresh installation, for a computer without network. As root, in the
folder that holds this folder:

  apt-get install --no-install-recommends ./$name/*.deb

Packages.gz indexes the folder, for use as a local package source:
  deb [trusted=yes] file:/PATH/TO/$name ./
TEXT
chroot_aushaengen "$r"
rm -rf --one-file-system "$r"
tar -cf "$ziel/$name.tar" -C "$ziel" --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 "$name"
anzahl=$(ls "$ordner"/*.deb | wc -l)
echo "== $ordner: $anzahl packages, $(du -sh "$ordner" | cut -f1); $ziel/$name.tar: $(du -h "$ziel/$name.tar" | cut -f1)"

$pruefen || exit 0
echo "== a second fresh system, its network cut off: apt-get install --no-install-recommends ./$name/*.deb"
r=$arbeit/pruefen
mkdir "$r"
chroot_machen "$suite" "$r"
chroot_einhaengen "$r"
tar -xf "$ziel/$name.tar" -C "$r/root"
rm -f "$r/etc/resolv.conf"
offline() { unshare --net -- chroot "$r" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
offline sh -c 'ip link 2>/dev/null; getent hosts deb.debian.org && echo "network reachable?!" || echo "no network: deb.debian.org is not found"'
offline sh -c "cd /root && apt-get install -y -q --no-install-recommends ./$name/*.deb" | tail -3
offline lumirax --version
offline lumirax-export table --angles 45 --indices 1.5 | tail -1
if offline sh -c 'command -v Xvfb' >/dev/null; then
  offline sh -c '
    mkdir -p -m 700 /tmp/xdg; export XDG_RUNTIME_DIR=/tmp/xdg
    Xvfb :7 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & x=$!
    sleep 2
    DISPLAY=:7 lumirax >/tmp/lumirax.log 2>&1 & p=$!
    sleep 5
    if kill -0 $p 2>/dev/null; then echo "lumirax still runs under Xvfb after 5 s; what it printed:"; s=0
    else echo "lumirax ended under Xvfb:"; s=1; fi
    cat /tmp/lumirax.log
    kill $p $x 2>/dev/null; wait 2>/dev/null; exit $s'
fi
echo "== installed and started without network"
