# Shared by scripts/chroot-test.sh and scripts/offline-bundle.sh: a fresh
# minimal Debian in a folder, and what it needs mounted to run programs.
# Sourced, not run. Needs root and debootstrap.
#
# The chroot never sees the host's /dev: it gets a tmpfs of its own with the
# few device nodes programs use (null, zero, full, random, urandom, tty), made
# with mknod, a private devpts instance for terminals and a tmpfs for shared
# memory. /proc is a new proc mount. Everything runs in a private mount
# namespace (the scripts re-run themselves under unshare -m), so no mount can
# outlive the script or show on the host, and each is unmounted before the
# folder is removed.

chroot_spiegel=${LUMIRAX_SPIEGEL:-http://deb.debian.org/debian}

# chroot_pruefen: root, debootstrap, a private mount namespace.
chroot_pruefen() {
  [ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
  command -v debootstrap >/dev/null || { echo "$0: debootstrap is not installed (apt-get install debootstrap)" >&2; exit 2; }
}

# chroot_machen SUITE DIR: debootstrap --variant=minbase.
chroot_machen() {
  debootstrap --variant=minbase "$1" "$2" "$chroot_spiegel" >"$2.debootstrap.log" 2>&1 ||
    { tail -20 "$2.debootstrap.log" >&2; echo "$0: debootstrap $1 failed" >&2; return 1; }
  rm -f "$2.debootstrap.log"
  cp /etc/resolv.conf "$2/etc/resolv.conf"
}

# chroot_einhaengen DIR
chroot_einhaengen() {
  local r=$1
  mount -t proc -o nosuid,nodev,noexec proc "$r/proc"
  mount -t tmpfs -o nosuid,mode=0755,size=16m lumirax-dev "$r/dev"
  mknod -m 666 "$r/dev/null" c 1 3
  mknod -m 666 "$r/dev/zero" c 1 5
  mknod -m 666 "$r/dev/full" c 1 7
  mknod -m 666 "$r/dev/random" c 1 8
  mknod -m 666 "$r/dev/urandom" c 1 9
  mknod -m 666 "$r/dev/tty" c 5 0
  mkdir -m 755 "$r/dev/pts"
  mkdir -m 1777 "$r/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,nosuid,noexec lumirax-devpts "$r/dev/pts"
  ln -s pts/ptmx "$r/dev/ptmx"
  mount -t tmpfs -o nosuid,nodev,mode=1777 lumirax-shm "$r/dev/shm"
  ln -s /proc/self/fd "$r/dev/fd"
  ln -s fd/0 "$r/dev/stdin"
  ln -s fd/1 "$r/dev/stdout"
  ln -s fd/2 "$r/dev/stderr"
}

# chroot_aushaengen DIR: every mount below DIR, deepest first.
chroot_aushaengen() {
  local r m
  r=$(realpath "$1")
  findmnt -rn -o TARGET | awk -v r="$r" 'index($0, r "/") == 1' | sort -r | while read -r m; do
    umount "$m" || umount -l "$m"
  done
  if findmnt -rn -o TARGET | awk -v r="$r" 'index($0, r "/") == 1' | grep -q .; then
    echo "$0: mounts left below $r; not removing it" >&2
    return 1
  fi
}

# chroot_entfernen DIR: unmount, then remove (never across a mount).
chroot_entfernen() {
  chroot_aushaengen "$1" && rm -rf --one-file-system "$1"
}

# chroot_vertrauen DIR: where the host's Node.js trusts certificates of its
# own (NODE_EXTRA_CA_CERTS, as behind a proxy that inspects TLS), the chroot's
# does too, so that npm reaches its registry through the same network.
chroot_vertrauen() {
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -r "$NODE_EXTRA_CA_CERTS" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$1/root/.lumirax-node-ca.crt"
  fi
}

# chroot_lauf DIR COMMAND...: COMMAND as root inside, with a clean environment
# but for the parallel jobs of the build and of Qt's build for another target
# (and the certificates of chroot_vertrauen).
chroot_lauf() {
  local r=$1
  shift
  local ca=
  [ -f "$r/root/.lumirax-node-ca.crt" ] && ca=/root/.lumirax-node-ca.crt
  chroot "$r" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb DEBIAN_FRONTEND=noninteractive ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${LUMIRAX_QT_JOBS:+LUMIRAX_QT_JOBS=$LUMIRAX_QT_JOBS} ${ca:+NODE_EXTRA_CA_CERTS=$ca} "$@"
}
