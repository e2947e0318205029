#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing:
# scripts/deps.sh run   what building and starting the programs needs;
# scripts/deps.sh       everything, also for the tests, and the German locale
#                       the number-format test runs under;
# scripts/deps.sh web   what the browser build and its test need (scripts/web.sh);
# scripts/deps.sh windows       what the Windows build needs (scripts/windows.sh);
# scripts/deps.sh windows-test  also what its test under Wine needs.
# Needs root or a working sudo; without either it names what is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case "${1:-test}" in
  run) listen=' run ' ;;
  test) listen=' run test ' ;;
  web) listen=' run web ' ;;
  windows) listen=' run windows ' ;;
  windows-test) listen=' run windows wine ' ;;
  *) echo "usage: scripts/deps.sh [run|test|web|windows|windows-test]" >&2; exit 2 ;;
esac
wanted=()
liste=
while read -r zeile; do
  case "$zeile" in
    '' | '#'*) ;;
    '['*']') liste=${zeile//[][]/} ;;
    *) [[ $listen == *" $liste "* ]] && wanted+=("$zeile") ;;
  esac
done <"$here/packages.txt"
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
locale_fehlt=false
if [ "${1:-test}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then locale_fehlt=true; fi
[ ${#missing[@]} -eq 0 ] && ! $locale_fehlt && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null || { command -v sudo >/dev/null && [ -t 0 ]; }; then
    sudo=(sudo)
  else
    {
      echo "deps.sh: installing needs root, and sudo is not available to $(id -un) here."
      [ ${#missing[@]} -gt 0 ] && echo "  Missing Debian packages: ${missing[*]}"
      $locale_fehlt && echo "  Missing locale: de_DE.UTF-8 (enable it in /etc/locale.gen, run locale-gen)"
      echo "  Ask an administrator to run, as root:  bash scripts/deps.sh${1:+ $1}"
      echo "  (or: apt-get install ${missing[*]:-locales}), then run this script again."
    } >&2
    exit 1
  fi
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if $locale_fehlt; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo[@]}" sed -i -E 's/^#[[:space:]]*(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
fi
