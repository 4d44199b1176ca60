#!/usr/bin/env python3
"""Draws Worldial's pictures and writes them as .ico and .bmp files into src/resources/.

The pictures are drawn from a few geometric shapes with supersampled anti-aliasing and written
byte by byte, so the script needs nothing beyond Python's standard library. The generated files
are checked in; the build uses them and never runs this script. Run it again after changing a
drawing:  python3 scripts/make-icons.py
"""

import math
import struct
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / "src" / "resources"
# The program icon comes in the sizes that title bars, Explorer and the Start menu ask for at 100 %
# to 300 % scaling; the largest is stored as PNG, as Windows expects from 256 x 256.
ICON_SIZES = (16, 20, 24, 32, 48, 256)
PNG_FROM_SIZE = 256
# The tray icon is only ever loaded at the small-icon size, 16 x 16 at 100 % to 48 x 48 at 300 %.
TRAY_ICON_SIZES = (16, 20, 24, 32, 48)
KICKLET_ICON_SIZES = (16, 20, 24, 32, 48)
KICKLET_PNG_FROM_SIZE = 20


def subsamples(size):
    """Per axis: 64 samples per pixel give smooth edges at 16 x 16; big pictures need fewer."""
    return 8 if size <= 32 else 4 if size <= 64 else 2


