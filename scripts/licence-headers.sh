#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every file of the tree that has no licence header yet the project's
# two SPDX lines (the template .reuse/templates/quorvel.jinja2), in the
# file's own comment syntax; `reuse lint` then checks the whole tree.
# Pictures, samples and formats without comments are in .reuse/dep5.
#
#   bash scripts/licence-headers.sh
set -euo pipefail
# The lines below name licences for other files, not for this one.
# REUSE-IgnoreStart

cd "$(dirname "$0")/.."
bash scripts/install-packages.sh reuse
args=(--template=quorvel --copyright="The Quorvel developers" --year=2026 --skip-existing)
gpl=("${args[@]}" --license=GPL-3.0-or-later)
# Files reuse knows by their names.
mapfile -t known < <(git ls-files | grep -E '\.(cpp|h|cmake|sh|py|md)$|CMakeLists.txt$|^\.gitignore$')
reuse annotate "${gpl[@]}" "${known[@]}"
# Files whose comment style reuse can't tell from the name.
reuse annotate "${gpl[@]}" --style=python .clang-format .ci/run .ci/package-smoke \
    scripts/valgrind.supp packaging/quorvel.desktop.in win/packaging/installer.nsi.in
reuse annotate "${gpl[@]}" --style=c win/packaging/quorvel.rc.in
# A header that follows a shebang follows it directly.
for file in $(git ls-files); do
    if [[ $(head -c 2 "$file" | tr -d '\0') == '#!' && -z $(sed -n 2p "$file") ]] &&
        sed -n 3p "$file" | grep -q '^# SPDX-FileCopyrightText'; then
        sed -i 2d "$file"
    fi
done
# Formats reuse would break: a comment after the XML declaration, and the
# manual page's own comments after its title line.
for file in packaging/quorvel.metainfo.xml.in win/packaging/quorvel.manifest; do
    licence=GPL-3.0-or-later
    [[ $file == *metainfo* ]] && licence=CC0-1.0
    grep -q SPDX-License-Identifier "$file" ||
        sed -i "1a <!-- SPDX-FileCopyrightText: 2026 The Quorvel developers -->\n<!-- SPDX-License-Identifier: $licence -->" "$file"
done
grep -q SPDX-License-Identifier packaging/quorvel.1 ||
    sed -i '1a .\\" SPDX-FileCopyrightText: 2026 The Quorvel developers\n.\\" SPDX-License-Identifier: GPL-3.0-or-later' packaging/quorvel.1
# REUSE-IgnoreEnd
