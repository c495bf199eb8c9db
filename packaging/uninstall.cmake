# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Removes what `cmake --install` put in place, as listed in the build
# folder's install_manifest.txt: cmake --build build --target uninstall.
# Folders are left, since others' files may share them.
set(manifest ${build_folder}/install_manifest.txt)
if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "${manifest} is missing: nothing was installed from this build folder")
endif()
file(STRINGS ${manifest} installed)
foreach(file IN LISTS installed)
    if(IS_SYMLINK "$ENV{DESTDIR}${file}" OR EXISTS "$ENV{DESTDIR}${file}")
        message(STATUS "Removing $ENV{DESTDIR}${file}")
        file(REMOVE "$ENV{DESTDIR}${file}")
    else()
        message(STATUS "Already gone: $ENV{DESTDIR}${file}")
    endif()
endforeach()
