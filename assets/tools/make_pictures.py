#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the program's pictures: the XPM files embedded in the program and
the PNG and SVG icons installed for the desktop and the Windows program icon.
Run it after changing a drawing and
commit what it writes; the build only reads its output.

Needs Python 3 and ImageMagick's `convert` (for the banner's letters).
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from banner import banner, WIDTH as BANNER_WIDTH, HEIGHT as BANNER_HEIGHT  # noqa: E402
from image_files import ico_bytes, png_bytes, xpm_text  # noqa: E402
from match_icon import match_icon, small_match_icon  # noqa: E402
from match_svg import match_svg  # noqa: E402
from resample import enlarge  # noqa: E402
from word_pictures import word_picture, WIDTH as WORD_WIDTH, HEIGHT as WORD_HEIGHT  # noqa: E402

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ASSETS, "pictures")
ICONS = os.path.join(os.path.dirname(ASSETS), "packaging", "icons")
WINDOWS_ICON = os.path.join(os.path.dirname(ASSETS), "packaging", "windows", "quorvel.ico")


def write(path, content):
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(path, mode) as f:
        f.write(content)
    print("wrote", os.path.relpath(path, os.path.dirname(ASSETS)))


def main():
    write(os.path.join(PICTURES, "banner.xpm"),
          xpm_text("banner_xpm", BANNER_WIDTH, BANNER_HEIGHT, banner()))
    for word in ("BEFORE", "AFTER"):
        write(os.path.join(PICTURES, word.lower() + ".xpm"),
              xpm_text(word.lower() + "_xpm", WORD_WIDTH, WORD_HEIGHT, word_picture(word)))
    icons = []
    for size in (16, 32):
        icon = small_match_icon() if size == 16 else match_icon(size)
        write(os.path.join(PICTURES, f"icon-{size}.xpm"),
              xpm_text(f"icon_{size}_xpm", size, size, icon))
        write(os.path.join(ICONS, f"quorvel-{size}.png"), png_bytes(size, size, icon))
        icons.append((size, icon))
        if size == 32:
            write(os.path.join(ICONS, "quorvel-48.png"), png_bytes(48, 48, enlarge(icon, 32, 48)))
            icons.append((48, enlarge(icon, 32, 48)))
    write(os.path.join(ICONS, "quorvel.svg"), match_svg())
    write(WINDOWS_ICON, ico_bytes(icons))


if __name__ == "__main__":
    main()
