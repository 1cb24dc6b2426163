#!/usr/bin/env python3
"""Turns a text pixel map (*.glyph) into a 4-bit Windows bitmap.

A pixel map holds comment lines starting with "#", one line
"background <colour name>" and then the rows of pixels, one character per
pixel: "." is the background, the other letters are those of palette16.
Usage: glyph_to_bmp.py INPUT.glyph OUTPUT.bmp
"""

import struct
import sys

import palette16


def read_glyph(path):
    background = None
    rows = []
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("background "):
                name = line.split(None, 1)[1].strip()
                if name not in palette16.INDEX_BY_NAME:
                    sys.exit(f"{path}:{number}: unknown colour {name!r}")
                background = palette16.INDEX_BY_NAME[name]
                continue
            if background is None:
                sys.exit(f"{path}:{number}: pixels before the background line")
            row = []
            for char in line:
                if char == ".":
                    row.append(background)
                elif char in palette16.INDEX_BY_LETTER:
                    row.append(palette16.INDEX_BY_LETTER[char])
                else:
                    sys.exit(f"{path}:{number}: unknown pixel letter {char!r}")
            rows.append(row)
    if not rows or any(len(row) != len(rows[0]) for row in rows):
        sys.exit(f"{path}: rows are missing or of different lengths")
    return rows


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
    data = bitmap_bytes(read_glyph(sys.argv[1]))
    with open(sys.argv[2], "wb") as target:
        target.write(data)


if __name__ == "__main__":
    main()
