"""The floor plan of the house: storeys, rooms, openings.

Axes: +x is east, +z is north, +y is up. The origin is the south-west corner of
the house (outer wall centre lines) at the top of the ground-floor boards.
Units are scene units; the player stands 2.76 tall, so doors are 3.2 high and
rooms are generous.
"""
from scene import obj, solid, visual, rect_minus, cut_span, Comp, render, boxcol

# storey heights: top of the floor boards
CELLAR = -4.2
GROUND = 0.0
UPPER = 4.2
LOFT = 8.4
ROOM_H = 4.0          # floor to ceiling
SLAB = 0.2            # floor slab under the boards
YARD = -0.3           # top of the ground outside
KNEE = 1.6            # loft knee wall
RIDGE = 4.2           # loft floor to ridge
HOUSE_X, HOUSE_Z = 32.0, 18.0

T_PART = 0.075        # each room lines its half of a partition
T_EXT = 0.1           # inner lining of an outer wall
CLAD = 0.2            # outer cladding

DOOR_W, DOOR_H = 1.7, 3.2
SMALL_W, SMALL_H = 1.5, 2.9
WIN_B, WIN_T = 1.2, 3.0

# colours (r g b) of the house's materials
C = {
    "boards": (0.50, 0.38, 0.27), "oldboards": (0.42, 0.34, 0.27), "darkboards": (0.34, 0.25, 0.18),
    "plaster": (0.62, 0.60, 0.55), "ceiling": (0.55, 0.54, 0.50),
    "wp_green": (0.40, 0.47, 0.36), "wp_blue": (0.38, 0.43, 0.52), "wp_yellow": (0.62, 0.56, 0.40),
    "wp_rose": (0.60, 0.45, 0.46), "wp_red": (0.50, 0.27, 0.24), "wp_brown": (0.46, 0.38, 0.30),
    "wp_grey": (0.46, 0.46, 0.44), "wp_olive": (0.45, 0.44, 0.30),
    "tiles_w": (0.72, 0.74, 0.72), "tiles_k": (0.62, 0.66, 0.60), "tiles_floor": (0.45, 0.45, 0.42),
    "brick": (0.48, 0.30, 0.24), "stone": (0.45, 0.44, 0.42), "dirt": (0.33, 0.27, 0.21),
    "falu": (0.45, 0.12, 0.09), "white": (0.80, 0.78, 0.72), "roof": (0.20, 0.19, 0.20),
    "wood": (0.47, 0.33, 0.21), "darkwood": (0.28, 0.19, 0.13), "metal": (0.45, 0.46, 0.48),
    "fabric_red": (0.45, 0.13, 0.12), "fabric_green": (0.22, 0.32, 0.22), "fabric_grey": (0.42, 0.40, 0.38),
}
# A faint cold glow on what stands outside: the moonlight.
MOON = (0.045, 0.05, 0.075)


def col(name, a=None):
    c = list(C[name])
    if a is not None:
        c.append(a)
    return c


class Room:
    def __init__(self, key, storey_y, x0, x1, z0, z1, wall, floor=("boards", "boards"), ceil=("plaster", "ceiling"),
                 floor_holes=(), ceil_holes=(), no_walls="", has_floor=True, has_ceiling=False, solo="",
                 wall_from=None, height=ROOM_H, floor_name="Golv", ts_wall=(0.5, 0.5), ts_floor=(0.5, 0.5)):
        self.key = key
        self.y = storey_y
        self.x0, self.x1, self.z0, self.z1 = x0, x1, z0, z1
        self.wall = wall
        self.floor = floor
        self.ceil = ceil
        self.floor_holes = list(floor_holes)
        self.ceil_holes = list(ceil_holes)
        self.no_walls = no_walls
        self.has_floor = has_floor
        self.has_ceiling = has_ceiling
        self.solo = solo          # sides that stand alone inside another room: full thickness
        self.wall_from = wall_from
        self.height = height
        self.floor_name = floor_name
        self.ts_wall = ts_wall
        self.ts_floor = ts_floor
        self.children = []        # furniture and details added later

    @property
    def cx(self):
        return (self.x0 + self.x1) / 2

    @property
    def cz(self):
        return (self.z0 + self.z1) / 2


