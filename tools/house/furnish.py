"""Fixed furniture, lamps and the fixtures of the house, room by room.

Everything here that has a collider and never moves is static, so the navmesh
flows around it. Places where loose items can lie are collected in SPOTS
(name -> x, y, z of a surface) for items.py.
"""
import math

from scene import obj, use, solid, visual, trigger, point, light, Comp, render, boxcol
from plan import col, MOON, CELLAR, GROUND, UPPER, LOFT, YARD, T_PART, T_EXT
from doors import cabinet, chest, walkin_wardrobe, wall_door, pivot_of
from house import ROOMS, stairs, railing, window_node
import layout

SPOTS = {}


def spot(name, x, y, z):
    SPOTS[name] = (x, y, z)


def add(room, *nodes):
    for n in nodes:
        ROOMS[room].children.append(n)


# ------------------------------------------------------------------ small pieces

def table(name, pos, w, d, h, yaw=0, tex="wood", color="wood", top_only=False):
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(boxcol([w, h, d], center=[0, h / 2, 0]))
    n.add(visual("Skiva", (0, h - 0.03, 0), (w, 0.06, d), texture=tex, color=col(color)))
    if not top_only:
        # the legs as two end boards, set in a little from the edges
        long_x = w >= d
        for i, sgn in enumerate((-1, 1)):
            if long_x:
                c, sz = (sgn * (w / 2 - 0.12), (h - 0.06) / 2, 0), (0.08, h - 0.06, d - 0.2)
            else:
                c, sz = (0, (h - 0.06) / 2, sgn * (d / 2 - 0.12)), (w - 0.2, h - 0.06, 0.08)
            n.add(visual("Gavel%d" % (i + 1), c, sz, texture=tex, color=col(color)))
    return n


def block(name, pos, size, yaw=0, tex="wood", color="wood", ts=(1.0, 1.0), emission=None):
    """A static box standing on the floor at pos (its bottom centre)."""
    w, h, d = size
    c = col(color) if isinstance(color, str) else list(color)
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(boxcol([w, h, d], center=[0, h / 2, 0]))
    n.add(visual("Kropp", (0, h / 2, 0), (w, h, d), texture=tex, color=c, ts=list(ts), emission=emission))
    return n


def rug(name, pos, w, d, color):
    return visual(name, (pos[0], pos[1] + 0.006, pos[2]), (w, 0.012, d), texture="fabric", color=color)


def ceiling_lamp(name, pos, intensity=1.0, rng=10, color=(1.0, 0.72, 0.45), hang=0.7):
    intensity *= 2.4
    """A shade hanging from the ceiling with the bulb's light inside it."""
    x, y, z = pos
    n = obj(name, pos=[x, y - hang - 0.12, z])
    n.comps.append(render("cylinder", [0.5, 0.24, 0.5], "fabric", [0.55, 0.45, 0.3], emission=[0.3, 0.2, 0.1]))
    n.comp("Light", color=list(color), intensity=intensity, range=rng)
    n.add(visual("Sladd", (0, hang / 2 + 0.12, 0), (0.02, hang, 0.02), color=[0.05, 0.05, 0.05]))
    return n


def bulb(name, pos, intensity=0.8, rng=9, color=(1.0, 0.7, 0.42)):
    intensity *= 2.4
    """A bare bulb on its wire."""
    x, y, z = pos
    n = obj(name, pos=[x, y, z])
    n.comps.append(render("sphere", [0.16, 0.2, 0.16], None, [1, 0.9, 0.7], emission=[1.0, 0.75, 0.45],
                          receiveLight=False))
    n.comp("Light", color=list(color), intensity=intensity, range=rng)
    n.add(visual("Sladd", (0, 0.35, 0), (0.02, 0.5, 0.02), color=[0.05, 0.05, 0.05]))
    return n


def chair(name, pos, yaw=0, color="wood"):
    return use("Stol", name, pos=list(pos), rot=[0, yaw, 0])


