# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows scripts: writes the build folder's wine-run, the
# command that runs a Windows program of the build under wine in a prefix of
# its own (CTest uses it as the emulator), and makes that prefix.
#
#   make_wine_run FOLDER ARCH PREFIX [--test-fonts]
#                                       writes FOLDER/wine-run for PREFIX
#   make_wine_prefix WINE_RUN           makes (or remakes) the prefix anew, as
#                                       Windows 10
#   start_xvfb FOLDER                   starts a virtual X screen, exports
#                                       DISPLAY and sets xvfb_pid

make_wine_run() {
    local build=$1 arch=$2 prefix=$3 test_fonts=${4:-} loader winearch fonts=
    if [[ $arch == i686 ]]; then
        loader=wine
        winearch=win32
    else
        loader=/usr/lib/wine/wine64
        winearch=win64
    fi
    # Qt's offscreen platform on Windows finds fonts in one folder only; the
    # tests get the fonts a Windows program finds under wine there: wine's
    # own (fonts-wine: MS Sans Serif, Tahoma), Liberation Sans (which wine
    # takes from the Linux system) and the Linux desktop's default face for
    # the characters those lack.
    if [[ $test_fonts == --test-fonts ]]; then
        mkdir -p "$build/test-fonts"
        ln -sf /usr/share/wine/fonts/ms_sans_serif.ttf /usr/share/wine/fonts/tahoma.ttf \
            /usr/share/wine/fonts/tahomabd.ttf \
            /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf \
            /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf \
            /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
            /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$build/test-fonts/"
        fonts="export QT_QPA_FONTDIR=\"\${QT_QPA_FONTDIR:-Z:${build//\//\\}\\test-fonts}\""
    fi
    cat >"$build/wine-run" <<RUN
#!/bin/sh
# Runs a Windows program of this build under wine, in the build's own prefix
# or in QUORVEL_WINE_PREFIX: wine takes its locale (and so the code page)
# from the first program of a prefix, so a test in another locale has a
# prefix of its own.
export WINEPREFIX="\${QUORVEL_WINE_PREFIX:-$prefix}" WINEARCH=$winearch WINEDEBUG=-all
# No menu entries or file types of the Linux desktop made from what a
# program installs, and no offer to install .NET or a browser engine.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
$fonts
# Wine drops the QT_ variables of the environment; WINEQT_X reaches the
# program as QT_X.
for name in \$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE\$name=\$(printenv "\$name")"
done
exec $loader "\$@"
RUN
    chmod +x "$build/wine-run"
}

make_wine_prefix() {
    local wine_run=$1 prefix
    prefix=$(sed -n 's/^export WINEPREFIX="\${QUORVEL_WINE_PREFIX:-\([^}]*\)}".*/\1/p' "$wine_run")
    rm -rf "$prefix"
    "$wine_run" wineboot --init >/dev/null 2>&1
    # The Windows Quorvel runs on (wine's own default here is Windows 7).
    "$wine_run" reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver --wait
    # Wine's own fonts (fonts-wine: MS Sans Serif, Tahoma and the rest), in
    # the prefix's Fonts folder where Windows keeps them and wine looks.
    ln -sf /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
}

start_xvfb() {
    local folder=$1
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$folder/display")
}
