# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of planted bugs, for scripts/planted-bugs.sh.

    planted_bugs.py check TABLE ROOT    every row's text stands once in its file;
                                        prints LINE, WHERE, AREA, FILE, SEEN per row
    planted_bugs.py plant TABLE LINE ROOT   plants the bug of that row in ROOT

A row is six fields separated by TABs: where it is tested (linux, or wine
for the Windows build), the area, the file, the exact text, its replacement
and what a user would see. In the text and its replacement ⏎ stands for a
line end and ⇥ for a TAB; every other character, backslashes included,
stands for itself. Lines starting with # and empty lines are not rows.
"""

import os
import sys

WHERE = ('linux', 'wine')
LINE_END = '\u23ce'  # ⏎
TAB = '\u21e5'  # ⇥


def unescape(field):
    return field.replace(LINE_END, '\n').replace(TAB, '\t')


def rows(table):
    with open(table, encoding='utf-8') as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip('\n')
            if line.strip() and not line.startswith('#'):
                yield number, line.split('\t')


def check(table, root):
    failed = False
    for number, fields in rows(table):
        where = f'{table}:{number}'
        if len(fields) != 6:
            print(f'{where}: {len(fields)} fields, not 6', file=sys.stderr)
            failed = True
            continue
        place, area, path, text, replacement, seen = fields
        if place not in WHERE:
            print(f"{where}: '{place}' is neither of {WHERE}", file=sys.stderr)
            failed = True
            continue
        try:
            with open(os.path.join(root, path), encoding='utf-8') as source:
                count = source.read().count(unescape(text))
        except OSError as error:
            print(f'{where}: {error}', file=sys.stderr)
            failed = True
            continue
        if count != 1:
            print(f'{where}: the text of the {area} bug "{seen}" stands {count} times '
                  f'in {path}, not once', file=sys.stderr)
            failed = True
        elif unescape(text) == unescape(replacement):
            print(f'{where}: the replacement of the {area} bug "{seen}" changes nothing',
                  file=sys.stderr)
            failed = True
        else:
            print('\t'.join((str(number), place, area, path, seen)))
    return 1 if failed else 0


def plant(table, wanted, root):
    for number, fields in rows(table):
        if number == wanted:
            _, _, path, text, replacement, _ = fields
            name = os.path.join(root, path)
            with open(name, encoding='utf-8') as source:
                code = source.read()
            with open(name, 'w', encoding='utf-8') as source:
                source.write(code.replace(unescape(text), unescape(replacement), 1))
            return 0
    print(f'{table}: no row at line {wanted}', file=sys.stderr)
    return 1


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'check':
        sys.exit(check(sys.argv[2], sys.argv[3]))
    if len(sys.argv) == 5 and sys.argv[1] == 'plant':
        sys.exit(plant(sys.argv[2], int(sys.argv[3]), sys.argv[4]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
