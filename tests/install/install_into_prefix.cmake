# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build tree BUILD_DIR into the empty scratch prefix PREFIX and
# checks that every installed file went below PREFIX (no absolute destinations).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${result})")
endif()

file(STRINGS "${BUILD_DIR}/install_manifest.txt" installed_files)
if(NOT installed_files)
    message(FATAL_ERROR "nothing was installed")
endif()
foreach(installed IN LISTS installed_files)
    string(FIND "${installed}" "${PREFIX}/" position)
    if(NOT position EQUAL 0)
        message(FATAL_ERROR "installed outside the prefix: ${installed}")
    endif()
endforeach()
