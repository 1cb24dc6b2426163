"""The standard 16-colour Windows palette and the bitmap pieces built on it.

Both the button glyphs (.bmp) and the program icon (.ico) are 4 bits per
pixel with this palette, so the pixel maps and the writers share one table.
"""

import struct

# Index order is the one Windows uses for 4-bit bitmaps; the letter is what
# the text pixel maps (*.glyph) write for that colour.
COLOURS = [
    ("K", "black", (0, 0, 0)),
    ("m", "maroon", (128, 0, 0)),
    ("g", "green", (0, 128, 0)),
    ("o", "olive", (128, 128, 0)),
    ("n", "navy", (0, 0, 128)),
    ("p", "purple", (128, 0, 128)),
    ("t", "teal", (0, 128, 128)),
    ("s", "silver", (192, 192, 192)),
    ("d", "grey", (128, 128, 128)),
    ("R", "red", (255, 0, 0)),
    ("l", "lime", (0, 255, 0)),
    ("y", "yellow", (255, 255, 0)),
    ("b", "blue", (0, 0, 255)),
    ("f", "fuchsia", (255, 0, 255)),
    ("c", "aqua", (0, 255, 255)),
    ("W", "white", (255, 255, 255)),
]

INDEX_BY_LETTER = {letter: i for i, (letter, _, _) in enumerate(COLOURS)}
INDEX_BY_NAME = {name: i for i, (_, name, _) in enumerate(COLOURS)}


def palette_bytes():
    """The 64-byte RGBQUAD table (blue, green, red, reserved)."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for _, _, (r, g, b) in COLOURS)


def nearest_index(rgb):
    """Palette index closest to an (r, g, b) colour, by squared distance."""
    return min(
        range(len(COLOURS)),
        key=lambda i: sum((a - b) ** 2 for a, b in zip(COLOURS[i][2], rgb)),
    )


def pack_rows_4bit(rows):
    """Bottom-up 4-bit rows, two pixels per byte, each row padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        packed = bytearray()
        for i in range(0, len(row), 2):
            high = row[i]
            low = row[i + 1] if i + 1 < len(row) else 0
            packed.append((high << 4) | low)
        while len(packed) % 4:
            packed.append(0)
        out += packed
    return bytes(out)


def pack_rows_1bit(rows):
    """Bottom-up 1-bit rows (truthy = bit set), each row padded to 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        packed = bytearray((len(row) + 7) // 8)
        for x, bit in enumerate(row):
            if bit:
                packed[x // 8] |= 0x80 >> (x % 8)
        while len(packed) % 4:
            packed.append(0)
        out += packed
    return bytes(out)


def info_header(width, height, image_size):
    """A 40-byte BITMAPINFOHEADER for an uncompressed 4-bit image."""
    return struct.pack(
        "<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 0, 0
    )
