#!/usr/bin/env bash
# Builds Qt's base modules as static libraries for Windows from Debian's own
# qt6-base source package, the same version as the host's Qt tools, and
# installs them into the given folder. Does nothing when that folder already
# holds a finished build.
#
#   scripts/windows/qt.sh ARCH PREFIX        (ARCH: i686 or x86_64)
set -euo pipefail

arch=$1
prefix=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

if [[ -f $prefix/.complete ]]; then
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-qt-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A private apt configuration that knows the bookworm sources, so that the
# machine's own sources list is left as it is.
mkdir -p "$work/apt/lists/partial"
cat >"$work/apt/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SOURCES
apt_private=(
    -o Dir::Etc::SourceList="$work/apt/sources.list"
    -o Dir::Etc::SourceParts=-
    -o Dir::State::Lists="$work/apt/lists"
)
apt-get "${apt_private[@]}" update
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null

cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/$arch-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_tabletevent=OFF
# The source has no 3rdparty/wintab, so tablet events stay off; OpenGL stays
# on because the Windows platform plugin does not build without it (it is
# loaded at run time and needs nothing installed).
cmake --build "$work/build" --parallel "$(nproc)"
rm -rf "$prefix"
cmake --install "$work/build"
touch "$prefix/.complete"
