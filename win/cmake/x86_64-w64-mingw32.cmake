# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# 64-bit Windows.
set(QUORVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(QUORVEL_MINGW_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
