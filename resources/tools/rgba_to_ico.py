#!/usr/bin/env python3
"""Turns a raw RGBA rendering into a one-image, 4-bit, 16-colour icon.

Each pixel takes the nearest colour of the standard palette; a pixel less
than half opaque becomes transparent (mask bit set, colour black), the way
Windows draws the AND mask. The file holds one 32 x 32 image whose data is
40 (header) + 64 (palette) + 512 (colour) + 128 (mask) = 744 bytes.
Usage: rgba_to_ico.py INPUT.rgba SIZE OUTPUT.ico
"""

import struct
import sys

import palette16


def quantise(raw, size):
    if len(raw) != size * size * 4:
        sys.exit(f"expected {size * size * 4} bytes of RGBA, got {len(raw)}")
    colours, mask = [], []
    for y in range(size):
        colour_row, mask_row = [], []
        for x in range(size):
            r, g, b, a = raw[(y * size + x) * 4 : (y * size + x) * 4 + 4]
            transparent = a < 128
            mask_row.append(transparent)
            if transparent:
                colour_row.append(0)
            else:
                colour_row.append(palette16.nearest_index((r, g, b)))
        colours.append(colour_row)
        mask.append(mask_row)
    return colours, mask


def icon_bytes(colours, mask, size):
    xor = palette16.pack_rows_4bit(colours)
    and_mask = palette16.pack_rows_1bit(mask)
    # An icon image's header counts the colour and the mask rows together.
    info = palette16.info_header(size, size * 2, len(xor) + len(and_mask))
    image = info + palette16.palette_bytes() + xor + and_mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return header + entry + image


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    size = int(sys.argv[2])
    with open(sys.argv[1], "rb") as source:
        colours, mask = quantise(source.read(), size)
    with open(sys.argv[3], "wb") as target:
        target.write(icon_bytes(colours, mask, size))


if __name__ == "__main__":
    main()
