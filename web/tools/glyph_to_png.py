#!/usr/bin/env python3
"""Turns the enabled half of a button glyph's pixel map into a PNG for the page.

The left 16 x 16 pixels are the glyph drawn while the button is enabled (the
page never disables its buttons); the background colour, which the desktop
takes as transparent, is transparent here. SCALE repeats every pixel SCALE
times each way, for high-density screens.
Usage: glyph_to_png.py INPUT.glyph OUTPUT.png [SCALE]
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "resources", "tools"))
import palette16  # noqa: E402
from pixel_map import read_pixel_map  # noqa: E402


def png_bytes(pixels):
    """An RGBA PNG of rows of (r, g, b, a) tuples."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    scale = int(sys.argv[3]) if len(sys.argv) == 4 else 1
    rows = read_pixel_map(sys.argv[1])
    background = rows[-1][0]
    half = [row[: len(row) // 2] for row in rows]
    pixels = []
    for row in half:
        line = []
        for index in row:
            rgba = (0, 0, 0, 0) if index == background else palette16.COLOURS[index][2] + (255,)
            line.extend([rgba] * scale)
        pixels.extend([line] * scale)
    with open(sys.argv[2], "wb") as target:
        target.write(png_bytes(pixels))


if __name__ == "__main__":
    main()
