#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes THIRD-PARTY-NOTICES.txt for the Windows program: the notice and
licence of every piece of others' code that the linker put into it.

  third-party-notices.py OUT --title TEXT --map LINKER.map
      --qt-index ATTRIBUTIONS.json --qt-version VERSION
      --mingw-copyright FILE --gcc-copyright FILE
      --source-zip NAME

Which Qt libraries' objects and which runtime libraries the program holds
comes from the linker's map; which third-party code each Qt object holds
from the index written with the Qt build (win/scripts/qt-attributions.py).
The texts of the runtime libraries come from the Debian
copyright files of the packages that installed them. Lines end in CR LF.
"""

import argparse
import json
import re
import textwrap

RULE = "=" * 72


def pulled_members(map_path):
    """The (archive, member) pairs the linker took, from its map."""
    pulled = set()
    member = re.compile(r"^(\S.*?\.a)\(([^()]+)\)")
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("Discarded input sections") or line.startswith("Memory Configuration"):
                break
            found = member.match(line)
            if found:
                pulled.add((found.group(1), found.group(2)))
    return pulled


def deb822_paragraphs(path):
    """The paragraphs of a Debian copyright file, as lists of (field, text)."""
    paragraphs, fields = [], []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f.read().splitlines():
            if not line.strip():
                if fields:
                    paragraphs.append(fields)
                fields = []
            elif line[0] in " \t" and fields:
                key, value = fields[-1]
                fields[-1] = (key, value + "\n" + line)
            elif ":" in line:
                key, value = line.split(":", 1)
                fields.append((key.strip().lower(), value.strip()))
    if fields:
        paragraphs.append(fields)
    return paragraphs


def continuation_text(value):
    """A DEP-5 field's continuation lines as plain text (" ." is a blank line)."""
    lines = value.split("\n")[1:]
    text = [("" if line.strip() == "." else line[1:] if line.startswith(" ") else line)
            for line in lines]
    return "\n".join(text).strip("\n")


def debian_only(text):
    """A licence text without the lines that point into a Debian system."""
    kept = []
    for paragraph in text.split("\n\n"):
        if "/usr/share/common-licenses" not in paragraph and "On Debian" not in paragraph:
            kept.append(paragraph)
    return "\n\n".join(kept)


def dep5_sections(path, wanted):
    """The Files paragraphs of a DEP-5 file for which wanted(patterns) holds,
    each as (copyright, licence name, licence text); a licence given by name
    only takes its text from the file's stand-alone License paragraph."""
    paragraphs = [dict(p) for p in deb822_paragraphs(path)]
    standalone = {
        p["license"].split("\n")[0].strip(): continuation_text(p["license"])
        for p in paragraphs if "license" in p and "files" not in p
    }
    sections = []
    for p in paragraphs:
        if "files" not in p or not wanted(p["files"].split()):
            continue
        name = p["license"].split("\n")[0].strip()
        text = continuation_text(p["license"]) or "\n\n".join(
            standalone.get(part.strip(), "") for part in re.split(r" and | or ", name))
        copyright_lines = [p["copyright"].split("\n")[0]] + [
            line.strip() for line in p["copyright"].split("\n")[1:]]
        sections.append(("\n           ".join(l for l in copyright_lines if l), name,
                         debian_only(text)))
    return sections


def text_between(path, first, last):
    """The lines of a file from the one starting with FIRST to the one
    ending with LAST, both included."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(first))
    end = next(i for i in range(start, len(lines)) if lines[i].rstrip().endswith(last))
    return "\n".join(lines[start:end + 1])


class Notices:
    def __init__(self):
        self.parts = []

    def section(self, title, body):
        self.parts.append(f"{RULE}\n{title}\n{RULE}\n\n{body.strip()}\n")

    def text(self):
        return "\n".join(self.parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    for option in ("title", "map", "qt-index", "qt-version", "mingw-copyright",
                   "gcc-copyright", "source-zip"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()

    pulled = pulled_members(args.map)
    archives = {archive.rsplit("/", 1)[-1] for archive, _ in pulled}
    with open(args.qt_index, encoding="utf-8") as f:
        index = json.load(f)
    qt_ids = set()
    for archive, member in pulled:
        for library, members in index["libraries"].items():
            if archive.endswith("/" + library):
                qt_ids.update(members.get(member, []))

    notices = Notices()
    intro = textwrap.fill(
        "quorvel.exe is Quorvel, free software under the GNU General Public "
        "License, version 3 or later (COPYING.txt). Linked into it are the "
        "works of others listed below, each under its own licence, whose "
        "notices follow. The source of Quorvel and of Qt as built for "
        f"quorvel.exe is in {args.source_zip}, published beside this program.", 72)
    header = f"{args.title}\n\n{intro}\n"

    notices.section(
        f"Qt {args.qt_version} (Qt Core, Qt GUI, Qt Widgets and the Windows platform plugin)",
        "Copyright (C) The Qt Company Ltd. and other contributors.\n\n"
        "Qt is used under the GNU General Public License, version 3\n"
        "(COPYING.txt).")
    # A licence text shared by several parts is given once, with the first.
    given = {}
    for record in sorted((index["attributions"][i] for i in qt_ids),
                         key=lambda r: (r.get("name", "").lower(), r["id"])):
        lines = [f"Part of Qt. Licence: {record.get('license', record.get('licenseid', ''))}"]
        if record.get("version"):
            lines.append(f"Version: {record['version']}")
        if record.get("homepage"):
            lines.append(f"Home page: {record['homepage']}")
        title = record.get("name", record["id"])
        body = "\n".join(lines) + "\n\n" + record.get("copyright", "").strip()
        for licence in record["licence_texts"]:
            licence = licence.strip()
            if licence in given:
                body += f"\n\nThe licence's text is given above, under {given[licence]}."
            else:
                given[licence] = title
                body += "\n\n" + licence
        notices.section(title, body)

    def dep5_body(sections):
        return "\n\n".join(
            f"Copyright: {c}\nLicence: {n}" + (f"\n\n{t}" if t else "") for c, n, t in sections)

    if archives & {"libmingw32.a", "libmingwex.a", "libmsvcrt.a", "libmsvcrt-os.a"}:
        runtime = dep5_sections(args.mingw_copyright, lambda files: any(
            f == "*" or f.startswith("mingw-w64-crt/") for f in files))
        notices.section("MinGW-w64 runtime", dep5_body(runtime))
    # winpthreads comes as libpthread.a too, its members named for it.
    if "libwinpthread.a" in archives or any(m.startswith("libwinpthread") for _, m in pulled):
        threads = dep5_sections(args.mingw_copyright, lambda files: any(
            f.startswith("mingw-w64-libraries/winpthreads/") and "/tests" not in f for f in files))
        notices.section("MinGW-w64 winpthreads", dep5_body(threads))
    if archives & {"libgcc.a", "libgcc_eh.a", "libstdc++.a"}:
        gcc = text_between(args.gcc_copyright, "GCC is Copyright", "for more details.")
        exception = text_between(args.gcc_copyright, "GCC RUNTIME LIBRARY EXCEPTION",
                                 "requirements of the license of GCC.")
        notices.section(
            "GCC runtime libraries (libgcc, libstdc++)",
            gcc + "\n\nThe runtime libraries are licensed under the GNU General Public "
            "License\n(version 3 or later, COPYING.txt) with version 3.1 of the GCC Runtime\n"
            "Library Exception:\n\n" + exception)
    text = header + "\n" + notices.text()
    with open(args.out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
