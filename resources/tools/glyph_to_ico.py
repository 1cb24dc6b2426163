#!/usr/bin/env python3
"""Turns the icon's pixel map into a one-image, 4-bit, 16-colour .ico file.

Background pixels become transparent: their mask bit is set and their
colour is black, the way Windows combines the AND mask and the colour image.
A 32 x 32 image is 40 (header) + 64 (palette) + 512 (colour) + 128 (mask)
= 744 bytes; the file adds 6 bytes of header and a 16-byte directory entry.
Usage: glyph_to_ico.py INPUT.glyph OUTPUT.ico
"""

import struct
import sys

import palette16
from pixel_map import TRANSPARENT, read_pixel_map


def icon_bytes(rows):
    width, height = len(rows[0]), len(rows)
    if width != height or width > 255:
        sys.exit("an icon image is square and at most 255 pixels wide")
    colours = [[0 if p is TRANSPARENT else p for p in row] for row in rows]
    mask = [[p is TRANSPARENT for p in row] for row in rows]
    xor = palette16.pack_rows_4bit(colours)
    and_mask = palette16.pack_rows_1bit(mask)
    # An icon image's header counts the colour and the mask rows together.
    info = palette16.info_header(width, height * 2, len(xor) + len(and_mask))
    image = info + palette16.palette_bytes() + xor + and_mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    return header + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as target:
        target.write(icon_bytes(read_pixel_map(sys.argv[1])))


if __name__ == "__main__":
    main()
