# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program icon: a lit match with a yellow and red flame and grey smoke.

The 32 x 32 picture is drawn from a few shapes, each pixel taking the colour
of the topmost shape that covers its centre. At 16 x 16 those shapes lose
their form, so that size is drawn by hand, pixel by pixel. Every colour comes
from a palette of 13, and the rest is transparent, so each size uses at most
16 colours.
"""

import math

PALETTE = {
    "outline": (64, 28, 12),
    "wood_light": (240, 206, 146),
    "wood": (212, 164, 96),
    "wood_dark": (158, 108, 56),
    "head": (150, 24, 24),
    "head_light": (206, 58, 44),
    "flame_red": (222, 34, 18),
    "flame_orange": (250, 128, 20),
    "flame_yellow": (255, 218, 40),
    "flame_core": (255, 250, 196),
    "smoke_light": (184, 184, 184),
    "smoke": (140, 140, 140),
    "smoke_dark": (100, 100, 100),
}



# The shapes on the 32-unit grid, shared with the scalable icon (match_svg.py).
# The stick runs from the lower left (x, y) up to the head (x, y).
STICK = (5.5, 30.5, 16.5, 22.0)
STICK_HALF_WIDTH = 1.7
OUTLINE = 0.9
HEAD_CENTRE = (17.8, 21.0)
HEAD_RADIUS = 3.0
FLAMES = [  # outside in: (colour, base x, base y, radius, tip x, tip y)
    ("flame_red", 19.6, 16.6, 5.4, 21.4, 5.8),
    ("flame_orange", 19.7, 17.2, 4.0, 21.2, 8.8),
    ("flame_yellow", 19.8, 17.8, 2.7, 21.0, 11.6),
    ("flame_core", 19.9, 18.3, 1.3, 20.7, 14.2),
]

def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _side(px, py, ax, ay, bx, by):
    """Signed distance of p from the line a-b (positive to the right of a->b)."""
    dx, dy = bx - ax, by - ay
    return ((px - ax) * dy - (py - ay) * dx) / math.hypot(dx, dy)


def _in_flame(px, py, base_x, base_y, radius, tip_x, tip_y):
    """A teardrop: a round base of `radius` at (base_x, base_y) drawn out to a
    point at (tip_x, tip_y)."""
    if math.hypot(px - base_x, py - base_y) <= radius:
        return True
    # Above the base the half-width narrows from `radius` to 0 at the tip.
    length = math.hypot(tip_x - base_x, tip_y - base_y)
    ux, uy = (tip_x - base_x) / length, (tip_y - base_y) / length
    along = (px - base_x) * ux + (py - base_y) * uy
    across = abs((px - base_x) * -uy + (py - base_y) * ux)
    if along < 0 or along > length:
        return False
    return across <= radius * (1.0 - along / length) ** 0.75


SMOKE_STEPS = 80


def smoke_half_width(t):
    """Half the width of the wisp at t (0 at the flame, 1 at its end)."""
    return max(1.5 - 0.9 * t, 0.55)


def smoke_shade(t):
    return "smoke_dark" if t < 0.35 else ("smoke" if t < 0.7 else "smoke_light")


def _smoke_colour(px, py, s):
    """The smoke is one wisp curling up from beside the flame's tip, thick and
    dark near the flame and thin and pale further out."""
    best = None
    previous = wisp_point(0.0)
    for i in range(SMOKE_STEPS):
        t = (i + 1) / SMOKE_STEPS
        point = wisp_point(t)
        d = _segment_distance(px, py, previous[0] * s, previous[1] * s, point[0] * s,
                              point[1] * s)
        if d <= max(smoke_half_width(t) * s, 0.55) and (best is None or t < best):
            best = t
        previous = point
    if best is None:
        return None
    return smoke_shade(best)


def wisp_point(t):
    """A cubic Bezier curve in S shape, from the flame up to the top right."""
    p0, p1, p2, p3 = (21.6, 7.6), (28.0, 5.5), (17.5, 2.8), (27.5, 0.2)
    u = 1.0 - t
    return tuple(u ** 3 * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t ** 3 * p3[i]
                 for i in range(2))


# One letter per pixel, "." transparent.
SMALL_ICON_LETTERS = {
    "K": "outline", "L": "wood_light", "W": "wood", "D": "wood_dark", "H": "head",
    "R": "flame_red", "O": "flame_orange", "Y": "flame_yellow", "C": "flame_core",
    "s": "smoke_light", "m": "smoke", "g": "smoke_dark",
}
SMALL_ICON = [
    "...........ss...",
    "..........m.....",
    "..........m.....",
    "...........g....",
    "...........R....",
    "..........RR....",
    "..........ROR...",
    ".........ROOR...",
    ".........ROYOR..",
    "........ROYCYR..",
    "........ROYYOR..",
    "........HROOR...",
    "......KLHHHK....",
    ".....KLWDKK.....",
    "....KLWDK.......",
    "...KLWDK........",
]


def small_match_icon():
    """Returns the 16 x 16 pixels of the icon."""
    return [None if letter == "." else PALETTE[SMALL_ICON_LETTERS[letter]]
            for row in SMALL_ICON for letter in row]


def match_icon(size):
    """Returns the size x size pixels of the icon drawn from its shapes on a
    32-unit grid."""
    s = size / 32.0
    stick = tuple(c * s for c in STICK)
    half_stick = STICK_HALF_WIDTH * s
    outline = OUTLINE * s
    head_c = (HEAD_CENTRE[0] * s, HEAD_CENTRE[1] * s)
    head_r = HEAD_RADIUS * s
    flames = FLAMES

    pixels = []
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            colour = _smoke_colour(px, py, s)
            d = _segment_distance(px, py, *stick)
            if d <= half_stick + outline:
                colour = "outline"
            if d <= half_stick:
                side = _side(px, py, *stick)
                colour = "wood_dark" if side < -0.6 * s else (
                    "wood_light" if side > 0.5 * s else "wood")
            hd = math.hypot(px - head_c[0], py - head_c[1])
            if hd <= head_r + outline:
                colour = "outline"
            if hd <= head_r:
                colour = "head_light" if (px - head_c[0]) - (py - head_c[1]) > head_r * 0.7 \
                    else "head"
            for name, bx, by, r, tx, ty in flames:
                if _in_flame(px, py, bx * s, by * s, r * s, tx * s, ty * s):
                    colour = name
            pixels.append(None if colour is None else PALETTE[colour])
    return pixels
