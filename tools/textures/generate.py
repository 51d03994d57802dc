#!/usr/bin/env python3
"""Draws the interface images (stick, ring, centre dot, crouch icons, button
faces) as anti-aliased white-on-transparent PNGs into assets/textures/.

Standard library only; the output is the same on every run."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures")


def write_png(name, size, alpha_at, height=None):
    width, height = size, height or size
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            a = max(0.0, min(1.0, alpha_at(x + 0.5, y + 0.5)))
            row += bytes([255, 255, 255, int(round(a * 255))])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png)


def coverage(d):
    """Signed distance (pixels, negative inside) to alpha with a one-pixel soft edge."""
    return 0.5 - d


def circle(cx, cy, r):
    return lambda x, y: coverage(math.hypot(x - cx, y - cy) - r)


def ring(cx, cy, r, width):
    return lambda x, y: coverage(abs(math.hypot(x - cx, y - cy) - r) - width / 2)


def segment(ax, ay, bx, by, width):
    def d(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return coverage(math.hypot(x - (ax + t * vx), y - (ay + t * vy)) - width / 2)
    return d


def union(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def scaled(shape, k):
    """The shape at a fraction of full opacity."""
    return lambda x, y: max(0.0, min(1.0, shape(x, y))) * k


def rounded_rect(x0, y0, x1, y1, r):
    def d(x, y):
        qx = max(x0 + r - x, 0.0, x - (x1 - r))
        qy = max(y0 + r - y, 0.0, y - (y1 - r))
        inside = max(x0 - x, x - x1, y0 - y, y - y1)
        return coverage(math.hypot(qx, qy) - r if qx > 0 and qy > 0 else inside)
    return d


def outline(shape_d, width):
    """An outline of a rounded rectangle given as its signed distance."""
    return lambda x, y: coverage(abs(shape_d(x, y)) - width / 2)


def rect_distance(x0, y0, x1, y1, r):
    def d(x, y):
        qx = max(x0 + r - x, 0.0, x - (x1 - r))
        qy = max(y0 + r - y, 0.0, y - (y1 - r))
        if qx > 0 and qy > 0:
            return math.hypot(qx, qy) - r
        return max(x0 - x, x - x1, y0 - y, y - y1)
    return d


def ellipse(cx, cy, rx, ry):
    return lambda x, y: coverage((math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry))


def polygon(points):
    """A filled polygon (even-odd), soft edge of one pixel."""
    def d(x, y):
        inside = False
        best = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(x - (ax + t * vx), y - (ay + t * vy)))
        return coverage(-best if inside else best)
    return d


def vertical_fade(shape, top, bottom):
    """The shape fading out from full at `top` to nothing at `bottom` (image y)."""
    return lambda x, y: max(0.0, min(1.0, shape(x, y))) * max(0.0, min(1.0, (bottom - y) / (bottom - top)))


def figure(points, head, width):
    """A stick figure from joint pairs (image coordinates, y down)."""
    parts = [segment(*a, *b, width) for a, b in points]
    parts.append(circle(*head, width * 1.3))
    return union(*parts)


def blood_edges(size):
    runs = [(0.08, 0.35), (0.21, 0.22), (0.37, 0.3), (0.55, 0.18), (0.69, 0.33), (0.83, 0.24), (0.94, 0.28)]

    def alpha(x, y):
        u, v = x / size, y / size
        edge = min(u, v, 1 - u, 1 - v)                  # 0 at the border, 0.5 in the middle
        a = max(0.0, 1.0 - edge / 0.22) ** 1.6
        for cx, length in runs:                          # drops running down from the top
            w = 0.018 + 0.01 * math.sin(cx * 40)
            if abs(u - cx) < w and v < length:
                a = max(a, 0.85 * (1 - v / length) ** 0.5 * (1 - abs(u - cx) / w))
        return 0.9 * a

    return alpha


def main():
    os.makedirs(OUT, exist_ok=True)
    s = 128
    write_png("joystick_ring", s, union(ring(64, 64, 56, 6), scaled(circle(64, 64, 50), 0.18)))
    write_png("joystick_knob", s, union(scaled(circle(64, 64, 30), 0.55), ring(64, 64, 30, 4)))
    write_png("dot", 32, circle(16, 16, 4))
    write_png("ring", 64, ring(32, 32, 22, 3))
    standing = figure([((64, 44), (64, 80)), ((64, 52), (44, 70)), ((64, 52), (84, 70)),
                       ((64, 80), (50, 112)), ((64, 80), (78, 112))], (64, 28), 8)
    crouching = figure([((60, 62), (72, 86)), ((62, 68), (44, 82)), ((62, 68), (86, 78)),
                        ((72, 86), (52, 96)), ((52, 96), (58, 112)), ((72, 86), (84, 112))], (56, 48), 8)
    frame = ring(64, 64, 58, 5)
    write_png("crouch_stand", s, union(standing, frame))
    write_png("crouch_down", s, union(crouching, frame))
    hand = union(circle(64, 74, 22), *[segment(40 + i * 12, 70, 40 + i * 12, 34 + abs(i - 1.5) * 6, 9)
                                        for i in range(4)], segment(88, 84, 100, 62, 9))
    write_png("button_hand", s, union(hand, frame))
    write_png("button_drop", s, union(segment(64, 30, 64, 86, 9), segment(64, 92, 42, 68, 9),
                                      segment(64, 92, 86, 68, 9), segment(38, 104, 90, 104, 7), frame))
    write_png("button_door", s, union(segment(44, 28, 44, 104, 6), segment(44, 28, 84, 36, 6),
                                      segment(84, 36, 84, 96, 6), segment(84, 96, 44, 104, 6),
                                      circle(76, 66, 5), frame))
    write_png("button_pause", s, union(segment(52, 40, 52, 88, 12), segment(76, 40, 76, 88, 12), frame))
    # hide: a figure lying low under a bed frame; come out: the figure beside it, an arrow out
    bed = union(segment(28, 58, 100, 58, 8), segment(30, 58, 30, 96, 6), segment(98, 58, 98, 96, 6))
    lying = union(segment(48, 84, 88, 84, 8), circle(40, 82, 8))
    write_png("button_hide", s, union(bed, lying, frame))
    write_png("button_unhide", s, union(segment(28, 48, 76, 48, 8), segment(30, 48, 30, 80, 6),
                                        segment(74, 48, 74, 80, 6), segment(50, 92, 100, 92, 8),
                                        segment(100, 92, 86, 80, 7), segment(100, 92, 86, 104, 7), frame))
    # fire: a sight; release: two jaws pulled apart
    write_png("button_fire", s, union(ring(64, 64, 26, 6), segment(64, 22, 64, 50, 6), segment(64, 78, 64, 106, 6),
                                      segment(22, 64, 50, 64, 6), segment(78, 64, 106, 64, 6), frame))
    jaws = union(*[segment(34 + i * 12, 52, 40 + i * 12, 40, 5) for i in range(5)],
                 *[segment(34 + i * 12, 76, 40 + i * 12, 88, 5) for i in range(5)],
                 segment(30, 52, 98, 52, 6), segment(30, 76, 98, 76, 6))
    write_png("button_release", s, union(jaws, frame))
    # the red of a trapped or hit player: thick at the edges, clear in the middle, with runs
    write_png("blood_edges", 256, blood_edges(256))
    # the title screen's bear trap: open jaws on the plate, and the same snapped shut
    plate = union(ring(64, 88, 20, 5), segment(20, 106, 108, 106, 6), segment(64, 106, 64, 120, 4))
    open_jaws = union(ring(30, 70, 26, 5), ring(98, 70, 26, 5),
                      *[segment(10 + i * 8, 62, 12 + i * 8, 52, 4) for i in range(5)],
                      *[segment(86 + i * 8, 52, 88 + i * 8, 62, 4) for i in range(5)])
    write_png("trap_picture_open", s, union(plate, open_jaws))
    shut_jaws = union(ring(64, 58, 30, 5),
                      *[segment(44 + i * 8, 56, 46 + i * 8, 46, 4) for i in range(5)],
                      *[segment(48 + i * 8, 60, 50 + i * 8, 70, 4) for i in range(5)])
    write_png("trap_picture_shut", s, union(plate, shut_jaws))
    menu_images()


def menu_images():
    """The title screen: button faces, check boxes, the old woman's shape."""
    panel = rect_distance(4, 4, 252, 92, 18)
    face = union(scaled(lambda x, y: coverage(panel(x, y)), 0.82), outline(panel, 3))
    write_png("menu_button", 256, face, 96)
    # The language buttons: the picker knows a language by its button's image name.
    for language in ("english", "arabic", "french", "russian", "spanish"):
        write_png(language, 256, face, 96)
    big = rect_distance(4, 4, 508, 508, 28)
    write_png("menu_panel", 512, union(scaled(lambda x, y: coverage(big(x, y)), 0.9), outline(big, 4)))
    box = rect_distance(10, 10, 54, 54, 8)
    write_png("check_off", 64, outline(box, 4))
    write_png("check_on", 64, union(outline(box, 4), segment(20, 33, 29, 44, 7), segment(29, 44, 46, 20, 7)))
    # Hunched, in a long skirt, a shawl over her shoulders, her hair in a bun, a stick in her hand.
    body = polygon([(118, 118), (150, 112), (176, 140), (186, 200), (196, 300), (214, 452), (226, 500),
                    (70, 500), (84, 430), (96, 320), (100, 220), (104, 160)])
    shawl = polygon([(104, 120), (160, 110), (192, 170), (170, 230), (120, 240), (92, 200)])
    head = ellipse(128, 92, 26, 30)
    bun = circle(112, 62, 15)
    arm = segment(170, 170, 214, 262, 16)
    stick = segment(214, 250, 226, 500, 6)
    write_png("vettra_figure", 256, union(body, shawl, head, bun, arm, stick), 512)
    write_png("title_glow", 256, vertical_fade(ellipse(128, 128, 124, 120), 0, 256))


if __name__ == "__main__":
    main()
