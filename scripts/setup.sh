#!/usr/bin/env bash
# Installs what building and testing cuikit needs, from Debian's packages, when it is missing.
# With --fuzz, what building the fuzz targets needs as well (clang and libFuzzer). help2man makes
# the manual page; dpkg-dev, file and man-db make and read the Debian package and the page.
# libdeflate-dev inflates package entries (and is the bench's second inflate baseline).
# pugixml comes with the sources (third_party/); libpugixml-dev is wanted only by a build with
# CUIKIT_SYSTEM_PUGIXML.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config zlib1g-dev libminizip-dev
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev libdeflate-dev libcli11-dev
  nlohmann-json3-dev unzip zip
  clang-format git unicode-data help2man dpkg-dev file man-db bash-completion)
# The text tables are generated with python3 at build time; any python3 will do.
command -v python3 >/dev/null || packages+=(python3)
[ "${1:-}" = "--fuzz" ] && packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