def painting_frame(name, pos, yaw, w=1.2, h=0.9, color=(0.3, 0.25, 0.35)):
    """A fixed picture on a wall (not one of the paintings that fall)."""
    n = obj(name, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(render("box", [w + 0.12, h + 0.12, 0.04], "wood", col("darkwood")))
    n.add(visual("Bild", (0, 0, 0.025), (w, h, 0.01), color=list(color)))
    return n


# ------------------------------------------------------------------ the windows

def windows():
    for w in layout.WINDOWS:
        axis, line, a0, a1, y0, y1, name = w
        yield window_node(w)


def climb_window():
    w = layout.CLIMB_WINDOW
    n = obj("FonsterKlattring", comment="The living-room window the player can climb out of and back in through.")
    n.add(window_node(w, climb=True))
    _, line, a0, a1, y0, y1, _ = w
    zc = (a0 + a1) / 2
    n.add(trigger("CanJumpOut", (1.0, GROUND + 1.4, zc), (1.6, 2.8, 2.4),
                  comment="Inside the window: CanJumpOut (player) goes here."))
    n.add(trigger("CanJumpIn", (-1.2, YARD + 1.4, zc), (1.6, 2.8, 2.4),
                  comment="Outside the window: CanJumpIn (player) goes here."))
    n.add(point("PlayerOutPos", (-1.8, YARD, zc), rot=[0, -90, 0], comment="Where the player lands outside."))
    n.add(point("PlayerInPos", (1.8, GROUND, zc), rot=[0, 90, 0], comment="Where the player lands inside."))
    cin = obj("CamIndoor", active=False, pos=[1.6, GROUND + 2.17, zc], rot=[0, -90, 0],
              comment="Climbing out: this view follows CamInToOut through the window.")
    cin.comp("Camera", depth=5)
    cin.comp("Animation", clips="house/CamInToOut", playAutomatically=False)
    cout = obj("CamOutdoor", active=False, pos=[-1.6, YARD + 2.17, zc], rot=[0, 90, 0],
               comment="Climbing in: this view follows CamOutToIn through the window.")
    cout.comp("Camera", depth=5)
    cout.comp("Animation", clips="house/CamOutToIn", playAutomatically=False)
    n.add(cin, cout)
    hole = obj("HoleCollider", active=False, pos=[0, (y0 + y1) / 2, zc],
               comment="Closes the window hole while the player climbs.")
    hole.comps.append(boxcol([0.4, y1 - y0, a1 - a0]))
    n.add(hole)
    return n


# ------------------------------------------------------------------ ground floor

def vardagsrum():
    R = "Vardagsrum"
    sofa = obj("Soffa", static=True, pos=[5.5, GROUND, 9.55], rot=[0, 180, 0])
    sofa.comps.append(boxcol([4.2, 1.3, 1.3], center=[0, 0.65, 0]))
    fab = dict(texture="fabric", color=col("fabric_green"))
    sofa.add(visual("Sits", (0, 0.3, 0.1), (4.2, 0.6, 1.1), **fab),
             visual("Rygg", (0, 0.85, -0.5), (4.2, 1.1, 0.3), **fab))
    add(R, sofa)
    add(R, table("Soffbord", (5.5, GROUND, 7.0), 2.2, 1.1, 0.7, color="darkwood"))
    spot("VR_soffbord", 5.0, GROUND + 0.7, 7.1)
    spot("VR_soffbord2", 6.2, GROUND + 0.7, 6.9)
    arm = obj("Fatolj", static=True, pos=[2.0, GROUND, 6.4], rot=[0, 90, 0])
    arm.comps.append(boxcol([1.3, 1.3, 1.2], center=[0, 0.65, 0]))
    arm.add(visual("Sits", (0, 0.3, 0.1), (1.3, 0.6, 1.0), texture="fabric", color=col("fabric_red")),
            visual("Rygg", (0, 0.9, -0.45), (1.3, 1.2, 0.3), texture="fabric", color=col("fabric_red")))
    add(R, arm)
    # the display cabinet by the hall door: vitrinDoor1 (left) and vitrinDoor2 (right)
    v = cabinet("VitrinVR", (10.925 - 0.26, GROUND, 3.2), -90, 1.3, 2.1, 0.5, color="darkwood",
                shelves=(0.7, 1.35), glass_sides=True, plinth=0.1)
    for nm, tpl, x in (("vitrinDoor1", "VitrinDoorVRL", 0.6), ("vitrinDoor2", "VitrinDoorVRR", -0.6)):
        v.add(use(tpl, nm, pos=[x, 0.12, 0.27]))
    add(R, v)
    spot("VR_vitrin", 10.6, GROUND + 0.74, 3.2)
    add(R, rug("Matta", (5.5, GROUND, 7.2), 4.6, 3.4, [0.35, 0.12, 0.1]))
    add(R, painting_frame("Portratt", (0.1 + 0.02, GROUND + 2.4, 2.6), 90, 0.9, 1.2, (0.25, 0.22, 0.2)))
    # the wood stove in the corner
    st = obj("Kamin", static=True, pos=[1.0, GROUND, 1.0])
    st.comps.append(boxcol([1.2, 1.6, 1.2], center=[0, 0.8, 0]))
    st.add(visual("Kropp", (0, 0.8, 0), (1.2, 1.6, 1.2), texture="metal", color=[0.12, 0.12, 0.13]),
           visual("Lucka", (0.3, 0.7, 0.61), (0.5, 0.45, 0.02), color=[0.2, 0.08, 0.02], emission=[0.35, 0.12, 0.02]))
    add(R, st)


def painting_puzzle():
    """The painting of four pieces (tavla), off until the day sets it up."""
    n = obj("tavla", active=False, pos=[0.1, GROUND + 2.2, 8.4], rot=[0, 90, 0],
            comment="The painting that wants its four pieces back. The day cycle switches it on.")
    n.add(solid("Tavelram", (0, 0, 0.05), (1.6, 1.3, 0.08), texture="wood", color=[0.45, 0.33, 0.12], static=False,
                tag="tavelbitar"))
    n.add(visual("Bakgrund", (0, 0, 0.1), (1.4, 1.1, 0.01), color=[0.08, 0.07, 0.06]))
    colours = [(0.55, 0.4, 0.3), (0.35, 0.38, 0.5), (0.5, 0.45, 0.35), (0.3, 0.3, 0.25)]
    for i, (qx, qy) in enumerate(((-0.35, 0.27), (0.35, 0.27), (-0.35, -0.27), (0.35, -0.27))):
        n.add(visual("tb%dRam" % (i + 1), (qx, qy, 0.11), (0.68, 0.52, 0.01), color=list(colours[i]))
              .prop("active", False))
    n.add(trigger("TavelbitTrigger", (0, -0.6, 1.1), (2.0, 2.6, 1.8),
                  comment="Walk up with a piece: tavelbitTrigger (checkTavelbitar, checkTavla, tb1Ram..tb4Ram) goes here."))
    return n


def hall():
    R = "Hall"
    add(R, stairs("TrappaUpp", (12.2, GROUND + 2.1, 4.75), (2.2, 4.2, 6.5), [0, 0, 0], 21))
    add(R, walkin_wardrobe("Hallgarderob", (17.6, GROUND, 0.1 + 0.8), 0, "door9",
                           comment="Coat wardrobe by the front door (door9)."))
    v = cabinet("VitrinHall", (18.925 - 0.26, GROUND, 2.9), -90, 1.3, 2.1, 0.5, color="darkwood",
                shelves=(0.7, 1.35), glass_sides=True, plinth=0.1)
    for nm, tpl, x in (("vitrinDoor3", "VitrinDoorHallL", 0.6), ("vitrinDoor4", "VitrinDoorHall", -0.6)):
        v.add(use(tpl, nm, pos=[x, 0.12, 0.27]))
    add(R, v)
    spot("Hall_vitrin", 18.6, GROUND + 1.39, 2.9)
    add(R, chest("Hallbyra", (18.925 - 0.32, GROUND, 5.1), -90, 1.6, 1.2, 0.64,
                 [("loda9", 0.85), ("loda10", 0.45)], "Loda2", color="darkwood"))
    spot("Hall_byra", 18.6, GROUND + 1.2, 5.1)
    add(R, rug("Hallmatta", (15.6, GROUND, 4.5), 2.4, 5.0, [0.28, 0.18, 0.12]))
    add(R, ceiling_lamp("Hallampa", (15.8, GROUND + 4.0, 5.0), intensity=1.1, rng=10))
    add(R, painting_frame("Landskap", (13.5, GROUND + 2.5, 10.42), 180, 1.4, 0.9, (0.2, 0.25, 0.2)))
    # the broom cupboard: a shelf inside
    add("Stadskrub", solid("Hylla", (12.3, GROUND + 1.6, 10.2), (2.3, 0.05, 0.5), texture="wood",
                           color=col("boards")))
    spot("Stadskrub_hylla", 12.3, GROUND + 1.625, 10.2)
    add("Stadskrub", visual("Kvast", (11.4, GROUND + 0.9, 10.2), (0.05, 1.8, 0.05), shape="cylinder",
                            texture="wood", color=col("wood"), rot=[8, 0, 0]))


def kok():
    R = "Kok"
    # counter along the south wall: drawers, sink, drawers, stove
    add(R, chest("Lodskap1", (19.85, GROUND, 0.45), 0, 1.0, 1.15, 0.7, [("loda3", 0.9), ("loda4", 0.5)], "Loda2",
                 color="white"))
    add(R, block("Banklada1", (21.15, GROUND, 0.45), (1.6, 1.15, 0.7), color="white"))
    sink = cabinet("Diskbank", (23.2, GROUND, 0.45), 0, 2.4, 1.15, 0.7, color="white", plinth=0.1, top=False)
    for nm, x in (("kitchenDoor5", -1.15), ("kitchenDoor6", 0.03)):
        sink.add(use("KitchenDoor2", nm, pos=[x, 0.15, 0.37]))
    add(R, sink)
    spot("Kok_diskbank", 23.6, GROUND + 0.16, 0.45)
    add(R, chest("Lodskap2", (24.9, GROUND, 0.45), 0, 1.0, 1.15, 0.7, [("loda5", 0.9), ("loda6", 0.5)], "Loda2",
                 color="white"))
    add(R, block("Banklada2", (26.2, GROUND, 0.45), (1.6, 1.15, 0.7), color="white"))
    stove = obj("Spis", static=True, pos=[27.8, GROUND, 0.45])
    stove.comps.append(boxcol([1.6, 1.2, 0.7], center=[0, 0.6, 0]))
    stove.add(visual("Kropp", (0, 0.6, 0), (1.6, 1.2, 0.7), texture="metal", color=[0.15, 0.15, 0.16]))
    add(R, stove)
    add(R, solid("Bankskiva", (23.15, GROUND + 1.175, 0.475), (7.7, 0.05, 0.75), texture="wood", color=col("wood")))
    spot("Kok_bank1", 22.3, GROUND + 1.2, 0.55)
    spot("Kok_bank2", 26.3, GROUND + 1.2, 0.55)
    add(R, visual("Diskho", (23.2, GROUND + 1.16, 0.5), (1.2, 0.06, 0.5), texture="metal", color=col("metal")))
    # the fridge
    fr = cabinet("Kylskap", (29.75, GROUND, 0.7), 0, 1.4, 2.6, 1.2, tex=None, color="white", shelves=(0.9, 1.6))
    fr.add(use("KylDoor", "kylDoor", pos=[-0.68, 0.05, 0.62]))
    add(R, fr)
    spot("Kok_kyl", 29.75, GROUND + 0.94, 0.7)
    # wall cupboards between the windows: kitchenDoor1..4
    for cab, x, doors_ in (("Overskap1", 20.3, ("kitchenDoor1", "kitchenDoor2")),
                           ("Overskap2", 25.2, ("kitchenDoor3", "kitchenDoor4"))):
        c = cabinet(cab, (x, GROUND + 2.1, 0.35), 0, 2.0, 1.0, 0.5, color="white", shelves=(0.5,),
                    hollow=(cab == "Overskap1"))
        for nm, hx in zip(doors_, (-0.97, 0.02)):
            c.add(use("KitchenDoor1", nm, pos=[hx, 0.025, 0.27]))
        add(R, c)
    spot("Kok_overskap", 20.0, GROUND + 2.14, 0.35)
    # the microwave on the counter
    mw = cabinet("Mikro", (21.1, GROUND + 1.2, 0.45), 0, 0.75, 0.45, 0.5, tex=None, color="white", hollow=False)
    mw.add(use("MicroDoor", "Mikrodorr", pos=[-0.34, 0.05, 0.26]))
    sparks = obj("MicroSparks", active=False, pos=[0, 0.25, 0], comment="Sparks when the microwave is opened.")
    sparks.comp("ParticleEmitter", rate=40, lifetime=0.4, speed=1.5, spread=70, size=0.04, endSize=0.01,
                color=[1, 0.8, 0.3, 1], endColor=[1, 0.4, 0.1, 0], gravity=3)
    mw.add(sparks)
    add(R, mw)
    add(R, table("Kokbord", (25.5, GROUND, 6.2), 3.0, 1.6, 1.05))
    for i, (cx, cz, yaw) in enumerate(((24.6, 7.4, 180), (26.4, 5.0, 0))):
        add(R, chair("Kokstol%d" % (i + 1), (cx, GROUND, cz), yaw))
    spot("Kok_bord", 26.4, GROUND + 1.05, 6.3)
    spot("Kok_bord2", 25.2, GROUND + 1.05, 5.8)
    add(R, ceiling_lamp("Koklampa", (25.5, GROUND + 4.0, 6.2), intensity=1.0, rng=10))


def korridor_nere():
    R = "KorridorNere"
    add(R, table("Konsolbord", (0.45, GROUND, 11.75), 0.6, 1.6, 0.9, color="darkwood"))
    spot("KN_konsol", 0.45, GROUND + 0.9, 11.75)
    add(R, rug("Gangmatta", (15.0, GROUND, 11.75), 20.0, 1.2, [0.3, 0.14, 0.1]))
    add(R, ceiling_lamp("Korridorlampa", (8.0, GROUND + 4.0, 11.75), intensity=0.55, rng=8, hang=0.4))


def badrum_nere():
    R = "BadrumNere"
    add(R, block("Badkar", (0.75, GROUND, 15.7), (1.2, 0.8, 3.2), tex=None, color=[0.75, 0.75, 0.72]))
    add(R, visual("Vatten", (0.75, GROUND + 0.79, 15.7), (1.0, 0.02, 3.0), color=[0.1, 0.12, 0.1]))
    add(R, block("Toalett", (5.6, GROUND, 17.45), (0.6, 0.8, 0.7), tex=None, color=[0.78, 0.78, 0.75]))
    add(R, block("Handfat", (3.2, GROUND, 17.6), (0.8, 1.0, 0.5), tex=None, color=[0.78, 0.78, 0.75]))
    spot("BN_handfat", 3.4, GROUND + 1.0, 17.6)
    add(R, visual("Spegel", (3.2, GROUND + 2.0, 17.91), (0.8, 1.0, 0.02), color=[0.15, 0.17, 0.2],
                  emission=[0.03, 0.035, 0.05]))


def rum_bv():
    R = "RumBV"
    desk = obj("Skrivbord", pos=[7.1, GROUND, 15.5], rot=[0, 90, 0])
    desk.add(solid("Skiva", (0, 0.97, 0), (2.0, 0.06, 1.0), texture="wood", color=col("darkwood")))
    desk.add(solid("Gavel", (-0.95, 0.47, 0), (0.06, 0.94, 0.9), texture="wood", color=col("darkwood")))
    desk.add(chest("Lodhurts", (0.5, 0, 0.0), 0, 1.0, 0.94, 0.9, [("loda7", 0.72), ("loda8", 0.36)], "Loda2",
                   color="darkwood"))
    add(R, desk)
    spot("RumBV_skrivbord", 7.0, GROUND + 1.0, 16.1)
    spot("RumBV_skrivbord2", 7.2, GROUND + 1.0, 15.6)
    add(R, chair("Skrivbordsstol", (8.2, GROUND, 15.2), -90))
    add(R, painting_frame("Karta", (6.6, GROUND + 2.4, 15.5), 90, 1.4, 1.0, (0.45, 0.4, 0.3)))
    shelf = cabinet("Bokhylla", (11.1, GROUND, 17.925 - 0.23), 180, 1.6, 3.0, 0.45, color="darkwood",
                    shelves=(0.8, 1.5, 2.2))
    for i, (bx, by) in enumerate(((-0.45, 0.82), (0.2, 0.82), (-0.3, 2.22), (0.4, 2.22))):
        shelf.add(visual("Bocker%d" % (i + 1), (bx, by + 0.2, 0), (0.5, 0.4, 0.3), texture="fabric",
                         color=[0.3 + 0.1 * i, 0.15, 0.12]))
    book = solid("HemligBok", (0.35, 1.72, 0.02), (0.12, 0.42, 0.32), texture="fabric", color=[0.5, 0.35, 0.1],
                 tag="secretdoorbutton")
    book.note("A book that is a lever: the door ray opens the bookcase door a crack with it.")
    shelf.add(book)
    add(R, shelf)
    spot("RumBV_bokhylla", 10.7, GROUND + 1.52, 17.65)


def secret_door():
    """The bookcase that swings away from a hidden way out of the study."""
    s = layout.SECRET_DOOR
    (p, yaw) = pivot_of(s["axis"], s["line"], s["a0"], s["w"], s["y"], -1)
    n = obj("HemligDorr", pos=list(p), rot=[0, yaw, 0],
            comment="Behind the study's second bookcase: a hidden way out into the back yard.")
    d = obj("secretDoor", comment="The bookcase door: SecretDoorOpenLittle opens it a crack, SecretDoorOpen all the way.")
    d.comp("Animation", clips="house/SecretDoorOpenLittle house/SecretDoorOpen", playAutomatically=False)
    d.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    d.comps.append(boxcol([1.66, 3.1, 0.45], center=[0.85, 1.55, 0.33]))
    d.comp("NavMeshObstacle", comment="always carving: while it stands closed nobody walks through",
           center=[0.85, 1.55, 0.33], size=[1.66, 3.1, 0.5], carve=True)
    bc = cabinet("Hylla", (0.85, 0, 0.33), 0, 1.66, 3.1, 0.45, color="darkwood", shelves=(0.8, 1.5, 2.2))
    for ch in bc.children:
        ch.props = [(k, v) for k, v in ch.props if k != "static"]
        ch.comps = [c for c in ch.comps if c.type != "BoxCollider"]
    for i, by in enumerate((0.82, 1.52, 2.22)):
        bc.add(visual("Bocker%d" % (i + 1), (0, by + 0.2, 0), (1.3, 0.4, 0.3), texture="fabric",
                      color=[0.25, 0.12 + 0.05 * i, 0.1]))
    d.add(bc)
    n.add(d)
    trig = trigger("SecretDoorTrigger", (0.85, 1.4, 1.8), (2.2, 2.8, 1.8), active=False,
                   comment="Shown once the bookcase opens a crack: openSecretDoorTrigger (door secretDoor,\n"
                           "doorljud SecretDoorLjud, doorTrigger itself) goes here.")
    n.add(trig)
    lj = obj("SecretDoorLjud", active=False, pos=[0.85, 1.5, 0.3])
    lj.comp("AudioSource", clip="door_open", spatialBlend=1, maxDistance=25)
    n.add(lj)
    return n


def groventre():
    R = "Groventre"
    add(R, stairs("Kallartrappa", (18.25, CELLAR + 2.1, 16.7), (2.2, 4.2, 6.5), [0, 90, 0], 21,
                  tex=("boards", "darkboards")))
    add(R, railing("RackeS", (15.0, 15.55), (21.5, 15.55), GROUND))
    add(R, railing("RackeV", (14.95, 15.6), (14.95, 17.9), GROUND))
    sh = cabinet("Hyllor", (24.425 - 0.25, GROUND, 14.8), -90, 2.4, 2.2, 0.5, color="wood", shelves=(0.7, 1.4),
                 top=True)
    add(R, sh)
    spot("Gr_hylla", 24.15, GROUND + 1.42, 14.3)
    spot("Gr_hylla2", 24.15, GROUND + 0.72, 15.3)
    add(R, block("Tvattbalja", (16.0, GROUND, 14.0), (1.4, 0.8, 0.9), tex="metal", color=col("metal")))
    add(R, bulb("Glodlampa", (19.5, GROUND + 3.8, 14.3), intensity=0.6, rng=8))
    add(R, visual("Rockar", (16.2, GROUND + 2.2, 13.12), (1.8, 1.3, 0.15), texture="fabric", color=[0.22, 0.18, 0.15]))


def matsal():
    R = "Matsal"
    add(R, table("Matbord", (28.0, GROUND, 15.6), 3.0, 1.5, 1.05, color="darkwood"))
    for i, (cx, cz, yaw) in enumerate(((27.2, 16.8, 180), (28.8, 14.4, 0))):
        add(R, chair("Matstol%d" % (i + 1), (cx, GROUND, cz), yaw))
    spot("Matsal_bord", 27.4, GROUND + 1.05, 15.6)
    spot("Matsal_bord2", 28.7, GROUND + 1.05, 15.4)
    add(R, block("Skank", (31.925 - 0.3, GROUND, 15.5), (2.6, 1.0, 0.6), yaw=-90, color="darkwood"))
    spot("Matsal_skank", 31.55, GROUND + 1.0, 14.35)
    # a rack for the plates: they stand on edge between the lip and the back rail
    add(R, solid("Tallriksstall", (31.82, GROUND + 1.2, 15.5), (0.05, 0.4, 2.0), texture="wood", color=col("wood")))
    add(R, solid("Tallrikslist", (31.45, GROUND + 1.04, 15.5), (0.04, 0.08, 2.0), texture="wood", color=col("wood")))
    add(R, ceiling_lamp("Matsalslampa", (28.0, GROUND + 4.0, 15.6), intensity=0.7, rng=8))
    add(R, tile_puzzle())


def tile_puzzle():
    """Three sliding tiles in a frame of four places on the dining-room wall."""
    n = obj("Plattspel", pos=[25.8, GROUND + 2.1, 17.925 - 0.06], rot=[-90, 0, 0],
            comment="Sliding tiles. The board lies in its own x-z plane (its y looks out of the wall).\n"
                    "movePlatta (a touch on a tile moves it) goes on the game controller.")
    ram = obj("Ram", tag="platta", comment="The frame; its edges stop the tiles like a neighbouring tile does.")
    ram.comp("Rigidbody", isKinematic=True)
    for c, s_ in (((-0.55, 0.03, 0), (0.1, 0.1, 1.2)), ((0.55, 0.03, 0), (0.1, 0.1, 1.2)),
                  ((0, 0.03, -0.55), (1.2, 0.1, 0.1)), ((0, 0.03, 0.55), (1.2, 0.1, 0.1))):
        ram.comps.append(boxcol(list(s_), center=list(c)))
    ram.comps.append(render("box", [1.2, 0.04, 1.2], "wood", col("darkwood")))
    n.add(ram)
    cells = [(-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25)]   # the fourth place stays empty
    shades = [(0.55, 0.45, 0.3), (0.5, 0.4, 0.28), (0.45, 0.36, 0.25)]
    for i, (cx, cz) in enumerate(cells):
        t = obj("Platta%d" % (i + 1), tag="platta", pos=[cx, 0.05, cz],
                comment="plattaflyttas (Upp, H, Ner, V: which sides are free; flyttaPlatta) goes here." if i == 0
                else None)
        t.comp("Rigidbody", isKinematic=True)
        t.comps.append(boxcol([0.46, 0.06, 0.46]))
        t.comps.append(render("box", [0.46, 0.06, 0.46], None, list(shades[i])))
        for sn, sx, sz in (("TriggerU", 0, -0.5), ("TriggerH", -0.5, 0), ("TriggerN", 0, 0.5), ("TriggerV", 0.5, 0)):
            t.add(trigger(sn, (sx, 0, sz), (0.2, 0.04, 0.2)))
        n.add(t)
    return n


def ground_floor():
    vardagsrum()
    hall()
    kok()
    korridor_nere()
    badrum_nere()
    rum_bv()
    groventre()
    matsal()
    add("Vardagsrum", painting_puzzle())


# ------------------------------------------------------------------ upper floor

def sr1():
    R, Y = "SR1", UPPER
    add(R, use("Bed", "Bed1", pos=[3.0, Y, 8 - T_PART - 1.65], rot=[0, 180, 0]))
    for nm, dn, x in (("NattduksbordV", "loda11", 1.45), ("NattduksbordH", "loda12", 4.55)):
        add(R, chest(nm, (x, Y, 7.925 - 0.3), 180, 0.95, 0.8, 0.6, [(dn, 0.55)], "Loda1"))
    spot("SR1_nattV", 1.45, Y + 0.8, 7.6)
    spot("SR1_nattH", 4.55, Y + 0.8, 7.6)
    add(R, walkin_wardrobe("Garderob1", (10.925 - 0.8, Y, 2.5), -90, "door7",
                           comment="Walk-in wardrobe of the master bedroom (door7)."))
    safe = cabinet("Kassaskap", (6.0, Y, 7.925 - 0.45), 180, 1.0, 0.9, 0.9, tex="metal", color="metal", plinth=0.08)
    safe.add(use("SafeDoor", "Kassaskapsdorr", pos=[-0.4, 0.09, 0.46]))
    add(R, safe)
    spot("SR1_kassaskap", 6.0, Y + 0.12, 7.5)
    add(R, block("Kommod", (0.1 + 0.3, Y, 3.5), (1.6, 1.0, 0.6), yaw=90, color="darkwood"))
    spot("SR1_kommod", 0.4, Y + 1.0, 3.2)
    add(R, painting_frame("Brudpar", (10.9, Y + 2.6, 5.8), -90, 0.8, 1.0, (0.35, 0.33, 0.3)))


def sr2():
    R, Y = "SR2", UPPER
    bed = use("Bed", "PlayerBed", pos=[13.4 + T_PART + 1.65, Y, 1.5], rot=[0, 90, 0],
              comment="The player's bed: every day starts here.")
    add(R, bed)
    add(R, block("Nattduksbord", (13.95, Y, 3.05), (0.9, 0.8, 0.6), yaw=90))
    spot("SR2_natt", 14.1, Y + 0.8, 3.25)
    add(R, chest("Byra", (15.2, Y, 7.925 - 0.35), 180, 1.6, 1.1, 0.7, [("loda1", 0.8), ("loda2", 0.4)], "Loda1"))
    spot("SR2_byra", 15.2, Y + 1.1, 7.6)
    add(R, table("Skrivbord", (18.0, Y, 0.5), 1.4, 0.7, 1.0))
    spot("SR2_skrivbord", 18.4, Y + 1.0, 0.5)
    add(R, chair("Stol", (18.0, Y, 1.3), 180))
    add(R, painting_frame("Tavla", (22.42, Y + 2.6, 6.0), -90, 0.7, 0.9, (0.3, 0.3, 0.25)))
    # the vent through to the child's room: low enough that one has to crawl
    n = obj("Ventilationstrumma", comment="A crawl-through duct to the child's room: crawlVentilTrumma goes on VentTrigger.")
    for nm, c, s in (("Tak", (22.5, Y + 2.175, 2.8), (3.0, 0.15, 1.9)),
                     ("SidaS", (22.5, Y + 1.05, 1.93), (3.0, 2.1, 0.12)),
                     ("SidaN", (22.5, Y + 1.05, 3.67), (3.0, 2.1, 0.12))):
        n.add(solid(nm, c, s, texture="metal", color=[0.35, 0.36, 0.37]))
    n.add(trigger("VentTrigger", (22.5, Y + 1.0, 2.8), (2.6, 2.0, 1.5)))
    ob = obj("VentHinder", pos=[22.5, Y + 1.0, 2.8], comment="Keeps the enemy from planning a path through the duct.")
    ob.comp("NavMeshObstacle", size=[2.6, 2.0, 1.5], carve=True)
    n.add(ob)
    add(R, n)


def barnrum():
    R, Y = "Barnrum", UPPER
    cr = obj("Vagga", static=True, pos=[29.0, Y, 1.3])
    cr.comps.append(boxcol([1.6, 1.0, 1.0], center=[0, 0.5, 0]))
    cr.add(visual("Korg", (0, 0.6, 0), (1.6, 0.6, 1.0), texture="wood", color=[0.7, 0.62, 0.5]))
    cr.add(visual("Mede", (0, 0.12, 0), (1.8, 0.12, 0.9), texture="wood", color=[0.6, 0.5, 0.4]))
    add(R, cr)
    sh = cabinet("Leksakshylla", (30.5, Y, 7.925 - 0.23), 180, 2.0, 1.6, 0.45, color="white", shelves=(0.82,))
    add(R, sh)
    spot("Barnrum_hylla", 31.0, Y + 0.84, 7.65)
    add(R, block("Leksakskista", (22.575 + 0.4, Y, 5.7), (1.4, 0.7, 0.8), yaw=90, color=[0.55, 0.2, 0.15]))
    spot("Barnrum_kista", 23.0, Y + 0.7, 5.7)
    horse = obj("Gunghast", static=True, pos=[26.5, Y, 3.0], rot=[0, 30, 0])
    horse.comps.append(boxcol([0.5, 1.1, 1.4], center=[0, 0.55, 0]))
    horse.add(visual("Kropp", (0, 0.7, 0), (0.35, 0.4, 1.1), texture="wood", color=[0.8, 0.78, 0.72]),
              visual("Huvud", (0, 1.0, 0.55), (0.25, 0.4, 0.35), texture="wood", color=[0.8, 0.78, 0.72]),
              visual("Mede", (0, 0.08, 0), (0.4, 0.1, 1.4), texture="wood", color=[0.5, 0.2, 0.15]))
    add(R, horse)
    # the hole in the wall that takes the teddy
    n = obj("Vagghal", comment="A cubby in the east wall. teddyInVagga goes on TeddyIVagga.")
    x0, x1 = 31.0, 31.925
    for nm, c, s in (("Fot", ((x0 + x1) / 2, Y + 0.45, 5.5), (x1 - x0, 0.9, 1.3)),
                     ("Overdel", ((x0 + x1) / 2, Y + 2.45, 5.5), (x1 - x0, 1.1, 1.3)),
                     ("SidaS", ((x0 + x1) / 2, Y + 1.4, 4.9), (x1 - x0, 1.0, 0.1)),
                     ("SidaN", ((x0 + x1) / 2, Y + 1.4, 6.1), (x1 - x0, 1.0, 0.1))):
        n.add(solid(nm, c, s, texture=None, color=col("plaster")))
    n.add(visual("Morker", (x1 - 0.03, Y + 1.4, 5.5), (0.02, 1.0, 1.1), color=[0.01, 0.01, 0.01]))
    n.add(trigger("TeddyIVagga", ((x0 + x1) / 2 + 0.05, Y + 1.4, 5.5), (0.8, 0.9, 1.0)))
    add(R, n)
    add(R, light("Nattlampa", (30.5, Y + 1.3, 7.5), color=(1.0, 0.55, 0.6), intensity=0.35, rng=6))
    add(R, visual("NattlampaSken", (30.5, Y + 1.15, 7.6), (0.2, 0.2, 0.2), shape="sphere", color=[1, 0.7, 0.75],
                  emission=[0.6, 0.3, 0.35], receiveLight=False))


def korridor_uppe():
    R, Y = "KorridorUppe", UPPER
    add(R, table("Konsolbord", (0.45, Y, 10.0), 0.6, 1.6, 0.9, color="darkwood"))
    spot("KU_konsol", 0.45, Y + 0.9, 10.0)
    add(R, rug("Gangmatta", (16.0, Y, 10.0), 26.0, 1.4, [0.22, 0.16, 0.12]))
    add(R, ceiling_lamp("Korridorlampa", (17.0, Y + 4.0, 10.0), intensity=0.7, rng=9, hang=0.4))
    add(R, painting_frame("Skog", (6.0, Y + 2.6, 11.92), 180, 1.6, 1.0, (0.12, 0.16, 0.12)))


def badrum_uppe():
    R, Y = "BadrumUppe", UPPER
    add(R, block("Badkar", (0.75, Y, 14.2), (1.2, 0.8, 3.2), tex=None, color=[0.75, 0.75, 0.72]))
    add(R, block("Toalett", (6.9, Y, 17.45), (0.6, 0.8, 0.7), tex=None, color=[0.78, 0.78, 0.75]))
    add(R, block("Handfat", (2.5, Y, 17.6), (0.8, 1.0, 0.5), tex=None, color=[0.78, 0.78, 0.75]))
    add(R, solid("Hylla", (7.65, Y + 1.2, 15.8), (0.5, 0.05, 1.2), texture="wood", color=col("white")))
    spot("BU_hylla", 7.65, Y + 1.225, 15.8)
    add(R, screw_plate())


def screw_plate():
    """A vent in the bathroom wall, behind a plate held by two screws."""
    Y = UPPER
    n = obj("Ventil", pos=[4.5, Y + 1.5, 17.925], rot=[0, 180, 0],
            comment="The screwed plate: skruvplatta (Screw1, Screw2) goes on SkruvPlatta.")
    for nm, c, s in (("Botten", (0, -0.48, 0.3), (1.0, 0.04, 0.6)), ("Tak", (0, 0.48, 0.3), (1.0, 0.04, 0.6)),
                     ("SidaV", (-0.48, 0, 0.3), (0.04, 1.0, 0.6)), ("SidaH", (0.48, 0, 0.3), (0.04, 1.0, 0.6))):
        n.add(solid(nm, c, s, texture="metal", color=[0.4, 0.4, 0.42]))
    n.add(visual("Morker", (0, 0, 0.02), (0.92, 0.92, 0.02), color=[0.02, 0.02, 0.02]))
    plate = obj("SkruvPlatta", pos=[0, 0, 0.62])
    plate.comp("Rigidbody", isKinematic=True, mass=2)
    plate.comps.append(boxcol([1.0, 1.0, 0.04]))
    plate.add(visual("Galler", (0, 0, 0), (1.0, 1.0, 0.04), texture="metal", color=[0.55, 0.55, 0.57]))
    for i in range(5):
        plate.add(visual("Spalt%d" % (i + 1), (0, -0.3 + i * 0.15, 0.025), (0.8, 0.04, 0.01),
                         color=[0.1, 0.1, 0.1]))
    n.add(plate)
    for nm, tag, c in (("Screw1", "screw1", (-0.42, 0.42)), ("Screw2", "screw2", (0.42, -0.42))):
        m = obj(nm + "Fäste".replace("ä", "a"), pos=[c[0], c[1], 0.65])
        sc = obj(nm, tag=tag)
        sc.comp("Animation", clips="house/%sOpen" % nm, playAutomatically=False)
        sc.comps.append(boxcol([0.12, 0.12, 0.08]))
        sc.add(visual("Huvud", (0, 0, 0), (0.08, 0.03, 0.08), shape="cylinder", texture="metal",
                      color=[0.7, 0.7, 0.72], rot=[90, 0, 0]))
        m.add(sc)
        n.add(m)
    return n


def sr3():
    R, Y = "SR3", UPPER
    add(R, use("Bed", "Bed3", pos=[14.0, Y, 17.925 - 1.65], rot=[0, 180, 0]))
    add(R, block("NattduksbordV", (12.4, Y, 17.55), (0.9, 0.8, 0.6), yaw=180))
    add(R, block("NattduksbordH", (15.6, Y, 17.55), (0.9, 0.8, 0.6), yaw=180))
    spot("SR3_nattV", 12.4, Y + 0.8, 17.55)
    spot("SR3_nattH", 15.6, Y + 0.8, 17.55)
    add(R, walkin_wardrobe("Garderob3", (16.925 - 0.8, Y, 14.2), -90, "door8",
                           comment="Wardrobe of bedroom 3 (door8)."))


def syrum():
    R, Y = "Syrum", UPPER
    add(R, block("Bank", (26.0, Y, 17.4), (1.6, 0.6, 0.6), color="darkwood"))
    spot("Syrum_bank", 26.0, Y + 0.6, 17.4)
    for i, (x, z) in enumerate(((28.5, 13.2), (29.6, 13.3))):
        add(R, use("Lada", "Lada%d" % (i + 1), pos=[x, Y, z], rot=[0, 12 * i, 0]))
    spot("Syrum_lada", 28.5, Y + 1.0, 13.2)
    add(R, table("Symaskinsbord", (21.5, Y, 13.0), 1.8, 0.9, 1.0))
    add(R, visual("Symaskin", (21.2, Y + 1.15, 13.0), (0.5, 0.3, 0.25), texture="metal", color=[0.1, 0.1, 0.1]))
    spot("Syrum_bord", 22.1, Y + 1.0, 13.0)
    add(R, solid("Hylla", (18.2, Y + 1.4, 17.6), (2.2, 0.05, 0.5), texture="wood", color=col("boards")))
    spot("Kladkammare_hylla", 18.2, Y + 1.425, 17.6)
    w = obj("Garderob", pos=[31.925 - 0.8, Y, 15.0], rot=[0, -90, 0],
            comment="Two-door wardrobe that closes on whoever steps in: triggerCloseGarderobdoor goes on\n"
                    "GarderobTrigger, IfgarderobDoorOpens on GarderobDoorV, IfHgarderobDoorOpens on GarderobDoorH.")
    m = dict(texture="wood", color=col("darkwood"))
    for nm, c, s in (("Bak", (0, 1.7, -0.77), (2.6, 3.4, 0.06)), ("SidaV", (-1.27, 1.7, 0), (0.06, 3.4, 1.6)),
                     ("SidaH", (1.27, 1.7, 0), (0.06, 3.4, 1.6)), ("Topp", (0, 3.37, 0), (2.6, 0.06, 1.6)),
                     ("Overstycke", (0, 3.2, 0.77), (2.6, 0.34, 0.06))):
        w.add(solid(nm, c, s, **m))
    for nm, x in (("GarderobDoorV", 1.24), ("GarderobDoorH", -1.24)):
        w.add(use(nm, nm, pos=[x, 0.02, 0.8]))
    w.add(trigger("GarderobTrigger", (0, 1.4, -0.1), (2.2, 2.8, 1.2)))
    add(R, w)


def vindstrappa():
    R, Y = "Vindstrappa", UPPER
    add(R, stairs("TrappaVind", (27.3, Y + 2.1, 10.9), (2.0, 4.2, 5.4), [0, 90, 0], 21, tex=("boards", "oldboards")))
    add(R, bulb("Glodlampa", (31.0, Y + 3.8, 10.9), intensity=0.45, rng=7))


def upper_floor():
    sr1()
    sr2()
    barnrum()
    korridor_uppe()
    badrum_uppe()
    sr3()
    syrum()
    vindstrappa()


# ------------------------------------------------------------------ loft

def loft():
    Y = LOFT
    add("VindOst", railing("RackeS", (24.5, 9.75), (30.0, 9.75), Y))
    add("VindOst", railing("RackeN", (24.5, 12.05), (30.0, 12.05), Y))
    add("VindOst", railing("RackeV", (24.45, 9.8), (24.45, 12.0), Y))
    for i, (x, z) in enumerate(((22.0, 13.0), (26.0, 5.5), (20.0, 6.0))):
        add("VindOst", use("Lada", "Lada%d" % (i + 1), pos=[x, Y, z]))
    add("VindOst", use("Lada", "Lada4", pos=[20.0, Y + 1.0, 6.0], rot=[0, 20, 0]))
    spot("VindO_lada1", 22.0, Y + 1.0, 13.0)
    spot("VindO_lada2", 26.0, Y + 1.0, 5.5)
    spot("VindO_lada3", 20.0, Y + 2.0, 6.0)
    add("VindOst", block("Koffert", (24.0, Y, 13.6), (1.6, 0.8, 0.9), color=[0.3, 0.2, 0.12]))
    add("VindOst", bulb("Glodlampa", (21.0, Y + 3.6, 9.0), intensity=0.4, rng=9))
    spot("VindO_koffert", 24.0, Y + 0.8, 13.6)
    # the boarded gable window: three planks nailed across it
    n = obj("Spikat", comment="Planks nailed over the east gable window (tag plankavind; a hammer takes them down).")
    for i, y in enumerate((9.55, 10.0, 10.45)):
        nm = "PlankaVind" if i == 0 else "PlankaVind%d" % (i + 1)
        p = obj(nm, tag="plankavind", pos=[31.82, y, 9.0], rot=[0, 0, (-4, 3, -2)[i]])
        p.comp("Rigidbody", isKinematic=True, mass=3)
        p.comps.append(boxcol([0.08, 0.32, 2.2]))
        p.add(visual("Brada", (0, 0, 0), (0.06, 0.3, 2.2), texture="wood", color=col("wood")))
        landing = trigger("Landing", (0, 0, 0), (0.16, 0.4, 2.3))
        landing.comp("PlanksMakesSound", ParentObject="../", spawnObject="TempNavObjects", ObjectLjud="wood_clatter")
        p.add(landing)
        n.add(p)
    stop = trigger("StopVettra", (30.6, Y + 1.4, 10.9), (1.2, 2.8, 2.0),
                   comment="Where she comes up the stairs: the nailed planks come loose.")
    stop.comp("AudioSource", playOnAwake=False, spatialBlend=1)
    stop.comp("stopVettra", planka1="../PlankaVind", planka2="../PlankaVind2", planka3="../PlankaVind3",
              taBortPlanka="wood_clatter")
    n.add(stop)
    add("VindOst", n)

    # the rotten boards over the upper corridor
    m = obj("Ruttengolv", comment="Rotten boards that give way: triggerFallFloor (bit1..bit4) goes on FallFloorTrigger,\n"
                                 "placePlanka on PlacePlankaTrigger.")
    for i in range(4):
        z0 = 8.2 + i * 0.9
        b = obj("Bit%d" % (i + 1), tag="golv", pos=[14.5, Y - 0.1, z0 + 0.45], rot=[0, 0, (1, -1, 2, -2)[i]])
        b.comp("Rigidbody", isKinematic=True, mass=4)
        b.comps.append(boxcol([3.0, 0.2, 0.88]))
        b.add(visual("Brada", (0, 0, 0), (3.0, 0.18, 0.86), texture="boards", color=[0.3, 0.26, 0.2]))
        m.add(b)
    fall = trigger("FallFloorTrigger", (14.5, Y + 0.5, 10.0), (2.6, 1.0, 3.4))
    fall.comp("triggerFallFloor", bit1="../Bit1", bit2="../Bit2", bit3="../Bit3", bit4="../Bit4",
              placePlankTrigger="../PlacePlankaTrigger")
    m.add(fall)
    m.add(trigger("PlacePlankaTrigger", (14.5, Y + 1.3, 10.0), (6.0, 2.6, 3.4)))
    hp = visual("HighlightedPlanka", (14.5, Y + 0.04, 10.0), (3.8, 0.08, 1.2), color=[0.9, 0.8, 0.4, 0.45],
                emission=[0.3, 0.25, 0.1]).prop("active", False)
    m.add(hp)
    ph = solid("PlankaHal", (14.5, Y + 0.04, 10.0), (3.8, 0.08, 1.2), texture="wood", color=col("wood"), tag="golv")
    ph.prop("active", False)
    ph.note("The plank laid over the hole.")
    m.add(ph)
    hs = obj("PlankaHitSpot", pos=[14.5, Y - 0.15, 10.0],
             comment="Catches things that fall into the hole but lets the player through: plankaHitSpot goes here.")
    hs.comps.append(boxcol([3.0, 0.1, 3.6]))
    hs.comps.append(boxcol([3.4, 2.0, 4.0], center=[0, 1.0, 0], trigger=True))
    m.add(hs)
    add("VindMitt", m)

    # the fan in the west board wall, and the cable that feeds it
    f = obj("Flaktrum", comment="The fan blocks the duct to the little room behind the west board wall.")
    hous = [("Ram_O", (3.45, Y + 2.15, 9.9), (0.6, 0.1, 2.0)), ("Ram_S", (3.45, Y + 1.05, 8.95), (0.6, 2.1, 0.1)),
            ("Ram_N", (3.45, Y + 1.05, 10.85), (0.6, 2.1, 0.1))]
    for nm, c, s in hous:
        f.add(solid(nm, c, s, texture="metal", color=[0.3, 0.3, 0.32]))
    fan = obj("Flakt", pos=[3.5, Y + 1.05, 9.9],
              comment="The spinning fan (FanSpinn loops on its own).")
    fan.comp("Animation", clips="house/FanSpinn", playAutomatically=True)
    rotor = obj("Rotor")
    for i in range(3):
        rotor.add(visual("Blad%d" % (i + 1), (0, 0, 0), (0.04, 1.9, 0.3), texture="metal", color=[0.5, 0.5, 0.52],
                         rot=[i * 60, 0, 0]))
    rotor.add(visual("Axel", (0, 0, 0), (0.25, 0.25, 0.25), shape="cylinder", texture="metal",
                     color=[0.2, 0.2, 0.2], rot=[0, 0, 90]))
    fan.add(rotor)
    fan.add(visual("Motor", (0.3, 0, 0), (0.35, 0.35, 0.35), shape="cylinder", texture="metal",
                   color=[0.25, 0.25, 0.27], rot=[0, 0, 90]))
    f.add(fan)
    fc = obj("FlaktKollider", tag="fanhurt", pos=[3.5, Y + 1.05, 9.9],
             comment="The blades: touching them hurts once. Hidden when the fan stops.")
    fc.comps.append(boxcol([0.3, 2.1, 1.8]))
    f.add(fc)
    cab = solid("KabelVind", (3.2, Y + 1.3, 11.6), (0.12, 0.12, 1.4), color=[0.1, 0.2, 0.8], static=False,
                tag="bluekabelvind")
    cab.note("The blue cable that feeds the fan (wire cutters).")
    f.add(cab)
    cut = obj("avklipptKabelVind", active=False, pos=[3.2, Y + 1.3, 11.6])
    cut.add(visual("Del1", (0, 0, -0.45), (0.05, 0.05, 0.5), color=[0.1, 0.2, 0.8]),
            visual("Del2", (0, -0.1, 0.5), (0.05, 0.05, 0.4), color=[0.1, 0.2, 0.8], rot=[20, 0, 0]))
    f.add(cut)
    f.add(visual("Kopplingsdosa", (3.15, Y + 1.3, 12.4), (0.15, 0.3, 0.3), texture="metal", color=[0.3, 0.3, 0.3]))
    add("VindVast", f)
    add("VindVast", use("Lada", "Lada1", pos=[7.0, Y, 12.5]))
    spot("VindV_lada", 7.0, Y + 1.0, 12.5)
    add("VindVast", table("Bord", (6.0, Y, 6.0), 1.6, 0.9, 0.9, color="oldboards"))
    spot("VindV_bord", 6.2, Y + 0.9, 6.0)
    add("VindVast", use("Lada", "LadaFlaktrum", pos=[1.5, Y, 10.0]))
    spot("Flaktrum_lada", 1.5, Y + 1.0, 10.0)
    spot("Flaktrum_lada2", 1.7, Y + 1.0, 9.7)
    add("VindVast", visual("Gungstol", (8.5, Y + 0.7, 9.0), (0.9, 1.4, 1.0), texture="wood", color=col("darkwood")))


# ------------------------------------------------------------------ cellar

def cellar():
    Y = CELLAR
    R = "Kallarhall"
    add(R, table("Arbetsbank", (27.3, Y, 17.45), 2.6, 0.8, 1.0, color="darkwood"))
    spot("KH_bank", 27.0, Y + 1.0, 17.45)
    spot("KH_bank2", 28.2, Y + 1.0, 17.4)
    add(R, use("Tunna", "Tunna1", pos=[30.8, Y, 16.8]))
    spot("KH_tunna", 30.8, Y + 1.1, 16.8)
    add(R, use("Tunna", "Tunna2", pos=[30.8, Y, 15.7]))
    add(R, bulb("Glodlampa", (22.0, Y + 3.8, 14.0), intensity=0.8, rng=11))
    # the sliding door to the wine cellar and the plate that holds it open
    sd = obj("SkjutDorr", pos=[20.60735, Y + 1.55, 10.5 + T_PART + 0.07],
             comment="Slides along x between x 16.31 (open) and 20.60735 (shut) while the plate is pressed:\n"
                     "doorSlide (slidingDoor) goes here.")
    sd.comp("AudioSource", playOnAwake=False, loop=True, spatialBlend=1, maxDistance=25)
    sd.comps.append(boxcol([3.0, 3.1, 0.12]))
    sd.comp("NavMeshObstacle", size=[3.0, 3.1, 0.4], carve=True)
    sd.add(visual("Panel", (0, 0, 0), (3.0, 3.1, 0.12), texture="metal", color=[0.32, 0.3, 0.28]))
    sd.add(visual("Skena", (-2.15, 1.6, 0.0), (7.6, 0.1, 0.16), texture="metal", color=[0.2, 0.2, 0.2]))
    add(R, sd)
    tp = obj("Tryckplatta", pos=[23.0, Y, 13.2],
             comment="Stand here and the sliding door opens: tryckplatta (slideDoor SkjutDorr) goes here.")
    tp.comps.append(boxcol([1.2, 0.6, 1.2], center=[0, 0.3, 0], trigger=True))
    tp.add(visual("Platta", (0, 0.02, 0), (1.1, 0.04, 1.1), texture="metal", color=[0.35, 0.33, 0.3]))
    add(R, tp)

    R = "Fangelse"
    galler = obj("Galler", static=True, pos=[5.5, Y, 13.4],
                 comment="Bars of the cell. Its own collider is off until the door is gone or the camera broken.")
    c = boxcol([0.12, 4.0, 5.8], center=[0, 2.0, 0])
    c.fields.insert(0, ("enabled", False))
    galler.comps.append(c)
    for i in range(10):
        z = -2.75 + i * 0.61
        galler.add(visual("Stav%d" % (i + 1), (0, 2.0, z), (0.06, 4.0, 0.06), shape="cylinder", texture="metal",
                          color=[0.25, 0.25, 0.27]))
    galler.add(visual("Regling", (0, 3.7, 0), (0.08, 0.08, 5.8), texture="metal", color=[0.25, 0.25, 0.27]))
    gc = obj("GallerColliders", static=True, comment="What holds the bars while the door stands.")
    gc.comps.append(boxcol([0.12, 4.0, 5.8], center=[0, 2.0, 0]))
    galler.add(gc)
    add(R, galler)
    add(R, prison_door())
    add(R, bulb("Glodlampa", (8.6, Y + 3.6, 13.5), intensity=0.5, rng=9))
    cot = obj("Brits", static=True, pos=[2.0, Y, 16.9])
    cot.comps.append(boxcol([1.1, 0.6, 2.4], center=[0, 0.3, 0]))
    cot.add(visual("Ram", (0, 0.3, 0), (1.1, 0.6, 2.4), texture="wood", color=col("darkwood")),
            visual("Filt", (0, 0.62, 0.1), (1.0, 0.05, 2.0), texture="fabric", color=[0.3, 0.28, 0.22]))
    add(R, cot)
    spot("Fangelse_brits", 2.0, Y + 0.65, 16.4)
    add(R, solid("Hylla", (10.65, Y + 1.4, 15.2), (0.5, 0.05, 2.0), texture="wood", color=col("boards")))
    spot("Fangelse_hylla", 10.65, Y + 1.425, 15.0)
    cam = obj("Kamera", tag="camera", pos=[10.75, Y + 3.3, 17.6], rot=[15, -120, 0],
              comment="The house camera watching the cell.")
    cam.comps.append(boxcol([0.35, 0.35, 0.6]))
    cam.add(visual("Hus", (0, 0, 0), (0.3, 0.3, 0.55), texture="metal", color=[0.8, 0.8, 0.78]),
            visual("Lins", (0, 0, 0.3), (0.16, 0.06, 0.16), shape="cylinder", color=[0.02, 0.02, 0.05],
                   rot=[90, 0, 0], emission=[0.05, 0.0, 0.0]))
    add(R, cam)
    broken = obj("KameraBroken", active=False, pos=[10.75, Y + 3.2, 17.6], rot=[40, -120, 25])
    broken.add(visual("Hus", (0, 0, 0), (0.3, 0.28, 0.5), texture="metal", color=[0.55, 0.55, 0.52]),
               visual("Skarva", (0.05, -0.1, 0.2), (0.2, 0.06, 0.2), texture="metal", color=[0.3, 0.3, 0.3]))
    add(R, broken)
    lamp = obj("Kameralampa", pos=[10.85, Y + 3.75, 16.9], comment="The alarm lamp: it blinks red once the camera has seen the player.")
    lamp.comps.append(render("sphere", [0.22, 0.22, 0.22], None, [0.45, 0.45, 0.45]))
    lamp.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    lamp.comp("camLampBlink", pipljud="cam_beep")
    add(R, lamp)
    see = trigger("KameraSeeTrigger", (2.75, Y + 1.3, 14.2), (5.0, 2.6, 7.0),
                  comment="What the camera sees: a player here is shut in and the cans fall to call her.")
    see.comp("cameraSeeTrigger", noiceObject1="NoiceObject1", noiceObject2="NoiceObject2",
             noiceObject3="NoiceObject3", noiceObject4="NoiceObject4", Vettra="VettraParent", player="Player",
             doorTrigger="PrisonDoorTrigger", cameraAlarm="Kameralampa", prisonDoor="prisonDoor")
    add(R, see)
    add(R, trigger("PrisonDoorTrigger", (2.75, Y + 1.3, 14.2), (4.8, 2.6, 6.8), active=False,
                   comment="Inside the shut cell: closePrisonDoorSimple goes here."))
    close = trigger("VettraClosePrisondoor", (6.8, Y + 1.5, 16.9), (2.4, 3.0, 2.0),
                    comment="In front of the cell door: she shuts it again.")
    close.comp("vettraClosePrisondoor", prisonDoor="prisonDoor", vettra="VettraParent",
               vettraEyes="VettraParent/Vettra/VettraEye", noiceObjects="NoiceObjects", camSound="Kameralampa")
    add(R, close)
    no = obj("NoiceObjects", comment="Four cans that drop one after the other once the camera has caught the player;\n"
                                     "each carries noiceObjectFalls.")
    for i in range(4):
        can = obj("NoiceObject%d" % (i + 1), active=False, pos=[8.6, Y + 2.2, 11.6 + i * 0.9])
        can.comp("Rigidbody", mass=0.5)
        can.comps.append(boxcol([0.24, 0.32, 0.24]))
        can.comps.append(render("cylinder", [0.22, 0.32, 0.22], "metal", [0.45, 0.4, 0.35]))
        can.comps.append(boxcol([0.3, 0.24, 0.3], center=[0, -0.08, 0], trigger=True,
                                comment="its landing volume" if i == 0 else None))
        can.comp("noiceObjectFalls", spawnObject="TempNavObjects")
        no.add(can)
    add(R, no)

    R = "Pannrum"
    boiler = obj("Panna", static=True, pos=[2.4, Y, 1.8])
    boiler.comps.append(boxcol([2.4, 2.6, 2.0], center=[0, 1.3, 0]))
    boiler.add(visual("Kropp", (0, 1.3, 0), (2.4, 2.6, 2.0), texture="metal", color=[0.2, 0.18, 0.16]),
               visual("Lucka", (0, 0.9, 1.01), (0.7, 0.5, 0.02), color=[0.3, 0.08, 0.01], emission=[0.6, 0.2, 0.03]),
               visual("Ror", (0.6, 3.3, 0), (0.35, 1.4, 0.35), shape="cylinder", texture="metal",
                      color=[0.2, 0.18, 0.16]))
    add(R, boiler)
    add(R, light("Glod", (2.4, Y + 1.0, 3.2), color=(1.0, 0.4, 0.12), intensity=0.7, rng=7))
    add(R, trigger("Gomstalle", (0.65, Y + 1.4, 1.8), (1.0, 2.8, 2.2),
                   comment="A low hiding spot behind the boiler: hideTrigger goes here."))
    fb = obj("Elcentral", pos=[3.5, Y + 2.4, 10.425 - 0.13])
    fb.add(solid("Skap", (0, 0, 0), (0.9, 1.2, 0.25), texture="metal", color=[0.5, 0.5, 0.45]))
    cab = solid("BlueKabelCellar", (-0.25, -1.3, 0.06), (0.14, 1.4, 0.14), color=[0.1, 0.2, 0.8], static=False,
                tag="bluekabelcellar")
    cab.note("The cellar end of the cable to the second door lamp (wire cutters).")
    fb.add(cab)
    cut = obj("avklipptKabelCellar", active=False, pos=[-0.25, -1.3, 0.06])
    cut.add(visual("Del1", (0, 0.45, 0), (0.05, 0.5, 0.05), color=[0.1, 0.2, 0.8]),
            visual("Del2", (0.05, -0.5, 0), (0.05, 0.4, 0.05), color=[0.1, 0.2, 0.8], rot=[0, 0, 15]))
    fb.add(cut)
    add(R, fb)
    add(R, guillotine())
    add(R, coffin("Kista", (0.1 + 0.6, Y, 7.4), 90, "CoffinLock", "CoffinHead1", comment="The coffin in the boiler room."))
    add(R, table("Verkbank", (10.4, Y, 2.0), 0.9, 2.4, 1.0, color="darkwood"))
    spot("Pannrum_bank", 10.4, Y + 1.0, 1.6)
    spot("Pannrum_bank2", 10.4, Y + 1.0, 2.6)

    R = "Forrad"
    sh = cabinet("Hyllor", (14.6, Y, 0.1 + 0.3), 0, 4.0, 2.4, 0.6, color="wood", shelves=(0.8, 1.6))
    add(R, sh)
    spot("Forrad_hylla", 13.6, Y + 0.82, 0.4)
    spot("Forrad_hylla2", 15.6, Y + 1.62, 0.4)
    add(R, use("Lada", "Lada1", pos=[12.3, Y, 3.0]))
    add(R, use("Lada", "Lada2", pos=[13.4, Y, 3.0], rot=[0, 10, 0]))
    spot("Forrad_lada", 13.4, Y + 1.0, 3.0)
    add(R, use("Tunna", "Tunna1", pos=[16.8, Y, 8.6]))

    R = "Vinkallare"
    for i, (x, z, yaw) in enumerate(((20.5, 0.45, 0), (23.5, 0.45, 0), (25.55, 3.5, -90), (25.55, 6.5, -90))):
        add(R, block("Vinstall%d" % (i + 1), (x, Y, z), (2.6, 2.6, 0.7), yaw=yaw, color="darkwood"))
        rack = obj("Flaskrad%d" % (i + 1), pos=[x, Y, z], rot=[0, yaw, 0])
        rack.add(visual("Flaskor", (0, 1.3, 0.36), (2.3, 2.0, 0.02), color=[0.05, 0.12, 0.06]))
        add(R, rack)
    add(R, table("Bord", (22.0, Y, 5.0), 1.6, 0.9, 1.0, color="darkwood"))
    spot("Vinkallare_bord", 22.2, Y + 1.0, 5.0)
    add(R, chair("Stol", (22.0, Y, 6.0), 180))
    add(R, light("Ljus", (22.0, Y + 1.6, 5.0), color=(1.0, 0.65, 0.35), intensity=0.45, rng=6))
    add(R, visual("Ljuslykta", (22.3, Y + 1.12, 5.2), (0.12, 0.24, 0.12), shape="cylinder", color=[1, 0.8, 0.5],
                  emission=[0.9, 0.6, 0.3], receiveLight=False))

    R = "Kolkallare"
    add(R, solid("Kolhog", (28.0, Y + 0.6, 2.0), (3.6, 1.2, 3.0), shape="wedge", texture="dirt",
                 color=[0.08, 0.08, 0.08], rot=[0, 180, 0]))
    sh = cabinet("Hylla", (31.925 - 0.25, Y, 5.5), -90, 3.0, 2.2, 0.5, color="wood", shelves=(0.8, 1.6))
    add(R, sh)
    spot("Kol_hylla", 31.65, Y + 0.82, 4.8)
    spot("Kol_hylla2", 31.65, Y + 1.62, 6.2)
    spot("Kol_hylla3", 31.65, Y + 0.82, 6.3)


def prison_door():
    """The barred cell door: it stands open until the camera slams it."""
    n = obj("PrisonDoorFrame", pos=[5.5, CELLAR, 17.9], rot=[0, 90, 0],
            comment="The cell door hangs on two pins; knocking both out drops the door.")
    d = obj("prisonDoor", pos=[0, 0, 0], rot=[0, -100, 0],
            comment="prisonDoorOpenClose (DoorOpen starts true; sprint1 Sprint1, sprint2 Sprint2, sparcle1 Sparkle1,\n"
                    "sparcle2 Sparkle2, galler, gallerColliders, doorTrigger PrisonDoorTrigger, camSeeTrigger\n"
                    "KameraSeeTrigger, camSound Kameralampa) goes here.")
    d.comp("Animation", clips="house/prisondoorOpen house/prisondoorClose house/prisondoorLocked",
           playAutomatically=False)
    d.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    d.comps.append(boxcol([1.56, 3.1, 0.1], center=[0.8, 1.55, 0]))
    d.comps.append(boxcol([1.7, 3.1, 1.4], center=[0.8, 1.55, 0], trigger=True,
                          comment="the door's volume: she reopens the cell when she comes hunting"))
    for i in range(4):
        d.add(visual("Stav%d" % (i + 1), (0.2 + i * 0.4, 1.55, 0), (0.06, 3.1, 0.06), shape="cylinder",
                     texture="metal", color=[0.25, 0.25, 0.27]))
    d.add(visual("Regel", (0.8, 1.55, 0), (1.6, 0.08, 0.08), texture="metal", color=[0.25, 0.25, 0.27]))
    n.add(d)
    for nm, sp, y in (("Sprint1", "Sparkle1", 0.7), ("Sprint2", "Sparkle2", 2.5)):
        m = obj(nm + "Fäste".replace("ä", "a"), pos=[0.0, y, -0.12])
        pin = obj(nm, comment="A hinge pin: sprintScript (sparcle1 %s) goes here." % sp)
        pin.comp("Animation", clips="house/sprintAnim", playAutomatically=False)
        pin.comp("Rigidbody", isKinematic=True, mass=0.3)
        pin.comps.append(boxcol([0.12, 0.4, 0.12]))
        pin.comps.append(render("cylinder", [0.07, 0.4, 0.07], "metal", [0.6, 0.55, 0.4]))
        m.add(pin)
        s = obj(sp, active=False, pos=[0, 0.2, 0])
        s.comp("ParticleEmitter", rate=8, lifetime=0.8, speed=0.3, spread=90, size=0.05, endSize=0.0,
               color=[1, 0.95, 0.6, 1], endColor=[1, 0.9, 0.5, 0])
        m.add(s)
        n.add(m)
    return n


def guillotine():
    n = obj("Giljotin", pos=[6.5, CELLAR, 5.0], rot=[0, 90, 0],
            comment="The guillotine. giljotinTrigger (melon MelonInPlace, deladMelon DeladMelon, keyShow KeyShow,\n"
                    "spak GiljotinSpak) goes here, on the volume at the block; the door ray plays giljotinOn.")
    n.comp("Animation", clips="house/giljotinOn", playAutomatically=False)
    n.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    n.comps.append(boxcol([1.0, 0.5, 0.7], center=[0, 1.15, 0], trigger=True))
    w = dict(texture="wood", color=col("darkwood"))
    n.add(solid("Block", (0, 0.45, 0), (1.6, 0.9, 0.8), **w))
    n.add(solid("StolpeV", (-0.6, 1.9, 0), (0.15, 3.8, 0.15), **w))
    n.add(solid("StolpeH", (0.6, 1.9, 0), (0.15, 3.8, 0.15), **w))
    n.add(solid("Overbalk", (0, 3.85, 0), (1.5, 0.2, 0.2), **w))
    blade = obj("Klinga", tag="giljotinklinga", pos=[0, 3.0, 0])
    blade.comp("Rigidbody", isKinematic=True, mass=10)
    blade.comps.append(boxcol([1.0, 0.5, 0.06]))
    blade.add(visual("Stal", (0, 0, 0), (1.0, 0.5, 0.05), shape="wedge", texture="metal", color=[0.6, 0.6, 0.62],
                     rot=[90, 0, 0]))
    n.add(blade)
    ca = solid("GiljoCutArea", (0, 0.95, 0), (0.6, 0.1, 0.6), texture="wood", color=[0.35, 0.22, 0.15],
               static=False, tag="giljocutarea")
    ca.note("Where the melon goes.")
    n.add(ca)
    mi = obj("MelonInPlace", active=False, pos=[0, 1.2, 0])
    mi.add(visual("Melon", (0, 0, 0), (0.45, 0.4, 0.45), shape="sphere", texture="grass", color=[0.3, 0.55, 0.2]))
    n.add(mi)
    dm = obj("DeladMelon", active=False, pos=[0, 1.05, 0])
    dm.add(visual("HalvaV", (-0.15, 0, 0), (0.2, 0.4, 0.45), shape="sphere", color=[0.75, 0.2, 0.2]),
           visual("HalvaH", (0.18, 0, 0.05), (0.2, 0.4, 0.45), shape="sphere", color=[0.75, 0.2, 0.2]))
    n.add(dm)
    n.add(use("WeaponKey", "KeyShow", active=False, pos=[0.1, 1.08, 0.05],
              comment="What the melon hid: the key to the gun cabinet."))
    sp = solid("GiljotinSpak", (0.75, 1.6, 0), (0.1, 0.6, 0.1), texture="metal", color=[0.5, 0.1, 0.1],
               static=False, tag="giljotinspak")
    sp.note("The lever that drops the blade.")
    n.add(sp)
    return n


def coffin(name, pos, yaw, lid, head, comment=None, lid_back=True):
    """A coffin to hide in. The lid hinges on its back edge (local -z) or front."""
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0], comment=comment)
    n.comps.append(boxcol([2.8, 0.8, 1.1], center=[0, 0.4, 0]))
    w = dict(texture="wood", color=[0.22, 0.14, 0.1])
    n.add(visual("Kropp", (0, 0.4, 0), (2.8, 0.8, 1.1), **w))
    hz = -0.55 if lid_back else 0.55
    l = obj(lid, pos=[0, 0.8, hz], comment="The lid: closed at 0 about x.")
    l.add(visual("Lock", (0, 0.05, -hz), (2.9, 0.1, 1.15), **w))
    l.add(visual("Kors", (0, 0.11, -hz), (1.0, 0.02, 0.12), color=[0.6, 0.55, 0.4]))
    n.add(l)
    h = obj(head, active=False, pos=[0, 0.55, 0], rot=[-80, 0, 0], comment="The view from inside the coffin.")
    h.comp("Camera", depth=4, nearClip=0.02)
    n.add(h)
    return n


def build():
    ground_floor()
    upper_floor()
    loft()
    cellar()
