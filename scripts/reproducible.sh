#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that a release comes out the same, byte for byte, whoever builds
# it where: builds the Debian package and the 32-bit Windows zip and
# installer with release.sh twice, from two clones of the commit in
# folders of other names and depths, under other umasks, one after the
# other, and compares the two dist/ folders. diffoscope shows what differs.
#
#   bash scripts/reproducible.sh [PART...]   (default: deb win32)
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
parts=("$@")
if ((${#parts[@]} == 0)); then
    parts=(deb win32)
fi
bash scripts/install-packages.sh diffoscope-minimal

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
first=$work/a
second=$work/second-build/of/quorvel
# Each clone takes the files' modes from the umask it is made under.
(umask 022 && git clone --quiet --no-local "$root" "$first")
(umask 077 && git clone --quiet --no-local "$root" "$second")

(cd "$first" && umask 022 && bash scripts/release.sh "${parts[@]}")
(cd "$second" && umask 077 && bash scripts/release.sh "${parts[@]}")

echo
if diff -r "$first/dist" "$second/dist" >/dev/null; then
    echo "reproducible: the two builds are the same:"
    cat "$first/dist/SHA256SUMS"
    exit 0
fi
echo "reproducible: FAILED: the two builds differ" >&2
for file in "$first/dist"/*; do
    name=$(basename "$file")
    if ! cmp -s "$file" "$second/dist/$name"; then
        diffoscope --max-report-size 200000 "$file" "$second/dist/$name" >&2 || true
    fi
done
exit 1
