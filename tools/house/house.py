"""The house itself: rooms of each storey, windows, stairs, loft and roof."""
import math

from scene import obj, solid, visual, trigger, light, Comp, render, boxcol, use
from plan import (Room, opening, room_nodes, cladding, col, C, MOON, CELLAR, GROUND, UPPER, LOFT, ROOM_H, SLAB,
                  YARD, KNEE, RIDGE, HOUSE_X, HOUSE_Z, T_EXT)
import layout

# ------------------------------------------------------------------ openings

for d in layout.DOORS:
    opening(d["axis"], d["line"], d["a0"], d["a0"] + d["w"], d["y"], d["y"] + d["h"], d["name"])
e = layout.EXIT_DOOR
opening(e["axis"], e["line"], e["a0"], e["a0"] + e["w"], e["y"], e["y"] + e["h"], "exit door")
s = layout.SECRET_DOOR
opening(s["axis"], s["line"], s["a0"], s["a0"] + s["w"], s["y"], s["y"] + s["h"], "secret door")
for w in layout.WINDOWS + [layout.CLIMB_WINDOW, layout.BOARDED_WINDOW]:
    opening(*w)
for dw in layout.DOORWAYS:
    opening(*dw)

# ------------------------------------------------------------------ rooms

WP = "wallpaper"
GF_STAIR_HOLE = (11.0, 13.4, 0.0, 8.0)
CELLAR_STAIR_HOLE = (15.0, 21.5, 15.6, 18.0)
LOFT_STAIR_HOLE = (24.5, 30.0, 9.8, 12.0)
FALL_HOLE = (13.0, 16.0, 8.2, 11.8)

ROOMS = {}


def room(key, *a, **kw):
    r = Room(key, *a, **kw)
    ROOMS[key] = r
    return r


# ground floor
room("Vardagsrum", GROUND, 0, 11, 0, 10.5, (WP, "wp_green"))
room("Hall", GROUND, 11, 19, 0, 10.5, (WP, "wp_brown"), ceil_holes=[GF_STAIR_HOLE])
room("Stadskrub", GROUND, 11, 13.6, 8.2, 10.5, ("plaster", "plaster"), no_walls="NW", solo="SE",
     has_floor=False, has_ceiling=False)
room("Kok", GROUND, 19, 32, 0, 10.5, ("tiles", "tiles_k"), floor=("tiles", "tiles_floor"), ts_wall=(1.2, 1.2),
     ts_floor=(0.8, 0.8))
room("KorridorNere", GROUND, 0, 32, 10.5, 13, (WP, "wp_olive"))
room("BadrumNere", GROUND, 0, 6.5, 13, 18, ("tiles", "tiles_w"), floor=("tiles", "tiles_floor"), ts_wall=(1.2, 1.2),
     ts_floor=(0.8, 0.8), has_ceiling=True)
room("RumBV", GROUND, 6.5, 14.5, 13, 18, (WP, "wp_red"), has_ceiling=True)
room("Groventre", GROUND, 14.5, 24.5, 13, 18, ("plaster", "plaster"), floor=("boards", "darkboards"),
     floor_holes=[CELLAR_STAIR_HOLE])
room("Matsal", GROUND, 24.5, 32, 13, 18, (WP, "wp_yellow"))
# upper floor
room("SR1", UPPER, 0, 11, 0, 8, (WP, "wp_blue"))
room("Trapphus", UPPER, 11, 13.4, 0, 8, ("plaster", "plaster"), no_walls="N", has_floor=False)
room("SR2", UPPER, 13.4, 22.5, 0, 8, (WP, "wp_yellow"))
room("Barnrum", UPPER, 22.5, 32, 0, 8, (WP, "wp_rose"))
room("KorridorUppe", UPPER, 0, 32, 8, 12, (WP, "wp_grey"), ceil_holes=[FALL_HOLE])
room("BadrumUppe", UPPER, 0, 8, 12, 18, ("tiles", "tiles_w"), floor=("tiles", "tiles_floor"), ts_wall=(1.2, 1.2),
     ts_floor=(0.8, 0.8))
