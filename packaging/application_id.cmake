# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The reverse-DNS id that names the desktop entry, the AppStream component and
# the icon files. Included by the packaging and by the installation tests.
set(QUORVEL_APP_ID io.github.quorvel.Quorvel)
