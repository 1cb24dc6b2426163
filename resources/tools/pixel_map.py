"""Reads the text pixel maps (*.glyph) that the bitmaps and the icon are drawn in.

A pixel map holds comment lines starting with "#", one line
"background <colour name>" (a palette colour, or "transparent" for an icon)
and then the rows of pixels, one character per pixel: "." is the background,
the other letters are those of palette16.COLOURS. Every row has the same
length.
"""

import sys

import palette16

TRANSPARENT = None


def read_pixel_map(path):
    """Rows of palette indices; background pixels of a transparent map are None."""
    background = "unset"
    rows = []
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("background "):
                name = line.split(None, 1)[1].strip()
                if name == "transparent":
                    background = TRANSPARENT
                elif name in palette16.INDEX_BY_NAME:
                    background = palette16.INDEX_BY_NAME[name]
                else:
                    sys.exit(f"{path}:{number}: unknown colour {name!r}")
                continue
            if background == "unset":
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