room("SR3", UPPER, 8, 17, 12, 18, (WP, "wp_green"))
room("Syrum", UPPER, 17, 32, 12, 18, (WP, "wp_brown"))
room("Kladkammare", UPPER, 17, 19.4, 15.8, 18, ("plaster", "plaster"), no_walls="NW", solo="SE",
     has_floor=False, has_ceiling=False)
room("Vindstrappa", UPPER, 24.5, 32, 9.8, 12, ("plaster", "plaster"), no_walls="NE", solo="SW",
     has_floor=False)
# loft: floors only, its walls follow the roof (below)
room("VindVast", LOFT, 0, 11, 0, 18, None, floor=("boards", "oldboards"), no_walls="SNWE", has_ceiling=False)
room("VindMitt", LOFT, 11, 18, 0, 18, None, floor=("boards", "oldboards"), no_walls="SNWE", has_ceiling=False,
     floor_holes=[FALL_HOLE])
room("VindOst", LOFT, 18, 32, 0, 18, None, floor=("boards", "oldboards"), no_walls="SNWE", has_ceiling=False,
     floor_holes=[LOFT_STAIR_HOLE])
# cellar
room("Kallarhall", CELLAR, 11, 32, 10.5, 18, ("stone", "stone"), floor=("stone", "stone"),
     ceil=("boards", "darkboards"), ceil_holes=[CELLAR_STAIR_HOLE], ts_wall=(0.6, 0.6), has_ceiling=True)
room("Fangelse", CELLAR, 0, 11, 10.5, 18, ("brick", "brick"), floor=("stone", "stone"), ceil=("boards", "darkboards"),
     ts_wall=(0.7, 0.7), has_ceiling=True)
room("Pannrum", CELLAR, 0, 11, 0, 10.5, ("brick", "brick"), floor=("stone", "stone"), ceil=("boards", "darkboards"),
     ts_wall=(0.7, 0.7), has_ceiling=True)
room("Forrad", CELLAR, 11, 18.5, 0, 10.5, ("stone", "stone"), floor=("dirt", "dirt"), ceil=("boards", "darkboards"),
     ts_wall=(0.6, 0.6), has_ceiling=True)
room("Vinkallare", CELLAR, 18.5, 26, 0, 10.5, ("brick", "brick"), floor=("stone", "stone"),
     ceil=("boards", "darkboards"), ts_wall=(0.7, 0.7), has_ceiling=True)
room("Kolkallare", CELLAR, 26, 32, 0, 10.5, ("stone", "stone"), floor=("dirt", "dirt"), ceil=("boards", "darkboards"),
     ts_wall=(0.6, 0.6), has_ceiling=True)

STOREYS = [
    ("Kallare", "The cellar: stone and brick under the whole house.",
     ["Kallarhall", "Fangelse", "Pannrum", "Forrad", "Vinkallare", "Kolkallare"]),
    ("Bottenvaning", "Ground floor: living room, hall with the front door, kitchen, corridor and the rooms behind it.",
     ["Vardagsrum", "Hall", "Stadskrub", "Kok", "KorridorNere", "BadrumNere", "RumBV", "Groventre", "Matsal"]),
    ("Overvaning", "Upper floor: three bedrooms, the child's room, bathroom, sewing room and the loft stairs.",
     ["SR1", "Trapphus", "SR2", "Barnrum", "KorridorUppe", "BadrumUppe", "SR3", "Syrum", "Kladkammare",
      "Vindstrappa"]),
    ("Vind", "The loft under the roof, cut in three by board walls.", ["VindVast", "VindMitt", "VindOst"]),
]

