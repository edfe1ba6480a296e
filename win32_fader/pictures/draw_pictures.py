#!/usr/bin/env python3
"""Draws the program's pictures for velkor.exe as Windows icon and cursor files, beside this script:
the About window's icon, its Image1 and the program's own pointer (the fader window's icon is the
program's icon, which the build draws). The files are checked in (the build compiles them with
windres); run this to draw them again."""
import math
import os
import struct

SAMPLES = 4  # sub-pixels a side, for smooth edges


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def fade3(colors, t):
    """The colour at t (0..1) along a fade through three colours."""
    if t < 0.5:
        return lerp(colors[0], colors[1], t * 2)
    return lerp(colors[1], colors[2], t * 2 - 1)


def render(size, paint):
    """paint(x, y) in 0..1 square coordinates gives (r, g, b, a) or None; returns rows of RGBA."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    c = paint(x, y)
                    if c:
                        for i in range(3):
                            acc[i] += c[i] * c[3]
                        acc[3] += c[3]
            n = SAMPLES * SAMPLES
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(acc[3] / n),))
        rows.append(row)
    return rows


def in_box(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


BANNER = [(0, 0, 255), (255, 0, 0), (0, 255, 0)]


def about_icon(x, y):
    """A "V" faded from red through cyan to green on a white disc."""
    dx, dy = x - 0.5, y - 0.5
    if dx * dx + dy * dy > 0.48 * 0.48:
        return None
    # The V's two strokes: from the top corners to the bottom middle.
    for top_x in (0.22, 0.78):
        ax, ay, bx, by = top_x, 0.22, 0.5, 0.8
        t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) /
                         ((bx - ax) ** 2 + (by - ay) ** 2)))
        if math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) < 0.085:
            return fade3([(255, 0, 0), (0, 255, 255), (0, 255, 0)], (y - 0.14) / 0.74) + (255,)
    return (255, 255, 255, 255)


def palette_picture(x, y):
    """A painter's palette with blobs of colour."""
    dx, dy = (x - 0.5) / 0.47, (y - 0.52) / 0.4
    if dx * dx + dy * dy > 1:
        return None
    if math.hypot(x - 0.7, y - 0.7) < 0.09:  # the thumb hole
        return None
    blobs = [((0.28, 0.38), (255, 0, 0)), ((0.45, 0.27), (255, 220, 0)),
             ((0.64, 0.3), (0, 200, 0)), ((0.8, 0.45), (0, 120, 255)),
             ((0.3, 0.62), (200, 0, 200))]
    for (bx, by), color in blobs:
        if math.hypot(x - bx, y - by) < 0.085:
            return color + (255,)
    return (196, 150, 96, 255)


def fader_pointer(x, y):
    """An arrow filled with a three-colour fade, its tip at the top left."""
    px, py = x * 32, y * 32
    # The arrow: a triangle from the tip down to (0, 20) and out to (14, 14), with a tail.
    inside = px >= 0 and py >= 0 and py <= 20 and px <= py * 0.72 and px <= 20 - py * 0.6 + 2
    tail = 7 <= py <= 27 and abs((px - 3.5) - (py - 14) * 0.42) < 2.2 and py >= 12
    if not (inside or tail):
        return None
    edge_in = (px >= 1.3 and py >= 2.4 and py <= 18.5 and px <= py * 0.72 - 0.9 and
               px <= 20 - py * 0.6 + 0.6)
    tail_in = 8.5 <= py <= 25.7 and abs((px - 3.5) - (py - 14) * 0.42) < 1.0 and py >= 13
    if edge_in or tail_in:
        return fade3(BANNER, min(1.0, py / 26)) + (255,)
    return (0, 0, 0, 255)


def image_data(rows):
    """A 32-bit DIB with its AND mask, as icon and cursor files hold each image."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(struct.pack("BBBB", b, g, r, a)
                      for row in reversed(rows) for r, g, b, a in row)
    mask_row_bytes = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_row_bytes)
        for i, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[i // 8] |= 0x80 >> (i % 8)
        mask += bytes(bits)
    return header + pixels + mask


def write_icon_file(path, kind, images, hotspot=(0, 0)):
    """kind 1 writes an icon file, kind 2 a cursor file (whose entries carry the hot spot)."""
    datas = [image_data(rows) for rows in images]
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for rows, data in zip(images, datas):
        size = len(rows) % 256
        a, b = (1, 32) if kind == 1 else hotspot
        out += struct.pack("<BBBBHHII", size, size, 0, 0, a, b, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(datas))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_icon_file(os.path.join(here, "about.ico"), 1,
                    [render(s, about_icon) for s in (16, 32, 48)])
    write_icon_file(os.path.join(here, "image1.ico"), 1, [render(32, palette_picture)])
    write_icon_file(os.path.join(here, "pointer.cur"), 2, [render(32, fader_pointer)], (0, 0))


if __name__ == "__main__":
    main()
