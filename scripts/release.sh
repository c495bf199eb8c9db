#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the deliverables of a release from the committed tree into dist/:
#
#   bash scripts/release.sh              all of them
#   bash scripts/release.sh deb win32    some: deb, win32, win64, source
#
# deb      quorvel_VERSION_ARCH.deb, the Debian package
# win32    quorvel-VERSION-win32.zip and quorvel-VERSION-win32-setup.exe
# win64    the same for 64-bit Windows
# source   quorvel-VERSION.tar.gz (git archive of the commit) and
#          quorvel-VERSION-windows-source.zip, the corresponding source of
#          the Windows programs: Quorvel's source and the Debian qt6-base
#          source package their Qt was built from
#
# and SHA256SUMS of them. It refuses a tree with changes that are not
# committed. The same commit gives the same bytes, wherever the clone lies,
# whoever builds it and when: every date is the commit's, and the builds
# start afresh in build-release/.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD

parts=("$@")
if ((${#parts[@]} == 0)); then
    parts=(deb win32 win64 source)
fi
for part in "${parts[@]}"; do
    case $part in
    deb | win32 | win64 | source) ;;
    *)
        echo "usage: bash scripts/release.sh [deb] [win32] [win64] [source]" >&2
        exit 2
        ;;
    esac
done

# In a clone, the commit's time; in an unpacked source archive (which has
# no history and can't make the source part), the time git archive gave
# its files.
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$root" ]]; then
    if [[ -n $(git status --porcelain) ]]; then
        echo "release: the tree has changes that are not committed; commit or stash them first:" >&2
        git status --short >&2
        exit 1
    fi
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
elif [[ " ${parts[*]} " == *" source "* ]]; then
    echo "release: the source part is made from a git clone" >&2
    exit 1
else
    SOURCE_DATE_EPOCH=$(stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(quorvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Files and folders come out with the same modes under any umask, as
# Debian's own package builds do it.
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
dist=$root/dist
builds=$root/build-release
rm -rf "$dist"
mkdir -p "$dist" "$builds"

fresh() {
    rm -rf "$builds/$1"
    echo "$builds/$1"
}

release_deb() {
    local build
    build=$(fresh deb)
    bash scripts/install-packages.sh --build dpkg-dev file
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
    cmake --build "$build" --parallel "$jobs"
    (cd "$build" && cpack -G DEB)
    cp "$build"/quorvel_"$version"_*.deb "$dist/"
}

release_windows() {
    local arch=$1 build
    source win/scripts/toolchain.sh
    windows_toolchain "$arch"
    build=$(fresh "win-$arch")
    "$qt/bin/qt-cmake" -S . -B "$build" -G Ninja \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/win/cmake/$arch-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
    cmake --build "$build" --parallel "$jobs"
    cp "$build/quorvel-$version-$flavour.zip" "$build/quorvel-$version-$flavour-setup.exe" "$dist/"
}

release_source() {
    local folder=quorvel-$version-windows-source work qt_source other
    git archive --format=tar --prefix="quorvel-$version/" HEAD | gzip -9n >"$dist/quorvel-$version.tar.gz"

    # The Qt of both Windows programs is built from the same source package;
    # the 32-bit build's cache keeps it (built here if it isn't yet).
    source win/scripts/toolchain.sh
    windows_toolchain i686
    qt_source=$qt/source
    other=${qt/-i686-/-x86_64-}/source
    if [[ -d $other ]] && ! diff -r "$qt_source" "$other" >/dev/null; then
        echo "release: the Qt builds of i686 and x86_64 come from different sources" >&2
        exit 1
    fi
    work=$(fresh source)
    mkdir -p "$work/$folder"
    cp "$dist/quorvel-$version.tar.gz" "$qt_source"/qt6-base_* "$work/$folder/"
    sed "s/@VERSION@/$version/g" win/packaging/SOURCE-README.txt.in |
        sed 's/$/\r/' >"$work/$folder/README.txt"
    find "$work/$folder" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
    python3 win/scripts/make-zip.py "$dist/$folder.zip" "$work" "$folder"
}

for part in "${parts[@]}"; do
    case $part in
    deb) release_deb ;;
    win32) release_windows i686 ;;
    win64) release_windows x86_64 ;;
    source) release_source ;;
    esac
done

(cd "$dist" && sha256sum -- * >SHA256SUMS)
echo
echo "release $version in $dist:"
(cd "$dist" && ls -l --time-style=+ -- *)