ROOM_NOTES = {
    "Vardagsrum": "Living room. The west window can be climbed through.",
    "Hall": "Hall: the front door (the way out) and the stairs up.",
    "Stadskrub": "Broom cupboard under the landing (door5).",
    "Kok": "Kitchen: cupboards, drawers, fridge, microwave.",
    "KorridorNere": "Ground-floor corridor; the back door at its east end.",
    "BadrumNere": "Ground-floor bathroom.",
    "Kladkammare": "A small store off the sewing room (door6).",
    "RumBV": "Study. The bookcase in the north wall is a hidden door.",
    "Groventre": "Back room with the cellar stairs (door4 from the corridor).",
    "Matsal": "Dining room: plates on the sideboard, the tile puzzle on the wall.",
    "SR1": "Master bedroom: bed 1, the walk-in wardrobe (door7), the safe.",
    "Trapphus": "Stair well above the hall stairs.",
    "SR2": "The player's room: the bed where each day starts, the vent to the child's room.",
    "Barnrum": "Child's room: the teddy and the hole in the wall.",
    "KorridorUppe": "Upper corridor; creaking boards.",
    "BadrumUppe": "Upper bathroom: the screwed plate over the vent.",
    "SR3": "Bedroom 3: bed 3, wardrobe (door8).",
    "Syrum": "Sewing and lumber room: the mannequin, the two-door wardrobe, the small store (door6).",
    "Vindstrappa": "The loft stairs at the end of the upper corridor, behind the loft door that locks itself.",
    "VindVast": "West loft: the fan in the board wall, the fan room behind it.",
    "VindMitt": "Middle loft: the rotten boards that give way.",
    "VindOst": "East loft: the boarded gable window.",
    "Kallarhall": "Cellar hall at the foot of the stairs; the sliding door to the wine cellar.",
    "Fangelse": "The cell behind bars, watched by a camera.",
    "Pannrum": "Boiler room: the guillotine, the coffin, the fuse box.",
    "Forrad": "Store room.",
    "Vinkallare": "Wine cellar behind the sliding door.",
    "Kolkallare": "Coal cellar.",
}


def window_node(w, climb=False):
    axis, line, a0, a1, y0, y1, name = w
    width, height = a1 - a0, y1 - y0
    yaw = 0 if axis == "x" else 90
    cy = (y0 + y1) / 2
    pos = ((a0 + a1) / 2, cy, line) if axis == "x" else (line, cy, (a0 + a1) / 2)
    glass = dict(color=[0.06, 0.08, 0.12, 0.75], emission=[0.07, 0.09, 0.15])
    sill = visual("Bleck", (0, -height / 2 - 0.04, 0.05), (width + 0.2, 0.08, 0.45), texture="wood",
                  color=col("white"))
    if climb:
        n = obj(name, pos=list(pos), rot=[0, yaw, 0])
        # the sash opens into the room on a hinge at one side
        sash = obj("Sash", pos=[-width / 2, 0, 0.02], tag="window", layer=10,
                   comment="The climb: the door ray sees the tag; PlayerWindowController plays WindowOpenClose here.")
        sash.comp("Animation", clips="house/WindowOpenClose", playAutomatically=False)
        sash.comps.append(boxcol([width, height, 0.06], center=[width / 2, 0, 0]))
        sash.add(visual("Ruta", (width / 2, 0, 0), (width, height, 0.04), **glass))
        n.add(sash, sill)
        return n
    n = solid(name, pos, (width, height, 0.03), layer=10, rot=[0, yaw, 0], **glass)
    n.add(sill)
    return n


def stairs(name, center, size, rot, steps, tex=("boards", "darkboards")):
    """Stepped stairs; the walkable ramp under the steps is named StairColliderC."""
    n = obj(name, pos=list(center), rot=rot)
    s = obj("StairColliderC", static=True, tag="golv",
            comment="The steps are drawn; the ramp under them is what feet and the navmesh walk on.")
    s.comps.append(Comp("MeshRenderer", [("shape", "stairs"), ("size", list(size)), ("steps", steps),
                                         ("color", col(tex[1])), ("texture", tex[0]), ("textureScale", [0.6, 0.6])]))
    s.comps.append(Comp("MeshCollider", [("shape", "wedge"), ("size", list(size))]))
    n.add(s)
    w, h, L = size
    ang = math.degrees(math.atan2(h, L))
    # a stringer and a hand rail on each open side
    n.add(visual("Vangstycke", (w / 2 + 0.04, 0, 0), (0.08, 0.35, math.hypot(h, L)), texture="wood",
                 color=col("darkwood"), rot=[-ang, 0, 0]))
    n.add(visual("Ledstang", (w / 2 + 0.04, 1.15, 0), (0.07, 0.07, math.hypot(h, L)), texture="wood",
                 color=col("darkwood"), rot=[-ang, 0, 0]))
    return n


