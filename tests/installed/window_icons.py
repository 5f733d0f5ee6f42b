#!/usr/bin/env python3
"""The open game's window shows the program's own icons, each drawn for its size, not one picture scaled.

    window_icons.py ICO SEEN [FOLDER]

SEEN is what window-icons printed for the game's window. Its small icon (the title bar) and its big one (Alt+Tab), as
the system draws them on white, must be the images of the same size in the program's icon ICO, on white: a picture of
another size, scaled by the system, is not. With FOLDER, each is kept there as a PNG, enlarged beside the icon's own
image, to be looked at.
"""

import struct
import sys
import zlib

from small_icons import icon_pngs, read_png

# The system's blending on white may round each channel a step apart from ours.
ROUNDING = 2
ENLARGED = 12


def seen_images(text):
    """What window-icons printed: rows of (r, g, b, a) by name."""
    lines, found = iter(text.splitlines()), {}
    for header in lines:
        name, width, height = header.split()
        rows = [next(lines) for _ in range(int(height))]
        found[name] = [[tuple(bytes.fromhex(row[x : x + 8])) for x in range(0, 8 * int(width), 8)] for row in rows]
    return found


def on_white(pixels):
    def blend(pixel):
        alpha = pixel[3] / 255
        return tuple(round(v * alpha + 255 * (1 - alpha)) for v in pixel[:3]) + (255,)

    return [[blend(pixel) for pixel in row] for row in pixels]


def faults_of(name, shown, drawn):
    size = len(drawn)
    apart = [(x, y) for y in range(size) for x in range(size)
             if max(abs(a - b) for a, b in zip(shown[y][x], drawn[y][x])) > ROUNDING]
    if apart:
        return [f"the {name} icon is not the icon's {size}-pixel drawing: {len(apart)} of its {size * size} pixels "
                f"differ, the first at {apart[0]}"]
    return []


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                  chunk(b"IEND", b""))


def enlarged_side_by_side(left, right):
    grey = (128, 128, 128, 255)
    rows = []
    for y in range(max(len(left), len(right))):
        row = []
        for picture in (left, right):
            line = picture[y] if y < len(picture) else [grey] * len(picture[0])
            row += [pixel for pixel in line for _ in range(ENLARGED)] + [grey] * ENLARGED
        rows += [row] * ENLARGED
    return rows


def main(ico, seen, folder=None):
    drawn = icon_pngs(open(ico, "rb").read())
    seen = seen_images(open(seen).read())
    failed = passed = 0
    for name in ("small", "big"):
        shown = seen[f"{name}-shown"]
        size = len(shown)
        if size not in drawn:
            faults = [f"the {name} icon is shown at {size} pixels, for which the icon has no image"]
        else:
            drawing = on_white(read_png(drawn[size]))
            faults = faults_of(name, shown, drawing)
            if folder:
                write_png(f"{folder}/{name}.png", enlarged_side_by_side(shown, drawing))
        own = seen[name]
        for fault in faults:
            print(f"{fault} (the window's icon is an image of {len(own[0])}x{len(own)})")
        failed += bool(faults)
        passed += not faults
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
