# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The vertical word pictures BEFORE and AFTER: capitals stacked one under
the other, dark blue on white, 13 x 95 pixels."""

WIDTH = 13
HEIGHT = 95
INK = (47, 47, 144)
PAPER = (255, 255, 255)

# A bold 9 x 12 pixel face with 2-pixel strokes, only the letters needed.
GLYPHS = {
    "A": [
        "...###...",
        "..#####..",
        "..##.##..",
        ".###.###.",
        ".##...##.",
        ".##...##.",
        "###...###",
        "#########",
        "#########",
        "##.....##",
        "##.....##",
        "##.....##",
    ],
    "B": [
        "#######..",
        "########.",
        "##....###",
        "##.....##",
        "##....###",
        "#######..",
        "########.",
        "##....###",
        "##.....##",
        "##....###",
        "########.",
        "#######..",
    ],
    "E": [
        "#########",
        "#########",
        "##.......",
        "##.......",
        "##.......",
        "########.",
        "########.",
        "##.......",
        "##.......",
        "##.......",
        "#########",
        "#########",
    ],
    "F": [
        "#########",
        "#########",
        "##.......",
        "##.......",
        "##.......",
        "########.",
        "########.",
        "##.......",
        "##.......",
        "##.......",
        "##.......",
        "##.......",
    ],
    "O": [
        "..#####..",
        ".#######.",
        "###...###",
        "##.....##",
        "##.....##",
        "##.....##",
        "##.....##",
        "##.....##",
        "##.....##",
        "###...###",
        ".#######.",
        "..#####..",
    ],
    "R": [
        "#######..",
        "########.",
        "##....###",
        "##.....##",
        "##....###",
        "########.",
        "#######..",
        "##..###..",
        "##...###.",
        "##....##.",
        "##....###",
        "##.....##",
    ],
    "T": [
        "#########",
        "#########",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
        "...###...",
    ],
}
GLYPH_WIDTH = 9
GLYPH_HEIGHT = 12


def word_picture(word):
    """Returns the pixels of `word` stacked vertically, the letters spread
    evenly over the height with equal gaps at the ends and between them."""
    pixels = [PAPER] * (WIDTH * HEIGHT)
    free = HEIGHT - GLYPH_HEIGHT * len(word)
    left = (WIDTH - GLYPH_WIDTH) // 2
    for index, letter in enumerate(word):
        # The n letters leave n + 1 gaps (between them and at both ends),
        # which share the free rows as evenly as whole pixels allow.
        top = round(free * (index + 1) / (len(word) + 1)) + GLYPH_HEIGHT * index
        for row, line in enumerate(GLYPHS[letter]):
            for column, mark in enumerate(line):
                if mark == "#":
                    pixels[(top + row) * WIDTH + left + column] = INK
    return pixels
