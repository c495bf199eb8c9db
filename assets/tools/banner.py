# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The banner: the name "Quorvel" as a logo, 151 x 72 pixels in 24-bit colour.

The letter shapes come from ImageMagick rendering URW Gothic Demi as an
anti-aliased grey mask; everything else (background, shadow, colouring) is
computed here.
"""

import subprocess

WIDTH = 151
HEIGHT = 72
NAME = "Quorvel"
FONT = "URW-Gothic-Demi"


def _text_mask(point_size, offset_y):
    """Coverage (0.0 to 1.0) of the name, centred in the banner."""
    pgm = subprocess.run(
        ["convert", "-size", f"{WIDTH}x{HEIGHT}", "xc:black", "-font", FONT,
         "-pointsize", str(point_size), "-fill", "white", "-gravity", "center",
         "-annotate", f"+0{offset_y:+d}", NAME, "-colorspace", "Gray", "-depth", "8", "pgm:-"],
        check=True, capture_output=True).stdout
    # Binary PGM: "P5\n<w> <h>\n<max>\n" then one byte per pixel.
    fields = pgm.split(maxsplit=4)
    assert fields[0] == b"P5" and int(fields[1]) == WIDTH and int(fields[2]) == HEIGHT
    data = fields[4]
    return [b / 255.0 for b in data[:WIDTH * HEIGHT]]


def _blur(values, radius):
    """Box blur applied twice, a cheap approximation of a Gaussian."""
    for _ in range(2):
        rows = []
        for y in range(HEIGHT):
            for x in range(WIDTH):
                lo, hi = max(0, x - radius), min(WIDTH - 1, x + radius)
                rows.append(sum(values[y * WIDTH + lo:y * WIDTH + hi + 1]) / (2 * radius + 1))
        cols = [0.0] * (WIDTH * HEIGHT)
        for x in range(WIDTH):
            for y in range(HEIGHT):
                lo, hi = max(0, y - radius), min(HEIGHT - 1, y + radius)
                cols[y * WIDTH + x] = sum(rows[v * WIDTH + x] for v in range(lo, hi + 1)) / (
                    2 * radius + 1)
        values = cols
    return values


def _shift(values, dx, dy):
    shifted = [0.0] * (WIDTH * HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            sx, sy = x - dx, y - dy
            if 0 <= sx < WIDTH and 0 <= sy < HEIGHT:
                shifted[y * WIDTH + x] = values[sy * WIDTH + sx]
    return shifted


def _mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def banner():
    text = _text_mask(38, -4)
    shadow = _blur(_shift(text, 2, 2), 1)
    pixels = []
    for y in range(HEIGHT):
        v = y / (HEIGHT - 1)
        # Night-blue background, lighter towards the top.
        back = _mix((58, 72, 170), (18, 22, 72), v)
        # Letters shade from white at the top to a warm pale gold at the foot.
        ink = _mix((255, 255, 255), (255, 214, 120), min(1.0, max(0.0, (y - 14) / 34)))
        for x in range(WIDTH):
            i = y * WIDTH + x
            colour = _mix(back, (6, 8, 30), 0.75 * shadow[i])
            colour = _mix(colour, ink, text[i])
            pixels.append(tuple(int(round(c)) for c in colour))
    # A thin gold rule under the name, fading out towards both ends.
    rule_y = 58
    for x in range(12, WIDTH - 12):
        edge = min(x - 12, WIDTH - 13 - x) / 30.0
        i = rule_y * WIDTH + x
        pixels[i] = tuple(int(round(c)) for c in _mix(pixels[i], (240, 190, 80), min(1.0, edge)))
    return pixels