class Opening:
    """A hole in a wall: axis 'x' for a wall running along x at z = line, 'z' for
    one running along z at x = line; from a0 to a1 along the wall, y0..y1 absolute."""

    def __init__(self, axis, line, a0, a1, y0, y1, what=""):
        self.axis, self.line, self.a0, self.a1, self.y0, self.y1, self.what = axis, line, a0, a1, y0, y1, what


OPENINGS = []


def opening(axis, line, a0, a1, y0, y1, what=""):
    o = Opening(axis, line, a0, a1, y0, y1, what)
    OPENINGS.append(o)
    return o


def openings_on(axis, line, a0, a1, y0, y1):
    out = []
    for o in OPENINGS:
        if o.axis == axis and abs(o.line - line) < 1e-3 and o.a1 > a0 + 1e-6 and o.a0 < a1 - 1e-6 \
                and o.y1 > y0 + 1e-6 and o.y0 < y1 - 1e-6:
            out.append(o)
    return out


HOUSE_SIDES = {"S": ("x", 0.0), "N": ("x", HOUSE_Z), "W": ("z", 0.0), "E": ("z", HOUSE_X)}


def is_exterior(axis, line):
    return (axis == "x" and (abs(line) < 1e-6 or abs(line - HOUSE_Z) < 1e-6)) or \
           (axis == "z" and (abs(line) < 1e-6 or abs(line - HOUSE_X) < 1e-6))


def room_nodes(r):
    """Floor, ceiling and wall linings of a room."""
    out = []
    y = r.y
    if r.has_floor:
        rects = rect_minus((r.x0, r.x1, r.z0, r.z1), r.floor_holes)
        tex, c = r.floor
        for i, (a0, a1, b0, b1) in enumerate(rects):
            out.append(solid(r.floor_name, ((a0 + a1) / 2, y - SLAB / 2, (b0 + b1) / 2), (a1 - a0, SLAB, b1 - b0),
                             texture=tex, color=col(c), ts=list(r.ts_floor), tag="golv"))
    if r.has_ceiling:
        rects = rect_minus((r.x0, r.x1, r.z0, r.z1), r.ceil_holes)
        tex, c = r.ceil
        for a0, a1, b0, b1 in rects:
            out.append(visual("Tak", ((a0 + a1) / 2, y + r.height - 0.01, (b0 + b1) / 2), (a1 - a0, 0.02, b1 - b0),
                              texture=tex, color=col(c), ts=[0.5, 0.5]))
    if r.wall is None:
        return out
    ybot = r.wall_from if r.wall_from is not None else y
    ytop = y + r.height
    h = ytop - ybot
    tex, c = r.wall
    sides = [("S", "x", r.z0, r.x0, r.x1, +1), ("N", "x", r.z1, r.x0, r.x1, -1),
             ("W", "z", r.x0, r.z0, r.z1, +1), ("E", "z", r.x1, r.z0, r.z1, -1)]
    for side, axis, line, a0, a1, inward in sides:
        if side in r.no_walls:
            continue
        ext = is_exterior(axis, line)
        if not ext and side not in r.solo:
            # a wall between two rooms is built once for both (see partitions())
            PARTITIONS.append((r.y, axis, line, a0, a1, ybot, ytop, r.wall, r.ts_wall, r.key, inward))
            continue
        t, off = (2 * T_PART, 0.0) if side in r.solo else (T_EXT, inward * T_EXT / 2)
        out.extend(wall_pieces("Vagg" + side, axis, line, a0, a1, ybot, ytop, t, off, tex, c, r.ts_wall))
    return out


PARTITIONS = []


