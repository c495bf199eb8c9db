# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program icon as a scalable picture: the shapes of match_icon.py on
the same 32-unit grid, so that the icon keeps its form at any size."""

import math

from match_icon import (FLAMES, HEAD_CENTRE, HEAD_RADIUS, OUTLINE, PALETTE, SMOKE_STEPS,
                        STICK, STICK_HALF_WIDTH, smoke_half_width, smoke_shade, wisp_point)


def _hex(name):
    return "#%02x%02x%02x" % PALETTE[name]


def _number(value):
    return ("%.3f" % value).rstrip("0").rstrip(".")


def _points(points):
    return " ".join(_number(x) + "," + _number(y) for x, y in points)


def _capsule(ax, ay, bx, by, half, steps=16):
    """The outline of the points within half of the segment a-b."""
    angle = math.atan2(by - ay, bx - ax)
    outline = []
    for (cx, cy), start in (((bx, by), angle - math.pi / 2), ((ax, ay), angle + math.pi / 2)):
        for i in range(steps + 1):
            turn = start + math.pi * i / steps
            outline.append((cx + half * math.cos(turn), cy + half * math.sin(turn)))
    return outline


def _circle(cx, cy, radius, steps=32):
    return [(cx + radius * math.cos(2 * math.pi * i / steps),
             cy + radius * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def _clip(polygon, nx, ny, limit):
    """The part of a convex polygon where nx * x + ny * y >= limit. (SVG Tiny,
    which desktops' icon renderers may be limited to, has no clipping paths.)"""
    inside = [nx * x + ny * y >= limit for x, y in polygon]
    clipped = []
    for i, (x, y) in enumerate(polygon):
        px, py = polygon[i - 1]
        if inside[i] != inside[i - 1]:
            a, b = nx * px + ny * py - limit, nx * x + ny * y - limit
            t = a / (a - b)
            clipped.append((px + (x - px) * t, py + (y - py) * t))
        if inside[i]:
            clipped.append((x, y))
    return clipped


def _polygon(points, colour):
    return f'  <polygon points="{_points(points)}" fill="{_hex(colour)}"/>'


def _teardrop(base_x, base_y, radius, tip_x, tip_y, steps=24):
    """The outline of match_icon's _in_flame: a round base narrowing to the tip."""
    length = math.hypot(tip_x - base_x, tip_y - base_y)
    ux, uy = (tip_x - base_x) / length, (tip_y - base_y) / length
    vx, vy = -uy, ux
    rising = []
    for i in range(steps + 1):
        along = length * i / steps
        across = max(radius * (1.0 - along / length) ** 0.75, 0.0)
        rising.append((along, across))
    side_a = [(base_x + ux * a + vx * w, base_y + uy * a + vy * w) for a, w in rising]
    side_b = [(base_x + ux * a - vx * w, base_y + uy * a - vy * w) for a, w in reversed(rising)]
    # The round base, from one side around the back to the other.
    back = []
    for i in range(1, steps):
        angle = math.pi / 2 + math.pi * i / steps
        back.append((base_x + radius * (math.cos(angle) * ux - math.sin(angle) * vx),
                     base_y + radius * (math.cos(angle) * uy - math.sin(angle) * vy)))
    return side_a + side_b + back


def match_svg():
    """Returns the text of the SVG file."""
    ax, ay, bx, by = STICK
    hx, hy = HEAD_CENTRE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="32" height="32" viewBox="0 0 32 32">',
        "  <title>Quorvel: a lit match</title>",
    ]
    # The smoke, pale end first: where the wisp crosses itself the part
    # nearer the flame lies on top.
    wisp = [wisp_point(i / SMOKE_STEPS) for i in range(SMOKE_STEPS + 1)]
    for i in reversed(range(SMOKE_STEPS)):
        t = (i + 1) / SMOKE_STEPS
        (x0, y0), (x1, y1) = wisp[i], wisp[i + 1]
        lines.append(_polygon(_capsule(x0, y0, x1, y1, smoke_half_width(t), 6), smoke_shade(t)))
    # The stick, its dark and its light side; match_icon's _side is the
    # distance along (uy, -ux) from the stick's line.
    length = math.hypot(bx - ax, by - ay)
    rx, ry = (by - ay) / length, -(bx - ax) / length
    side = rx * ax + ry * ay
    stick = _capsule(ax, ay, bx, by, STICK_HALF_WIDTH)
    lines += [
        _polygon(_capsule(ax, ay, bx, by, STICK_HALF_WIDTH + OUTLINE), "outline"),
        _polygon(stick, "wood"),
        _polygon(_clip(stick, -rx, -ry, 0.6 - side), "wood_dark"),
        _polygon(_clip(stick, rx, ry, side + 0.5), "wood_light"),
    ]
    # The head, lit where (x - hx) - (y - hy) > 0.7 r.
    head = _circle(hx, hy, HEAD_RADIUS)
    lines += [
        _polygon(_circle(hx, hy, HEAD_RADIUS + OUTLINE), "outline"),
        _polygon(head, "head"),
        _polygon(_clip(head, 1, -1, hx - hy + 0.7 * HEAD_RADIUS), "head_light"),
    ]
    for name, base_x, base_y, radius, tip_x, tip_y in FLAMES:
        lines.append(_polygon(_teardrop(base_x, base_y, radius, tip_x, tip_y), name))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"
