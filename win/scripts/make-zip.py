#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a zip of folders and files that has the same bytes every time.

  make-zip.py OUT.zip BASE PATH...

Each PATH (a file or a folder, taken whole) relative to BASE goes into the
zip under that relative name. Members are sorted by name, every one dated
SOURCE_DATE_EPOCH (UTC; the zip format's dates start in 1980), with the
modes 644 or 755 whatever the umask, and no owner or other extra fields.
"""

import os
import sys
import time
import zipfile


def members(base, paths):
    found = []
    for path in paths:
        full = os.path.join(base, path)
        if os.path.isdir(full):
            found.append(path.rstrip("/") + "/")
            for folder, subfolders, files in os.walk(full):
                for name in subfolders:
                    found.append(os.path.relpath(os.path.join(folder, name), base) + "/")
                for name in files:
                    found.append(os.path.relpath(os.path.join(folder, name), base))
        else:
            found.append(path)
    return sorted(set(found))


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: make-zip.py OUT.zip BASE PATH...")
    out, base, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    date = time.gmtime(max(epoch, 315532800))[:6]
    partial = out + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in members(base, paths):
            full = os.path.join(base, name)
            info = zipfile.ZipInfo(name, date_time=date)
            info.create_system = 3
            if name.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
                continue
            mode = 0o755 if os.access(full, os.X_OK) else 0o644
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(full, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)
    os.replace(partial, out)


if __name__ == "__main__":
    main()
