# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the installed desktop entry, AppStream metainfo, executable and
# icons in PREFIX refer to each other under the one application id APP_ID.
set(entry "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
foreach(required "${entry}" "${metainfo}")
    if(NOT EXISTS "${required}")
        message(FATAL_ERROR "not installed: ${required}")
    endif()
endforeach()

function(entry_value key out)
    file(STRINGS "${entry}" lines REGEX "^${key}=")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${entry}: expected one ${key}= line, found ${count}")
    endif()
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

entry_value(Exec exec)
string(REGEX REPLACE " .*" "" program "${exec}")
if(NOT EXISTS "${PREFIX}/${BINDIR}/${program}")
    message(FATAL_ERROR "Exec=${exec} names no installed program in ${PREFIX}/${BINDIR}")
endif()

entry_value(Icon icon)
foreach(size 16 32 48)
    set(png "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${icon}.png")
    if(NOT EXISTS "${png}")
        message(FATAL_ERROR "Icon=${icon} has no ${size}x${size} icon: ${png}")
    endif()
endforeach()

set(svg "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg")
if(NOT EXISTS "${svg}")
    message(FATAL_ERROR "Icon=${icon} has no scalable icon: ${svg}")
endif()

# The windows' WM_CLASS is checked against it under a real X server
# (scripts/window-managers.sh).
entry_value(StartupWMClass window_class)
if(NOT window_class STREQUAL "Quorvel")
    message(FATAL_ERROR "StartupWMClass=${window_class}, expected Quorvel")
endif()

entry_value(Terminal terminal)
if(NOT terminal STREQUAL "false")
    message(FATAL_ERROR "Terminal=${terminal}, expected false")
endif()

file(READ "${metainfo}" component)
if(NOT component MATCHES "<id>${APP_ID}</id>")
    message(FATAL_ERROR "${metainfo} does not carry the id ${APP_ID}")
endif()
if(NOT component MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    message(FATAL_ERROR "${metainfo} does not launch ${APP_ID}.desktop")
endif()
if(NOT component MATCHES "<binary>${program}</binary>")
    message(FATAL_ERROR "${metainfo} does not provide the binary ${program}")
endif()