def railing(name, a, b, y, h=1.1):
    """A banister between two floor points a, b (x, z) at floor height y."""
    (x0, z0), (x1, z1) = a, b
    L = math.hypot(x1 - x0, z1 - z0)
    c = ((x0 + x1) / 2, y + h / 2, (z0 + z1) / 2)
    if abs(x1 - x0) > abs(z1 - z0):
        size = (L, h, 0.08)
    else:
        size = (0.08, h, L)
    n = obj(name, static=True, pos=list(c))
    n.comps.append(boxcol(list(size)))
    n.add(visual("Handledare", (0, h / 2, 0), (size[0] + 0.02, 0.08, size[2] + 0.06), texture="wood",
                 color=col("darkwood")))
    n.add(visual("Spjalor", (0, -0.05, 0), (size[0], h - 0.1, size[2] * 0.5), texture="wood", color=col("darkwood",
                                                                                                       )))
    return n


def roof_y(z):
    return LOFT + KNEE + RIDGE_RISE * min(z, HOUSE_Z - z) / (HOUSE_Z / 2)


RIDGE_RISE = RIDGE - KNEE


def pentagon(name, x, t, tex, color, gap=None, emission=None):
    """A wall across the loft following the roof (gables and board walls).

    gap = (z0, z1, y0, y1): an opening in it (a passage, a window, a duct)."""
    n = obj(name)
    yk = LOFT + KNEE
    mid = HOUSE_Z / 2
    kw = dict(texture=tex, color=col(color), ts=[0.6, 0.6], emission=emission)
    if gap is None:
        n.add(solid("Knut", (x, LOFT + KNEE / 2, mid), (t, KNEE, HOUSE_Z), **kw))
        h = RIDGE_RISE
        n.add(solid("GavelS", (x, yk + h / 2, mid / 2), (t, h, mid), shape="wedge", collider=False, **kw))
        n.add(solid("GavelN", (x, yk + h / 2, mid + mid / 2), (t, h, mid), shape="wedge", rot=[0, 180, 0],
                    collider=False, **kw))
        return n
    z0, z1, y0, y1 = gap
    n.add(solid("KnutS", (x, LOFT + KNEE / 2, z0 / 2), (t, KNEE, z0), **kw))
    n.add(solid("KnutN", (x, LOFT + KNEE / 2, (z1 + HOUSE_Z) / 2), (t, KNEE, HOUSE_Z - z1), **kw))
    if y0 > LOFT + 1e-3:
        n.add(solid("Under", (x, (LOFT + y0) / 2, (z0 + z1) / 2), (t, y0 - LOFT, z1 - z0), **kw))
    hs = roof_y(z0) - yk
    n.add(solid("GavelS", (x, yk + hs / 2, z0 / 2), (t, hs, z0), shape="wedge", collider=False, **kw))
    hn = roof_y(z1) - yk
    n.add(solid("GavelN", (x, yk + hn / 2, (z1 + HOUSE_Z) / 2), (t, hn, HOUSE_Z - z1), shape="wedge",
                rot=[0, 180, 0], collider=False, **kw))
    top = min(roof_y(z0), roof_y(z1))
    if y1 < yk:
        n.add(solid("Mellan", (x, (y1 + yk) / 2, (z0 + z1) / 2), (t, yk - y1, z1 - z0), **kw))
        y1 = yk
    if top - y1 > 1e-3:
        n.add(solid("Overstycke", (x, (y1 + top) / 2, (z0 + z1) / 2), (t, top - y1, z1 - z0), **kw))
    return n


