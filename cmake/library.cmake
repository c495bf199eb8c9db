# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A static library of the project: its sources, its folder as the include
# folder of everything that links it, what it links, and the warnings.
#
#   quorvel_add_library(name SOURCES file... [LINK [PUBLIC|PRIVATE] target...])
function(quorvel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_LINK)
        target_link_libraries(${name} ${arg_LINK})
    endif()
    quorvel_target_warnings(${name})
endfunction()
