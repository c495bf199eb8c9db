# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the Windows scripts from the top of the tree: what building
# Quorvel for Windows needs, for one architecture.
#
#   windows_toolchain ARCH [PACKAGE...]
#
# installs the cross compiler, NSIS and the rest of the build's Debian
# packages (and the PACKAGEs named), builds Qt for ARCH (i686 or x86_64)
# once into ~/.cache/quorvel/, and sets
#   flavour        win32 or win64, as the deliverables are named
#   qt             the Qt build's folder (the prefix qt-cmake is in)
#   cache          the cache folder
#   configuration  the hash that names the cached builds' configuration
windows_toolchain() {
    local arch=$1 compiler_package qt_version
    shift
    case $arch in
    i686)
        compiler_package=g++-mingw-w64-i686-posix
        flavour=win32
        ;;
    x86_64)
        compiler_package=g++-mingw-w64-x86-64-posix
        flavour=win64
        ;;
    *)
        echo "unknown Windows architecture '$arch': i686 or x86_64" >&2
        return 2
        ;;
    esac
    bash scripts/install-packages.sh --build ninja-build qt6-base-dev-tools dpkg-dev \
        xz-utils perl python3 "$compiler_package" nsis "$@"

    cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[+~-].*//')
    # A build's folder names what it was built from: the library's version and a
    # hash of the script and toolchain files that configure it, so that a changed
    # configuration builds anew beside the old one instead of using it.
    configuration=$(cat win/scripts/libraries.sh win/scripts/qt-attributions.py win/cmake/*.cmake |
        sha256sum | cut -c1-12)
    qt=$cache/qt-$qt_version-$arch-$configuration
    bash win/scripts/libraries.sh qt "$arch" "$qt"
}
