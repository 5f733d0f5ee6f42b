#!/usr/bin/env python3
"""The game's small icons stay clear where they are small: the taskbar, a title bar, Explorer's list, a desktop's menu.

    small_icons.py ICON...

Each ICON is a PNG of 16, 20, 24 or 32 pixels square, or a Windows .ico, which must hold an image of each of those
sizes.
Each of them must show
- the tile's edge: whole pixels, not half-clear ones, standing out from the sky by at least 3:1 (the contrast that
  a part of a picture needs to be seen);
- her eyes: two dark spots, mirrored about the middle, as dark as her pupils rather than the grey of a scaled-down
  eye;
- her face's outline: what is alike to her face in colour, from between her eyes, is closed in by what stands out
  from it by 3:1, and goes nowhere near the tile's edge, as it would through a blurred outline into the sky.
"""

import struct
import sys
import zlib
from collections import Counter

SMALL = (16, 20, 24, 32)
STANDS_OUT = 3.0
# A pupil stands out from white by 7:1 and more; a scaled-down eye's grey by far less.
DARK = 7.0


def read_png(data):
    """The pixels of an 8-bit RGBA PNG, as rows of (r, g, b, a)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, packed, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    width, height, depth, colour, _, _, interlaced = header
    if (depth, colour, interlaced) != (8, 6, 0):
        raise ValueError(f"a PNG of depth {depth} and colour type {colour}, interlaced {interlaced}")
    raw = zlib.decompress(packed)
    stride = 4 * width
    rows, above, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = above[i]
            corner = above[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 255
        rows.append([tuple(line[x : x + 4]) for x in range(0, stride, 4)])
        above = line
    return rows


def icon_pngs(data):
    """The PNG of each image in a Windows icon, by its size."""
    (count,) = struct.unpack("<H", data[4:6])
    found = {}
    for entry in range(count):
        width, _, _, _, _, _, length, offset = struct.unpack("<BBBBHHII", data[6 + 16 * entry : 22 + 16 * entry])
        found[width or 256] = data[offset : offset + length]
    return found


def images(path):
    """(name, pixels) of each small image in a PNG or a Windows icon."""
    data = open(path, "rb").read()
    if data[:4] != b"\0\0\1\0":
        yield path, read_png(data)
        return
    pngs = icon_pngs(data)
    for size in SMALL:
        yield f"{path}'s {size}-pixel image", read_png(pngs[size]) if size in pngs else None


def luminance(pixel):
    linear = [v / 255 / 12.92 if v <= 10 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in pixel[:3]]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    darker, lighter = sorted((luminance(a), luminance(b)))
    return (lighter + 0.05) / (darker + 0.05)


def edge_faults(pixels):
    """The tile's edge along the straight half of each side, and the pixels just inside it."""
    n = len(pixels)

    def inwards(line):
        """The first pixel that is not wholly clear, and the one inside it."""
        depth = 0
        while depth < n // 4 and line[depth][3] == 0:
            depth += 1
        return line[depth], line[depth + 1]

    along = range(n // 4, n - n // 4)
    columns = [[row[i] for row in pixels] for i in range(n)]
    sides = {
        "left": [inwards(pixels[i]) for i in along],
        "right": [inwards(pixels[i][::-1]) for i in along],
        "top": [inwards(columns[i]) for i in along],
        "bottom": [inwards(columns[i][::-1]) for i in along],
    }
    faults = []
    for side, pairs in sides.items():
        faint = min(edge[3] for edge, _ in pairs)
        if faint < 255:
            faults.append(f"the tile's {side} edge is not whole pixels (opacity down to {faint})")
    # The sky is what lies most often just inside the edge.
    pairs = [pair for side in sides.values() for pair in side]
    sky = Counter(inside for _, inside in pairs).most_common(1)[0][0]
    weakest = min(contrast(edge, inside) for edge, inside in pairs if inside == sky)
    if weakest < STANDS_OUT:
        faults.append(f"the tile's edge stands out from the sky by only {weakest:.2f}:1")
    return faults


def eyes(pixels):
    """Her eyes, the middles (x, y) of two dark spots mirrored about the middle, each smaller than a line round her
    would be; or None."""
    n = len(pixels)
    white = (255, 255, 255)
    dark = {(x, y) for y in range(n) for x in range(n)
            if pixels[y][x][3] == 255 and contrast(pixels[y][x], white) >= DARK}
    spots = []
    while dark:
        spot, todo = set(), [dark.pop()]
        while todo:
            x, y = todo.pop()
            spot.add((x, y))
            for near in [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]:
                if near in dark:
                    dark.remove(near)
                    todo.append(near)
        if len(spot) <= n * n / 40:
            spots.append((sum(x for x, _ in spot) / len(spot), sum(y for _, y in spot) / len(spot)))
    middle = (n - 1) / 2
    for left in (spot for spot in spots if spot[0] < middle):
        for right in (spot for spot in spots if spot[0] > middle):
            if abs(left[0] + right[0] - 2 * middle) <= 1 and abs(left[1] - right[1]) <= 1:
                return left, right
    return None


def face_faults(pixels, left, right):
    n = len(pixels)
    seed = (round((left[0] + right[0]) / 2), round((left[1] + right[1]) / 2))
    face = pixels[seed[1]][seed[0]]
    alike = lambda x, y: pixels[y][x][3] == 255 and contrast(pixels[y][x], face) < STANDS_OUT
    seen, todo = {seed}, [seed]
    while todo:
        x, y = todo.pop()
        if min(x, y, n - 1 - x, n - 1 - y) <= 1:
            return [f"her face, from between her eyes at {seed}, is not closed in: what is alike to it reaches "
                    f"({x}, {y})"]
        for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if near not in seen and alike(*near):
                seen.add(near)
                todo.append(near)
    return []


def faults_of(pixels):
    n = len(pixels)
    if n not in SMALL or any(len(row) != n for row in pixels):
        return [f"it is {len(pixels[0])}x{n} pixels, not one of the small sizes"]
    faults = edge_faults(pixels)
    found = eyes(pixels)
    if not found:
        faults.append("there are no two dark eyes in it")
    else:
        faults += face_faults(pixels, *found)
    return faults


def main(paths):
    failed = passed = 0
    for path in paths:
        for name, pixels in images(path):
            faults = ["it is missing"] if pixels is None else faults_of(pixels)
            for fault in faults:
                print(f"{name}: {fault}")
            failed += bool(faults)
            passed += not faults
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