def roof():
    n = obj("Tak", comment="The roof: two slopes on the loft's knee walls, ridge along x.")
    half = HOUSE_Z / 2
    ang = math.degrees(math.atan2(RIDGE_RISE, half))
    over = 0.8
    L = (half + over) / math.cos(math.radians(ang))
    t = 0.25
    for nm, sgn in (("TakfallS", 1), ("TakfallN", -1)):
        zc = half / 2 - over / 2 if sgn > 0 else HOUSE_Z - (half / 2 - over / 2)
        yc = LOFT + KNEE + RIDGE_RISE * ((half / 2 - over / 2) / half)
        # lift the slab by half its thickness along its normal
        nz = -math.sin(math.radians(ang)) * sgn
        ny = math.cos(math.radians(ang))
        c = (HOUSE_X / 2, yc + ny * t / 2, zc + nz * t / 2)
        # not static: nobody walks on the roof, so the navmesh leaves it out
        n.add(solid(nm, c, (HOUSE_X + 2 * over, t, L), texture="boards", color=col("roof"), ts=[0.8, 0.8],
                    emission=list(MOON), rot=[-ang * sgn, 0, 0], static=False))
    n.add(visual("Nock", (HOUSE_X / 2, LOFT + RIDGE + 0.2, half), (HOUSE_X + 2 * over, 0.2, 0.4), texture="wood",
                 color=col("roof"), emission=list(MOON)))
    n.add(visual("Skorsten", (9.0, LOFT + RIDGE + 0.6, half + 1.5), (1.0, 2.4, 1.0), texture="brick",
                 color=col("brick"), emission=list(MOON)))
    return n


def loft_walls():
    n = obj("Vindsvaggar", comment="Gables and board walls of the loft, each following the roof.")
    n.add(pentagon("GavelV", -0.1, 0.3, "boards", "falu", gap=(8.3, 9.7, LOFT + 1.0, LOFT + 2.4),
                   emission=list(MOON)))
    n.add(pentagon("GavelO", HOUSE_X + 0.1, 0.3, "boards", "falu", gap=(8.3, 9.7, LOFT + 1.0, LOFT + 2.4),
                   emission=list(MOON)))
    # the fan wall: a duct through it is the only way into the little room behind
    n.add(pentagon("FlaktVagg", 3.0, 0.15, "boards", "oldboards", gap=(9.0, 10.8, LOFT, LOFT + 2.1)))
    n.add(pentagon("BradvaggV", 11.0, 0.15, "boards", "oldboards", gap=(8.2, 11.8, LOFT, LOFT + 3.4)))
    n.add(pentagon("BradvaggO", 18.0, 0.15, "boards", "oldboards", gap=(8.2, 11.8, LOFT, LOFT + 3.4)))
    # board walls along the middle loft keep the way across the rotten boards narrow
    for nm, z in (("GangvaggS", 8.2), ("GangvaggN", 11.8)):
        h = roof_y(z) - LOFT
        n.add(solid(nm, (14.5, LOFT + h / 2, z), (7.0, h, 0.15), texture="boards", color=col("oldboards"),
                    ts=[0.6, 0.6]))
    # knee walls inside the eaves
    for nm, z in (("KnavaggS", T_EXT / 2), ("KnavaggN", HOUSE_Z - T_EXT / 2)):
        n.add(solid(nm, (HOUSE_X / 2, LOFT + KNEE / 2, z), (HOUSE_X, KNEE, T_EXT), texture="boards",
                    color=col("oldboards"), ts=[0.6, 0.6]))
    return n


def facades():
    n = obj("Fasad", comment="Red-painted boards outside, in bands per storey.")
    bands = [("Sockel", YARD - 0.1, UPPER), ("Overvaning", UPPER, LOFT)]
    for side in "SNWE":
        for nm, y0, y1 in bands:
            for piece in cladding(side, y0, y1, "Fasad" + side + nm):
                n.add(piece)
    for side in "SN":
        for piece in cladding(side, LOFT, LOFT + KNEE, "Fasad" + side + "Knut"):
            n.add(piece)
    return n
