# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# 32-bit Windows (runs on every Windows that Qt 6 supports).
set(QUORVEL_MINGW_TRIPLE i686-w64-mingw32)
set(QUORVEL_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