def wall_pieces(name, axis, line, a0, a1, ybot, ytop, t, off, tex, c, ts):
    h = ytop - ybot
    out = []
    ops = [(o.a0, o.a1, max(0.0, o.y0 - ybot), min(h, o.y1 - ybot))
           for o in openings_on(axis, line, a0, a1, ybot, ytop)]
    for s0, s1, p0, p1 in cut_span(a0, a1, h, ops):
        L = s1 - s0
        if L < 1e-3 or p1 - p0 < 1e-3:
            continue
        cy = ybot + (p0 + p1) / 2
        if axis == "x":
            center, size = ((s0 + s1) / 2, cy, line + off), (L, p1 - p0, t)
        else:
            center, size = (line + off, cy, (s0 + s1) / 2), (t, p1 - p0, L)
        out.append(solid(name, center, size, texture=tex, color=col(c), ts=list(ts)))
    return out


def partitions(storey_y):
    """The walls between rooms of one storey: one box per stretch of wall when both
    rooms have the same paper on it, else a half-thick lining for each side."""
    out = []
    groups = {}
    for (y, axis, line, a0, a1, ybot, ytop, wall, ts, key, side) in PARTITIONS:
        if abs(y - storey_y) > 1e-6:
            continue
        groups.setdefault((axis, round(line, 4), ybot, ytop), []).append((a0, a1, wall, ts, key, side))
    for (axis, line, ybot, ytop), spans in sorted(groups.items()):
        cuts = sorted({v for sp in spans for v in (sp[0], sp[1])})
        pieces = []
        for lo, hi in zip(cuts, cuts[1:]):
            mid = (lo + hi) / 2
            here = {sp[5]: sp for sp in spans if sp[0] <= mid <= sp[1]}
            if not here:
                continue
            key_ = tuple((side, here[side][2], here[side][4]) for side in sorted(here))
            if pieces and pieces[-1][1] == lo and pieces[-1][2] == key_:
                pieces[-1][1] = hi
            else:
                pieces.append([lo, hi, key_, here])
        for lo, hi, key_, here in pieces:
            walls = {sp[2][0] for sp in here.values()}
            if len(walls) == 1:
                # the same kind of wall on both sides: one wall, in the paper of the room on its low side
                sp = here[min(here)]
                (tex, c) = sp[2]
                out.extend(wall_pieces("Vagg_" + sp[4], axis, line, lo, hi, ybot, ytop, 2 * T_PART, 0.0, tex, c,
                                       sp[3]))
            else:
                for side, sp in sorted(here.items()):
                    (tex, c) = sp[2]
                    out.extend(wall_pieces("Vagg_" + sp[4], axis, line, lo, hi, ybot, ytop, T_PART,
                                           side * T_PART / 2, tex, c, sp[3]))
    return out


def cladding(side, y0, y1, name):
    """The painted outer boards of one facade band, cut around its openings."""
    axis, line = HOUSE_SIDES[side]
    outward = -1 if line == 0.0 else +1
    a0, a1 = (-CLAD, (HOUSE_X if axis == "x" else HOUSE_Z) + CLAD)
    h = y1 - y0
    ops = [(o.a0, o.a1, max(0.0, o.y0 - y0), min(h, o.y1 - y0)) for o in openings_on(axis, line, a0, a1, y0, y1)]
    out = []
    for s0, s1, p0, p1 in cut_span(a0, a1, h, ops):
        L = s1 - s0
        if L < 1e-3 or p1 - p0 < 1e-3:
            continue
        cy = y0 + (p0 + p1) / 2
        if axis == "x":
            center, size = ((s0 + s1) / 2, cy, line + outward * CLAD / 2), (L, p1 - p0, CLAD)
        else:
            center, size = (line + outward * CLAD / 2, cy, (s0 + s1) / 2), (CLAD, p1 - p0, L)
        out.append(solid(name, center, size, texture="boards", color=col("falu"), ts=[0.6, 0.6], emission=list(MOON)))
    return out
