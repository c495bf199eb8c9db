#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quorvel for Windows on this Debian 12 machine, tests it under wine
# and makes the Windows deliverables:
#
#   bash scripts/windows.sh            32-bit (i686), for 32- and 64-bit Windows
#   bash scripts/windows.sh x86_64     64-bit, for 64-bit Windows
#
# Either runs on Windows 10 (version 1809) and later, as Qt 6 does.
#
# Installs the Debian packages it needs (mingw-w64, wine, NSIS, Xvfb, ...),
# builds Qt's base modules for Windows from Debian's qt6-base source once per
# architecture into ~/.cache/quorvel/ (and GoogleTest from /usr/src/googletest),
# builds Quorvel in build-win-ARCH/, runs the test suites under wine,
# starts the real quorvel.exe for an Encrypt session, tries the installer,
# and leaves in build-win-ARCH/: quorvel.exe, quorvel-1.0-winNN.zip and
# quorvel-1.0-winNN-setup.exe.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD

arch=${1:-i686}
case $arch in
i686) wine_packages=(wine wine32:i386) ;;
x86_64) wine_packages=(wine wine64) ;;
*)
    echo "usage: bash scripts/windows.sh [i686|x86_64]" >&2
    exit 2
    ;;
esac

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
# The 32-bit wine is an i386 package.
if [[ $arch == i686 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
source win/scripts/toolchain.sh
windows_toolchain "$arch" googletest "${wine_packages[@]}" xvfb xauth xdotool fonts-dejavu-core \
    fonts-wine locales
googletest_version=$(dpkg-query -W -f='${Version}' googletest | sed 's/[+~-].*//')
googletest=$cache/googletest-$googletest_version-$arch-$configuration
bash win/scripts/libraries.sh googletest "$arch" "$googletest"

build=$root/build-win-$arch
mkdir -p "$build"
source win/scripts/wine-env.sh
make_wine_run "$build" "$arch" "$build/wine-prefix" --test-fonts
make_wine_prefix "$build/wine-run"

# A build folder configured against another Qt (an older configuration)
# would keep that Qt's paths in its cache: such a folder is configured anew.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qF "$qt/" "$build/CMakeCache.txt"; then
    rm -f "$build/CMakeCache.txt"
fi
# The cached Qt remembers the toolchain file of the checkout that built it;
# this checkout's own is named, so that the cache serves any checkout.
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/win/cmake/$arch-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQUORVEL_BUILD_BENCH=OFF \
    -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}" \
    -DGTest_DIR="$googletest/lib/cmake/GTest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run"
cmake --build "$build" --parallel "${QUORVEL_JOBS:-$(nproc)}"
# QUORVEL_WINDOWS_STEPS=build stops here, =test after the tests: the planted
# bugs' check builds and tests one bug at a time.
steps=${QUORVEL_WINDOWS_STEPS:-all}
[[ $steps == build ]] && exit 0

# Windows' own file dialogs, which some tests drive, need a screen.
(
    cd "$build"
    start_xvfb "$build"
    trap 'kill "$xvfb_pid"' EXIT
    ctest --output-on-failure --parallel "${QUORVEL_JOBS:-$(nproc)}" --timeout 300
)
[[ $steps == test ]] && exit 0
bash win/scripts/session-smoke.sh "$build" "$arch"
bash win/scripts/installer-smoke.sh "$build" "$arch" "$build/quorvel-1.0-$flavour-setup.exe"

echo
echo "Windows ($flavour) deliverables in $build:"
for file in quorvel.exe "quorvel-1.0-$flavour.zip" "quorvel-1.0-$flavour-setup.exe"; do
    printf '  %-32s %10s bytes\n' "$file" "$(stat -c %s "$build/$file")"
done
