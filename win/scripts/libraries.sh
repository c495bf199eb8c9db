#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a library Quorvel's Windows build needs, for Windows, and installs
# it into PREFIX; does nothing when PREFIX already holds a finished build.
#
#   win/scripts/libraries.sh qt ARCH PREFIX          Qt's base modules
#   win/scripts/libraries.sh googletest ARCH PREFIX  GoogleTest
#
# ARCH is i686 or x86_64. Qt comes from Debian's own qt6-base source package,
# the same version as the host's Qt tools, static; GoogleTest from Debian's
# googletest source in /usr/src/googletest. Beside the built Qt, PREFIX keeps
# in source/ the source package it was built from (the corresponding source
# of every program linked with it) and in attributions.json the notices of
# the third-party code each of its object files holds.
set -euo pipefail

library=$1
arch=$2
prefix=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

if [[ -f $prefix/.complete ]]; then
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-$library-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT
toolchain=$root/win/cmake/$arch-w64-mingw32.cmake

# The machine's own package sources as source-package sources, in a private
# apt configuration in FOLDER, so that the machine's own lists stay as they
# are: each deb entry of /etc/apt/sources.list and /etc/apt/sources.list.d/
# (one-line or deb822 form) as a deb-src entry of the same archive, suites,
# components and keys.
source_lists() {
    local folder=$1 list
    mkdir -p "$folder/sources.list.d" "$folder/lists/partial"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $list ]] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list"
    done >"$folder/sources.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] || continue
        awk '
            function flush() {
                if (paragraph != "" && binary && enabled) print paragraph "\n"
                paragraph = ""; binary = 0; enabled = 1
            }
            BEGIN { enabled = 1 }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            tolower($1) == "types:" {
                for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1
                $0 = "Types: deb-src"
            }
            tolower($1) == "enabled:" && tolower($2) == "no" { enabled = 0 }
            { paragraph = paragraph (paragraph == "" ? "" : "\n") $0 }
            END { flush() }
        ' "$list"
    done >"$folder/sources.list.d/machine.sources"
}

case $library in
qt)
    source_lists "$work/apt"
    apt_private=(
        -o Dir::Etc::SourceList="$work/apt/sources.list"
        -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
        -o Dir::State::Lists="$work/apt/lists"
    )
    apt-get "${apt_private[@]}" update
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    mkdir -p "$work/package"
    (cd "$work/package" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
    dpkg-source --no-check -x "$work"/package/qt6-base_*.dsc "$work/src" >/dev/null
    # The same bytes from every build: the time stamps Qt's resource compiler
    # writes come from the source package's own date, and no path of the
    # temporary folders is written into the libraries.
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    export CFLAGS="-ffile-prefix-map=$work/src=/usr/src/qt6-base -ffile-prefix-map=$work/build=/usr/src/qt6-base/build"
    export CXXFLAGS=$CFLAGS
    # Qt writes its installation folder into QtCore; it is built for a fixed
    # one and installed into PREFIX, so that the libraries don't name the
    # cache of whoever built them.
    configured_prefix=/usr/src/qt6-base/install
    host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
    # The source has no 3rdparty/wintab, so tablet events stay off; OpenGL
    # stays on because the Windows platform plugin does not build without it
    # (it is loaded at run time and needs nothing installed).
    #
    # Qt is optimised for size, and what the program and its tests never use
    # is left out, so that quorvel.exe carries only what it runs: the widgets
    # other than its labels, boxes, buttons, progress bar, message box and
    # (for the tests) Qt's own file dialog; style sheets; documents in
    # Markdown, ODF and PDF; the MIME database; JPEG, GIF and ICO images;
    # processes, shared memory, the command line parser and calendars other
    # than the Gregorian one.
    switched_off=(
        sql network dbus printsupport concurrent xml tabletevent
        calendarwidget colordialog columnview commandlinkbutton completer datawidgetmapper
        datetimeedit dial dockwidget errormessage fontcombobox fontdialog graphicseffect
        graphicsview keysequenceedit lcdnumber listwidget mdiarea
        progressdialog scroller splashscreen syntaxhighlighter tablewidget textbrowser
        toolbox treewidget undoview wizard gestures whatsthis style_stylesheet cssparser
        textmarkdownreader textmarkdownwriter textodfwriter pdf movie gif ico jpeg
        imageformat_ppm imageformat_xbm sessionmanager systemtrayicon undocommand undostack
        undogroup desktopservices
        mimetype commandlineparser sharedmemory systemsemaphore process hijricalendar
        jalalicalendar islamiccivilcalendar sha3_fast
    )
    feature_options=()
    for feature in "${switched_off[@]}"; do
        feature_options+=("-DFEATURE_$feature=OFF")
    done
    # 32-bit Windows unwinds C++ exceptions with tables that GCC also writes
    # for code built without exceptions, as most of Qt is; no exception can
    # pass through that code, so its tables are left out. (64-bit Windows
    # needs its unwind tables for every function.)
    if [[ $arch == i686 ]]; then
        feature_options+=(-DCMAKE_C_FLAGS=-fno-asynchronous-unwind-tables
            -DCMAKE_CXX_FLAGS=-fno-asynchronous-unwind-tables)
    fi
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$configured_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_optimize_size=ON \
        "${feature_options[@]}"
    ;;
googletest)
    cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_GMOCK=OFF
    ;;
*)
    echo "usage: win/scripts/libraries.sh qt|googletest ARCH PREFIX" >&2
    exit 2
    ;;
esac

cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf "$prefix"
cmake --install "$work/build" --prefix "$prefix"
if [[ $library == qt ]]; then
    mkdir -p "$prefix/source"
    cp "$work"/package/qt6-base_* "$prefix/source/"
    python3 "$root/win/scripts/qt-attributions.py" index "$work/src" "$work/build" \
        "$prefix/attributions.json"
fi
touch "$prefix/.complete"
