#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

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

# Another apt-get or an unattended upgrade may hold apt's locks for a while:
# wait for them rather than fail. DPkg::Lock::Timeout waits for the dpkg lock
# of an install; apt-get update takes the package lists' lock, for which apt
# has no wait, so a run refused for a lock is tried again until the deadline.
lock_wait_seconds=600
apt_get() {
    local deadline=$((SECONDS + lock_wait_seconds)) errors status
    errors=$(mktemp)
    while true; do
        status=0
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get \
            -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$errors" || status=$?
        cat "$errors" >&2
        if ((status == 0)) || ! grep -q '^E: Could not get lock' "$errors" ||
            ((SECONDS >= deadline)); then
            rm -f "$errors"
            return "$status"
        fi
        echo "install-packages: apt is busy; waiting for its lock" >&2
        sleep 5
    done
}

apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
