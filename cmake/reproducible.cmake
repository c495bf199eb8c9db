# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same source gives the same bytes, wherever the tree and the build
# folder lie: no path of either goes into the objects, no link time into a
# Windows program, and every date a package carries is the source's own,
# QUORVEL_SOURCE_DATE_EPOCH: SOURCE_DATE_EPOCH when it is set (release.sh
# sets it), else the time of the checked-out commit, else the time stamp
# that an unpacked source archive gave CMakeLists.txt. The resource
# compiler and CPack read SOURCE_DATE_EPOCH from the environment.
add_compile_options("-ffile-prefix-map=${CMAKE_BINARY_DIR}=build"
                    "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND top STREQUAL CMAKE_SOURCE_DIR)
        execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
    else()
        file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
    endif()
endif()
set(QUORVEL_SOURCE_DATE_EPOCH ${epoch} CACHE STRING "The time stamp of the packages' files" FORCE)
