# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening flags Debian builds its own programs with, for the optimised
# builds on Linux: checked buffer functions, stack protection, and a
# relocation table that is read-only once the program has started. The
# sanitizer and fuzz builds do their own checking and leave these out.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QUORVEL_SANITIZE AND NOT QUORVEL_FUZZ)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection
                        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
