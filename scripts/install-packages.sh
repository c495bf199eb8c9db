#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet,
# with apt-get, through sudo when not run as root. With --build first, the
# packages every build of Quorvel needs are added to the list.
#
#   scripts/install-packages.sh [--build] [PACKAGE...]
set -euo pipefail

packages=()
if [[ ${1:-} == --build ]]; then
    shift
    packages+=(
        build-essential cmake pkgconf
        qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev
        libgtest-dev libgmock-dev libclang-rt-14-dev
        fonts-liberation2
    )
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
