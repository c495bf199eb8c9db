#!/usr/bin/env bash
# Builds GoogleTest for Windows from Debian's googletest source in
# /usr/src/googletest with the same cross compiler as Quorvel, and installs
# it into the given folder. Does nothing when that folder already holds a
# finished build.
#
#   scripts/windows/googletest.sh ARCH PREFIX        (ARCH: i686 or x86_64)
set -euo pipefail

arch=$1
prefix=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

if [[ -f $prefix/.complete ]]; then
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-googletest-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/$arch-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF
cmake --build "$work" --parallel "$(nproc)"
rm -rf "$prefix"
cmake --install "$work"
touch "$prefix/.complete"
