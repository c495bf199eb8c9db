# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writers for the two picture formats the project keeps: XPM and PNG.

A picture is a width, a height and a row-major list of pixels, each an
(r, g, b) tuple or None for a transparent pixel.
"""

import string
import struct
import zlib

# Characters usable in XPM pixel codes: no quote, no backslash.
_CODE_CHARS = string.ascii_letters + string.digits + ".#+@$%&*=-;:>,<'/!~^()[]{}|_`?"


def _codes(count):
    per_pixel = 1
    while len(_CODE_CHARS) ** per_pixel < count:
        per_pixel += 1
    for index in range(count):
        code = ""
        for _ in range(per_pixel):
            code = _CODE_CHARS[index % len(_CODE_CHARS)] + code
            index //= len(_CODE_CHARS)
        yield code


def xpm_text(name, width, height, pixels):
    """Returns the XPM 3 source of the picture, as a C array named `name`."""
    palette = sorted({p for p in pixels if p is not None})
    if None in pixels:
        palette = [None] + palette
    codes = dict(zip(palette, _codes(len(palette))))
    per_pixel = len(next(iter(codes.values())))

    lines = [f'"{width} {height} {len(palette)} {per_pixel}"']
    for colour in palette:
        value = "None" if colour is None else "#%02X%02X%02X" % colour
        lines.append(f'"{codes[colour]} c {value}"')
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        lines.append('"' + "".join(codes[p] for p in row) + '"')
    return ("/* XPM */\nstatic const char* const %s[] = {\n" % name
            + ",\n".join(lines) + "};\n")


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_bytes(width, height, pixels):
    """Returns the picture as an 8-bit RGBA PNG file."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for p in pixels[y * width:(y + 1) * width]:
            raw.extend((0, 0, 0, 0) if p is None else (*p, 255))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header)
            + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _png_chunk(b"IEND", b""))


def _dib_bytes(width, height, pixels):
    """Returns one icon image as Windows keeps it in an ICO file: a 32-bit
    BGRA bitmap, bottom row first, followed by its 1-bit transparency mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    mask_row_bytes = (width + 31) // 32 * 4
    for y in reversed(range(height)):
        row = pixels[y * width:(y + 1) * width]
        bits = bytearray(mask_row_bytes)
        for x, p in enumerate(row):
            if p is None:
                colour.extend((0, 0, 0, 0))
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                colour.extend((p[2], p[1], p[0], 255))
        mask.extend(bits)
    return header + bytes(colour) + bytes(mask)


def ico_bytes(pictures):
    """Returns a Windows icon file holding the given (size, pixels) square
    pictures, as uncompressed bitmaps that every Windows tool reads."""
    images = [_dib_bytes(size, size, pixels) for size, pixels in pictures]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, _), image in zip(pictures, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)