def rgb(hex_text, alpha=1.0):
    value = int(hex_text.lstrip("#"), 16)
    return ((value >> 16) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Canvas:
    """Premultiplied RGBA pixels; shapes are predicates over picture coordinates."""

    def __init__(self, width, height, samples=8):
        self.width = width
        self.height = height
        self.subsamples = samples
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # transparent

    def fill(self, inside, paint, bounds=None):
        """Paints where `inside(x, y)` holds; `paint` is an RGBA tuple or a function of (x, y)."""
        x0, y0, x1, y1 = bounds or (0, 0, self.width, self.height)
        x0, y0 = max(int(math.floor(x0)), 0), max(int(math.floor(y0)), 0)
        x1, y1 = min(int(math.ceil(x1)), self.width), min(int(math.ceil(y1)), self.height)
        n = self.subsamples
        step = 1.0 / n
        for py in range(y0, y1):
            for px in range(x0, x1):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(n):
                    y = py + (sy + 0.5) * step
                    for sx in range(n):
                        x = px + (sx + 0.5) * step
                        if inside(x, y):
                            r, g, b, a = paint(x, y) if callable(paint) else paint
                            acc[0] += r * a
                            acc[1] += g * a
                            acc[2] += b * a
                            acc[3] += a
                if acc[3] == 0.0:
                    continue
                src = [c / (n * n) for c in acc]
                dst = self.pixels[py * self.width + px]
                keep = 1.0 - src[3]
                self.pixels[py * self.width + px] = [s + d * keep for s, d in zip(src, dst)]

    def rgba_bytes(self, x, y):
        """Straight (not premultiplied) 8-bit R, G, B, A of one pixel."""
        r, g, b, a = self.pixels[y * self.width + x]
        if a <= 0.0:
            return 0, 0, 0, 0
        return tuple(min(255, int(round(c / a * 255))) for c in (r, g, b)) + (min(255, int(round(a * 255))),)


# Shapes --------------------------------------------------------------------------------------

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_in, r_out):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def segment(x1, y1, x2, y2, width):
    """A stroke with round ends."""
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy
    half = width / 2.0

    def inside(x, y):
        t = ((x - x1) * dx + (y - y1) * dy) / length2
        t = min(max(t, 0.0), 1.0)
        return (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 <= half * half

    return inside


def ellipse_outline(cx, cy, a, b, width):
    """The outline of an axis-aligned ellipse, by the first-order distance to its curve."""
    half = width / 2.0

    def inside(x, y):
        dx, dy = x - cx, y - cy
        f = (dx / a) ** 2 + (dy / b) ** 2 - 1.0
        gx, gy = 2 * dx / (a * a), 2 * dy / (b * b)
        g = math.hypot(gx, gy)
        return g > 0 and abs(f) / g <= half

    return inside


def both(*shapes):
    return lambda x, y: all(s(x, y) for s in shapes)


def radial(cx, cy, clock_angle_deg, r_from, r_to, width):
    """A stroke along a clock's radius; angle 0 points to 12, clockwise."""
    a = math.radians(clock_angle_deg)
    sx, sy = math.sin(a), -math.cos(a)
    return segment(cx + r_from * sx, cy + r_from * sy, cx + r_to * sx, cy + r_to * sy, width)


def hand(cx, cy, clock_angle_deg, length, width):
    return radial(cx, cy, clock_angle_deg, 0.0, length, width)


# Motifs --------------------------------------------------------------------------------------

OCEAN_LIGHT = rgb("#7cc4f4")
OCEAN_DEEP = rgb("#1d5fae")
GLOBE_RIM = rgb("#0e2f66")
GRID = rgb("#d9f0ff", 0.55)


def draw_globe(canvas, cx, cy, r, rim, grid_width, meridians=(0.45, 0.82), parallels=(-0.5, 0.5)):
    """A shaded globe with its equator, parallels and meridians."""
    hx, hy = cx - r * 0.35, cy - r * 0.4  # light from the top left

    def shade(x, y):
        return mix(OCEAN_LIGHT, OCEAN_DEEP, math.hypot(x - hx, y - hy) / (r * 1.45))

    box = (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)
    canvas.fill(disc(cx, cy, r), shade, box)
    body = disc(cx, cy, r - rim * 0.5)
    canvas.fill(both(body, segment(cx - r, cy, cx + r, cy, grid_width)), GRID, box)
    for p in parallels:
        y = cy + p * r
        canvas.fill(both(body, segment(cx - r, y, cx + r, y, grid_width)), GRID, box)
    canvas.fill(both(body, segment(cx, cy - r, cx, cy + r, grid_width)), GRID, box)
    for m in meridians:
        canvas.fill(both(body, ellipse_outline(cx, cy, r * m, r, grid_width)), GRID, box)
    canvas.fill(ring(cx, cy, r - rim, r), GLOBE_RIM, box)


def draw_clock(canvas, cx, cy, r, rim, hour, minute, tick_length):
    """A white clock face with a dark rim, four hour marks and two hands."""
    face_top, face_bottom = rgb("#ffffff"), rgb("#dfe6ee")
    box = (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)
    canvas.fill(disc(cx, cy, r), lambda x, y: mix(face_top, face_bottom, (y - (cy - r)) / (2 * r)), box)
    canvas.fill(ring(cx, cy, r - rim, r), rgb("#26313f"), box)
    mark = rgb("#5b6878")
    for i in range(4):
        outer = r - rim * 0.9
        canvas.fill(radial(cx, cy, i * 90, outer - tick_length, outer, max(rim * 0.8, 1.0)), mark, box)
    ink = rgb("#1b2430")
    hour_angle = (hour % 12 + minute / 60.0) * 30
    canvas.fill(hand(cx, cy, hour_angle, r * 0.5, max(rim * 1.05, 1.3)), ink, box)
    canvas.fill(hand(cx, cy, minute * 6, r * 0.74, max(rim * 0.8, 1.1)), ink, box)
    canvas.fill(disc(cx, cy, max(r * 0.12, 0.9)), rgb("#c62828"), box)


# Pictures ------------------------------------------------------------------------------------

def program_icon(size):
    """The program icon: a globe with the hands of a clock on it, ten past ten."""
    c = Canvas(size, size, subsamples(size))
    # Centre on a pixel's middle, so that the equator and the central meridian stay sharp.
    centre = (size - 1) / 2.0
    draw_program_picture(c, centre, centre, size, small=size <= 16)
    return c


def draw_program_picture(c, cx, cy, size, small=False, box=None):
    """The program icon's picture, `size` pixels across, centred on (cx, cy)."""
    s = size / 32.0
    r = size / 2.0 - 0.5
    if not small:
        # The lines keep their weight and the parallels their place as the picture grows.
        draw_globe(c, cx, cy, r, rim=max(1.3, s), grid_width=max(1.0, 0.5 * s), meridians=(0.45, 0.82),
                   parallels=(-7.0 * s / r, 7.0 * s / r))
    else:
        draw_globe(c, cx, cy, r, rim=1.0, grid_width=1.0, meridians=(0.55,), parallels=())
    white = rgb("#ffffff")
    shadow = rgb("#0b2146", 0.45)
    # At 16 x 16 the hands keep a width of almost two pixels, or they fade into the globe.
    hour_width, minute_width = max(2.8 * s, 1.9), max(2.2 * s, 1.6)
    for paint, off in ((shadow, 0.7 * s), (white, 0.0)):
        c.fill(hand(cx + off, cy + off, 300, 6.6 * s, hour_width), paint, box)
        c.fill(hand(cx + off, cy + off, 60, 10.4 * s, minute_width), paint, box)
    c.fill(disc(cx, cy, 1.9 * s), rgb("#c62828"), box)


def tray_icon(size):
    """The tray icon: a plain clock face, readable at 16 x 16."""
    c = Canvas(size, size, subsamples(size))
    s = size / 16.0
    centre = (size - 1) / 2.0 if size <= 24 else size / 2.0
    draw_clock(c, centre, centre, size / 2.0 - 0.5 * min(s, 1.0), rim=1.2 * s, hour=10, minute=10,
               tick_length=1.5 * s)
    return c


def about_banner():
    """The About box's banner: a night sky over a globe, and three clocks showing other hours."""
    w, h = 59, 162
    top, bottom = rgb("#0a1a3f"), rgb("#2e6db4")
    c = Canvas(w, h)
    c.fill(lambda x, y: True, lambda x, y: mix(top, bottom, y / h))  # opaque: a bitmap has no alpha
    star = rgb("#ffffff", 0.85)
    for sx, sy, sr in ((7, 6, 0.7), (50, 9, 0.8), (28, 4, 0.5), (12, 52, 0.5), (53, 47, 0.6), (4, 30, 0.45)):
        c.fill(disc(sx, sy, sr), star)
    draw_globe(c, w / 2.0, 30.5, 21.0, rim=1.4, grid_width=1.0)
    for cy, hour, minute in ((76.5, 3, 0), (110.5, 7, 30), (144.5, 11, 45)):
        draw_clock(c, w / 2.0, cy, 14.0, rim=1.6, hour=hour, minute=minute, tick_length=2.6)
    return c


def installer_sidebar():
    """The installer's welcome and finish pages' picture: the About banner's night sky and clocks
    around the program's globe, in the 164 x 314 pixels those pages give it at 100 % scaling."""
    w, h = 164, 314
    top, bottom = rgb("#0a1a3f"), rgb("#2e6db4")
    c = Canvas(w, h, 4)
    c.fill(lambda x, y: True, lambda x, y: mix(top, bottom, y / h))  # opaque: a bitmap has no alpha
    star = rgb("#ffffff", 0.85)
    for sx, sy, sr in ((14, 12, 0.9), (140, 20, 1.0), (80, 8, 0.7), (30, 150, 0.7), (150, 140, 0.8),
                       (10, 70, 0.6), (120, 296, 0.7), (22, 280, 0.8), (154, 230, 0.6)):
        c.fill(disc(sx, sy, sr), star, (sx - 2, sy - 2, sx + 2, sy + 2))
    size = 120
    draw_program_picture(c, w / 2.0, 90.0, size, box=(w / 2.0 - size / 2 - 2, 28, w / 2.0 + size / 2 + 2, 152))
    for cx, cy, hour, minute in ((38.0, 200.0, 3, 0), (82.0, 236.0, 7, 30), (126.0, 200.0, 11, 45)):
        draw_clock(c, cx, cy, 19.0, rim=1.8, hour=hour, minute=minute, tick_length=3.0)
    return c


# Writers -------------------------------------------------------------------------------------

def dib_32(canvas):
    """A 32-bit icon image: header, bottom-up BGRA colours, then the 1-bit transparency mask."""
    w, h = canvas.width, canvas.height
    colours = bytearray()
    mask = bytearray()
    mask_row_bytes = ((w + 31) // 32) * 4
    for y in reversed(range(h)):
        row = bytearray(mask_row_bytes)
        for x in range(w):
            r, g, b, a = canvas.rgba_bytes(x, y)
            colours += bytes((b, g, r, a))
            if a == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    # The height counts both the colours and the mask, as icon resources require.
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + bytes(colours) + bytes(mask)


def png(canvas):
    """A PNG image: 8-bit RGBA, unfiltered rows, one zlib stream. (Of PNG's row filters, none makes
    these pictures smaller: their anti-aliased edges defeat the predictions.)"""
    rows = bytearray()
    for y in range(canvas.height):
        rows.append(0)  # filter type None
        for x in range(canvas.width):
            rows += bytes(canvas.rgba_bytes(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def write_ico(path, canvases, png_from=PNG_FROM_SIZE):
    images = [png(c) if c.width >= png_from else dib_32(c) for c in canvases]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    path.write_bytes(bytes(out))


def write_bmp24(path, canvas):
    w, h = canvas.width, canvas.height
    row_bytes = (w * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(h)):
        row = bytearray()
        for x in range(w):
            r, g, b, _ = canvas.rgba_bytes(x, y)
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        pixels += row
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    path.write_bytes(file_header + info + bytes(pixels))


def median_cut(colours, count):
    """A palette of at most `count` colours for the pixels: the box of pixels with the widest spread
    in one channel is split at its median until there are `count` boxes; each gives its mean."""
    boxes = [list(colours)]
    while len(boxes) < count:
        def spread(box):
            return max(max(c[i] for c in box) - min(c[i] for c in box) for i in range(3))

        widest = max((b for b in boxes if len(b) > 1), key=spread, default=None)
        if widest is None or spread(widest) == 0:
            break
        channel = max(range(3), key=lambda i: max(c[i] for c in widest) - min(c[i] for c in widest))
        widest.sort(key=lambda c: c[channel])
        boxes.remove(widest)
        half = len(widest) // 2
        boxes += [widest[:half], widest[half:]]
    return [tuple(round(sum(c[i] for c in box) / len(box)) for i in range(3)) for box in boxes]


def write_bmp8(path, canvas):
    """An 8-bit bitmap with its own palette of 256 colours: a third of the 24-bit file, and on
    screen the same to the eye for a picture of soft gradients."""
    w, h = canvas.width, canvas.height
    pixels_rgb = [canvas.rgba_bytes(x, y)[:3] for y in range(h) for x in range(w)]
    palette = median_cut(pixels_rgb, 256)
    nearest = {}
    for colour in set(pixels_rgb):
        nearest[colour] = min(range(len(palette)),
                              key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))
    row_bytes = (w + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(h)):
        row = bytearray(nearest[pixels_rgb[y * w + x]] for x in range(w))
        row += bytes(row_bytes - len(row))
        pixels += row
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(pixels), 2835, 2835, len(palette), 0)
    offset = 14 + len(info) + len(colour_table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    path.write_bytes(file_header + info + colour_table + bytes(pixels))


def main():
    write_ico(RESOURCES / "worldial.ico", [program_icon(size) for size in ICON_SIZES])
    write_ico(RESOURCES / "tray_clock.ico", [tray_icon(size) for size in TRAY_ICON_SIZES])
    write_bmp8(RESOURCES / "about_banner.bmp", about_banner())
    # The launcher is kept tiny: its icon stops at 48 x 48 (shortcuts take Worldial.exe's), with the
    # images above 16 x 16 compressed as PNG, which Windows reads in icons since Vista.
    write_ico(RESOURCES / "kicklet.ico", [program_icon(size) for size in KICKLET_ICON_SIZES], KICKLET_PNG_FROM_SIZE)
    write_bmp24(RESOURCES / "installer_sidebar.bmp", installer_sidebar())


if __name__ == "__main__":
    main()
