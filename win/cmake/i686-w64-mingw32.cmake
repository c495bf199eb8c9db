# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# 32-bit Windows (runs on 32- and 64-bit Windows 10 and later, as Qt 6 does).
set(QUORVEL_MINGW_TRIPLE i686-w64-mingw32)
set(QUORVEL_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
