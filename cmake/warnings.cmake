# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The warnings every target of the project is built with: the usual set and
# a stricter one for what slips past it (a name that hides another, a
# narrowing or sign-changing conversion, a C cast, an overload that hides a
# virtual, a null pointer followed). QUORVEL_WERROR turns them into errors,
# so that CI fails on a new warning.
option(QUORVEL_WERROR "Treat compiler warnings as errors" OFF)

function(quorvel_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast
                                             -Woverloaded-virtual -Wnull-dereference)
    if(QUORVEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
