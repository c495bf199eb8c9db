# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Area-weighted resampling, used to enlarge the 32 x 32 icon to 48 x 48.

Each target pixel takes the average of the source area it covers, weighted
by how much of each source pixel falls inside; colours are averaged with
their opacity so that transparent pixels add no colour at the edges.
"""


def _overlaps(source_size, target_size):
    """For each target index: list of (source index, weight) covering it."""
    scale = source_size / target_size
    result = []
    for t in range(target_size):
        lo, hi = t * scale, (t + 1) * scale
        cover = []
        s = int(lo)
        while s < hi and s < source_size:
            weight = min(hi, s + 1) - max(lo, s)
            if weight > 1e-9:
                cover.append((s, weight / scale))
            s += 1
        result.append(cover)
    return result


def enlarge(pixels, source_size, target_size):
    """Returns the square picture resampled to target_size x target_size.
    A target pixel at the edge of the drawing is opaque when at least half of
    it covers opaque source pixels and transparent otherwise, as the icon has
    no soft edges."""
    spans = _overlaps(source_size, target_size)
    out = []
    for ty in range(target_size):
        for tx in range(target_size):
            alpha = 0.0
            rgb = [0.0, 0.0, 0.0]
            for sy, wy in spans[ty]:
                for sx, wx in spans[tx]:
                    p = pixels[sy * source_size + sx]
                    if p is not None:
                        w = wx * wy
                        alpha += w
                        for i in range(3):
                            rgb[i] += p[i] * w
            if alpha < 0.5:
                out.append(None)
            else:
                out.append(tuple(int(round(c / alpha)) for c in rgb))
    return out
