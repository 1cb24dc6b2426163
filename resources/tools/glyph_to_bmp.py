#!/usr/bin/env python3
"""Turns a button glyph's pixel map into a 4-bit Windows bitmap.

The bitmap is uncompressed, 4 bits per pixel with the standard 16-colour
palette; the glyph's background is an ordinary palette colour (the button
takes the bottom-left pixel's colour as transparent).
Usage: glyph_to_bmp.py INPUT.glyph OUTPUT.bmp
"""

import struct
import sys

import palette16
from pixel_map import TRANSPARENT, read_pixel_map


def bitmap_bytes(rows):
    width, height = len(rows[0]), len(rows)
    pixels = palette16.pack_rows_4bit(rows)
    info = palette16.info_header(width, height, len(pixels))
    palette = palette16.palette_bytes()
    offset = 14 + len(info) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + info + palette + pixels


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rows = read_pixel_map(sys.argv[1])
    if any(pixel is TRANSPARENT for row in rows for pixel in row):
        sys.exit(f"{sys.argv[1]}: a bitmap needs a background colour")
    with open(sys.argv[2], "wb") as target:
        target.write(bitmap_bytes(rows))


if __name__ == "__main__":
    main()
