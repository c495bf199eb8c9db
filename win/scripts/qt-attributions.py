#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices of the third-party code a static Qt build holds.

  qt-attributions.py index SOURCE BUILD OUT.json

After a build of qtbase with Ninja: reads every qt_attribution.json of the
SOURCE tree and the dependencies Ninja recorded for each object file of
BUILD, and writes which attributions the objects of each static library
use, with the attributions' texts, so that a program linked with the
installed libraries can name exactly what it carries (see notices.py).
"""

import functools
import json
import os
import re
import subprocess
import sys


def read_attribution_file(path):
    """The entries of one qt_attribution.json. The files are not strict
    JSON: strings run over line ends and some keys come twice (the last
    one holds, as for Qt's own scanner)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    data = json.loads(text, strict=False)
    return data if isinstance(data, list) else [data]


HEADERS = (".h", ".hh", ".hpp", ".hxx")


def attribution_paths(folder, entry):
    """The source paths an entry covers, and whether headers count: its
    Files or its Path, headers too; or else the code (not the headers) of
    the whole folder of its qt_attribution.json, as a folder's headers are
    also found by other code looking for its own (a config.h)."""
    if "Files" in entry:
        names = entry["Files"].split()
    elif "Path" in entry:
        names = [entry["Path"]]
    else:
        return [folder], False
    return [os.path.normpath(os.path.join(folder, name)) for name in names], True


def licence_texts(folder, entry):
    """The texts of an entry's licence files, and of the files these point
    to in their own folder (FreeType's LICENSE.txt names `docs/FTL.TXT`)."""
    names = entry.get("LicenseFile", "")
    names = names if isinstance(names, list) else names.split()
    texts = []
    for name in names:
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8", errors="replace") as f:
            texts.append(f.read())
        for named in re.findall(r"`([\w./-]+\.txt)`", texts[-1], re.IGNORECASE):
            other = os.path.join(os.path.dirname(path), named)
            if os.path.isfile(other):
                with open(other, encoding="utf-8", errors="replace") as f:
                    texts.append(f.read())
    return texts


def read_attributions(source):
    """Every attribution entry of the source tree, as (paths, headers, record)."""
    found = []
    for folder, subfolders, files in os.walk(source):
        subfolders.sort()
        if "qt_attribution.json" not in files:
            continue
        relative = os.path.relpath(folder, source)
        for entry in read_attribution_file(os.path.join(folder, "qt_attribution.json")):
            record = {
                key.lower(): entry[key]
                for key in ("Name", "Version", "Homepage", "License", "LicenseId", "Copyright")
                if key in entry
            }
            record["id"] = entry["Id"]
            record["licence_texts"] = licence_texts(folder, entry)
            paths, headers = attribution_paths(relative, entry)
            found.append((paths, headers, record))
    return found


def ninja(build, *arguments):
    return subprocess.run(
        ["ninja", "-C", build, "-t", *arguments],
        check=True, capture_output=True, text=True,
    ).stdout


def object_dependencies(build):
    """Each object file's recorded inputs (its source and every header)."""
    dependencies = {}
    current = None
    for line in ninja(build, "deps").splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(": #deps")[0]
            dependencies[current] = []
        elif current is not None:
            dependencies[current].append(line.strip())
    return dependencies


def library_objects(build, library):
    """The object files the build archived into LIBRARY."""
    objects = []
    inputs = False
    for line in ninja(build, "query", library).splitlines():
        if line.startswith("  input:"):
            inputs = True
        elif line.startswith("  outputs:"):
            inputs = False
        elif inputs and line.startswith("    ") and not line.startswith("    |"):
            objects.append(line.strip())
    return objects


def main():
    if len(sys.argv) != 5 or sys.argv[1] != "index":
        sys.exit("usage: qt-attributions.py index SOURCE BUILD OUT.json")
    source, build, out = (os.path.realpath(p) for p in sys.argv[2:])
    attributions = read_attributions(source)

    @functools.lru_cache(maxsize=None)
    def covering(dependency):
        path = os.path.realpath(os.path.join(build, dependency))
        if not path.startswith(source + os.sep):
            return ()
        relative = os.path.relpath(path, source)
        header = relative.endswith(HEADERS)
        return tuple(
            record["id"] for paths, headers, record in attributions
            if (headers or not header)
            and any(relative == p or relative.startswith(p + os.sep) for p in paths)
        )

    dependencies = object_dependencies(build)
    libraries = {}
    # The libraries as they are installed: lib/ and plugins/.
    for folder, subfolders, files in sorted(
            step for top in ("lib", "plugins") for step in os.walk(os.path.join(build, top))):
        for name in sorted(files):
            if not name.endswith(".a"):
                continue
            library = os.path.relpath(os.path.join(folder, name), build)
            members = {}
            for obj in library_objects(build, library):
                ids = sorted({i for d in dependencies.get(obj, []) for i in covering(d)})
                if ids:
                    member = os.path.basename(obj)
                    members[member] = sorted(set(members.get(member, [])) | set(ids))
            if members:
                libraries[library] = members
    used = {i for members in libraries.values() for ids in members.values() for i in ids}
    index = {
        "attributions": {r["id"]: r for _, _, r in attributions if r["id"] in used},
        "libraries": libraries,
    }
    with open(out, "w", encoding="utf-8") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
