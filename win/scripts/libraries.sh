#!/usr/bin/env bash
# Builds a library Quorvel's Windows build needs, for Windows, and installs
# it into PREFIX; does nothing when PREFIX already holds a finished build.
#
#   win/scripts/libraries.sh qt ARCH PREFIX          Qt's base modules
#   win/scripts/libraries.sh googletest ARCH PREFIX  GoogleTest
#
# ARCH is i686 or x86_64. Qt comes from Debian's own qt6-base source package,
# the same version as the host's Qt tools, static; GoogleTest from Debian's
# googletest source in /usr/src/googletest.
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

case $library in
qt)
    # A private apt configuration that knows the bookworm sources, so that
    # the machine's own sources list is left as it is.
    mkdir -p "$work/apt/lists/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "http://deb.debian.org/debian bookworm main" >"$work/apt/sources.list"
    apt_private=(
        -o Dir::Etc::SourceList="$work/apt/sources.list"
        -o Dir::Etc::SourceParts=-
        -o Dir::State::Lists="$work/apt/lists"
    )
    apt-get "${apt_private[@]}" update
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    (cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null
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
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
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

cmake --build "$work/build" --parallel "$(nproc)"
rm -rf "$prefix"
cmake --install "$work/build"
touch "$prefix/.complete"
