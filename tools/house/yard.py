"""The yard inside the fence: ground and paths, the car, the garage, the well,
the sauna, the playhouse, the outhouse and the little graveyard behind."""
import math

from scene import obj, use, solid, visual, trigger, point, light, Comp, render, boxcol, rect_minus, cut_span
from plan import col, MOON, YARD, HOUSE_X, HOUSE_Z, CLAD, openings_on
from doors import wall_door, cabinet
from pieces import spot, table, block, bulb, coffin
import layout

FENCE = (-26.0, 60.0, -28.0, 52.0)
GRASS = [0.16, 0.2, 0.12]
GRAVEL = [0.42, 0.4, 0.37]


def ground():
    n = obj("Mark", comment="Grass (tagged grus for the footsteps) with gravel paths on it.")
    x0, x1, z0, z1 = FENCE
    house = (-CLAD, HOUSE_X + CLAD, -CLAD, HOUSE_Z + CLAD)
    for a0, a1, b0, b1 in rect_minus((x0 - 2, x1 + 2, z0 - 2, z1 + 2), [house]):
        n.add(solid("Golv", ((a0 + a1) / 2, YARD - 0.25, (b0 + b1) / 2), (a1 - a0, 0.5, b1 - b0), texture="grass",
                    color=GRASS, ts=[0.25, 0.25], emission=list(MOON), tag="grus"))
    paths = [
        ("Uppfart", (37.5, 43.5, -28.0, -8.0)),      # the drive from the gate to the garage
        ("Gang", (15.0, 37.5, -6.0, -3.5)),          # from the drive to the porch
        ("GangTrappa", (13.6, 16.6, -3.5, -2.6)),
        ("GangBak", (32.2, 36.0, 10.4, 13.6)),       # from the back door
        ("GangBastu", (34.0, 37.0, 13.6, 30.0)),
        ("GangBastu2", (37.0, 42.5, 27.0, 30.0)),
    ]
    for nm, (a0, a1, b0, b1) in paths:
        n.add(solid(nm, ((a0 + a1) / 2, YARD + 0.005, (b0 + b1) / 2), (a1 - a0, 0.02, b1 - b0), texture="gravel",
                    color=GRAVEL, ts=[0.5, 0.5], emission=list(MOON), tag="grus"))
    rf = trigger("ResetFloor", (17.0, YARD - 14.0, 12.0), (120.0, 2.0, 110.0), tag="resetfloor",
                 comment="Far below everything: what falls out of the world lands here and is put back.")
    n.add(rf)
    return n


def fence():
    n = obj("Staket", comment="A tall board fence all round; the gate at the drive is chained shut.")
    x0, x1, z0, z1 = FENCE
    h, t = 2.6, 0.12
    m = dict(texture="boards", color=[0.3, 0.27, 0.24], ts=[0.5, 0.5], emission=list(MOON))
    gate0, gate1 = 38.0, 43.0
    n.add(solid("StaketS1", ((x0 + gate0) / 2, YARD + h / 2, z0), (gate0 - x0, h, t), **m))
    n.add(solid("StaketS2", ((gate1 + x1) / 2, YARD + h / 2, z0), (x1 - gate1, h, t), **m))
    n.add(solid("StaketN", ((x0 + x1) / 2, YARD + h / 2, z1), (x1 - x0, h, t), **m))
    n.add(solid("StaketV", (x0, YARD + h / 2, (z0 + z1) / 2), (t, h, z1 - z0), **m))
    n.add(solid("StaketO", (x1, YARD + h / 2, (z0 + z1) / 2), (t, h, z1 - z0), **m))
    g = obj("Grind", comment="The gate: chained, it does not open.")
    g.add(solid("Grindblad", ((gate0 + gate1) / 2, YARD + 1.2, z0), (gate1 - gate0, 2.4, 0.1), texture="metal",
                color=[0.2, 0.2, 0.22], emission=list(MOON)))
    g.add(visual("Kedja", ((gate0 + gate1) / 2, YARD + 1.2, z0 - 0.1), (0.4, 0.5, 0.05), texture="metal",
                 color=[0.4, 0.38, 0.35]))
    for x in (gate0 - 0.2, gate1 + 0.2):
        g.add(solid("Grindstolpe", (x, YARD + 1.5, z0), (0.3, 3.0, 0.3), texture="wood", color=col("darkwood"),
                    emission=list(MOON)))
    n.add(g)
    return n


def porch():
    n = obj("Farstukvist", comment="The porch at the front door.")
    n.add(solid("Golv", (15.1, -0.16, -1.3), (3.8, 0.08, 2.6), texture="boards", color=col("darkboards"), tag="golv",
                emission=list(MOON)))
    n.add(solid("Grund", (15.1, -0.26, -1.3), (3.8, 0.12, 2.6), texture="stone", color=[0.35, 0.34, 0.32],
                collider=False, emission=list(MOON)))
    for x in (13.35, 16.85):
        n.add(solid("Stolpe", (x, 1.8, -2.45), (0.2, 3.9, 0.2), texture="wood", color=col("white"),
                    emission=list(MOON)))
    n.add(visual("Tak", (15.1, 3.85, -1.3), (4.4, 0.15, 3.0), texture="boards", color=col("roof"),
                 emission=list(MOON), rot=[-8, 0, 0]))
    n.add(block("Bank", (14.2, -0.12, -2.0), (1.4, 0.5, 0.5), color="darkwood"))
    spot("Farstu_bank", 14.2, 0.38, -2.0)
    lamp = obj("Farstulampa", pos=[15.1, 3.4, -0.25])
    lamp.add(visual("Lykta", (0, 0, 0), (0.25, 0.4, 0.25), texture="metal", color=[0.1, 0.1, 0.1]),
             visual("Sken", (0, -0.02, 0), (0.18, 0.28, 0.18), color=[1, 0.85, 0.55], emission=[0.9, 0.7, 0.4],
                    receiveLight=False),
             light("Ljus", (0, -0.3, -0.5), intensity=2.4, rng=11))
    n.add(lamp)
    return n


def yard_lamp(name, pos, intensity=2.0, rng=12):
    """A lamp on a wall or a post outside: one of the few pools of light in the yard."""
    n = obj(name, pos=list(pos))
    n.comps.append(render("box", [0.25, 0.35, 0.25], "metal", [0.1, 0.1, 0.1]))
    n.add(visual("Sken", (0, -0.05, 0), (0.18, 0.22, 0.18), color=[1, 0.85, 0.55], emission=[0.9, 0.7, 0.4],
                 receiveLight=False))
    n.add(light("Ljus", (0, -0.3, 0), intensity=intensity, rng=rng))
    return n


def shed_walls(name, x0, x1, z0, z1, h, tex, colour, t=0.2, roof_pitch=0.0, inner=None):
    """The walls of an outbuilding with the openings on their lines, and a roof."""
    n = obj(name)
    m = dict(texture=tex, color=colour, ts=[0.6, 0.6], emission=list(MOON))
    for side, axis, line, a0, a1 in (("S", "x", z0, x0 - t / 2, x1 + t / 2), ("N", "x", z1, x0 - t / 2, x1 + t / 2),
                                     ("V", "z", x0, z0, z1), ("O", "z", x1, z0, z1)):
        ops = [(o.a0, o.a1, o.y0 - YARD, o.y1 - YARD) for o in openings_on(axis, line, a0, a1, YARD, YARD + h)]
        for s0, s1, p0, p1 in cut_span(a0, a1, h, ops):
            if s1 - s0 < 1e-3 or p1 - p0 < 1e-3:
                continue
            cy = YARD + (p0 + p1) / 2
            if axis == "x":
                c, s = ((s0 + s1) / 2, cy, line), (s1 - s0, p1 - p0, t)
            else:
                c, s = (line, cy, (s0 + s1) / 2), (t, p1 - p0, s1 - s0)
            n.add(solid("Vagg" + side, c, s, **m))
    w, d = x1 - x0 + 1.0, z1 - z0 + 1.0
    n.add(solid("Tak", ((x0 + x1) / 2, YARD + h + 0.12, (z0 + z1) / 2), (w, 0.24, d), texture="boards",
                color=col("roof"), emission=list(MOON), rot=[roof_pitch, 0, 0], static=False))
    return n


def floor(name, x0, x1, z0, z1, tex="stone", colour=(0.35, 0.34, 0.32), top=0.02):
    return solid(name, ((x0 + x1) / 2, YARD + top - 0.05, (z0 + z1) / 2), (x1 - x0, 0.1, z1 - z0), texture=tex,
                 color=list(colour), tag="golv", ts=[0.5, 0.5])


def garage():
    n = obj("Garage", comment="The garage: the door rolls up when its handle is pulled.")
    x0, x1, z0, z1 = 36.0, 47.0, -8.0, 6.0
    n.add(shed_walls("Vaggar", x0, x1, z0, z1, 4.0, "boards", col("falu")))
    n.add(floor("Golv", x0, x1, z0, z1))
    for d in layout.DOORS:
        if d["room"] == "Garage":
            n.add(wall_door(d))
    port = obj("GaragePort", pos=[41.5, YARD, -8.0],
               comment="The garage door: garageportOpen rolls it up (it is the door ray's garageportAnimHolder).")
    port.comp("Animation", clips="house/garageportOpen", playAutomatically=False)
    port.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=40)
    port.comps.append(boxcol([5.0, 3.6, 0.12], center=[0, 1.8, 0]))
    port.comp("NavMeshObstacle", center=[0, 1.8, 0], size=[5.0, 3.6, 0.4], carve=True)
    port.add(visual("Port", (0, 1.8, 0), (5.0, 3.6, 0.1), texture="metal", color=[0.5, 0.5, 0.48],
                    emission=list(MOON)))
    n.add(port)
    h = obj("GaragePortHandle", tag="garageport", pos=[41.5, YARD + 0.9, -8.2],
            comment="The handle on the garage door: pulling it opens the door, and the handle is gone.")
    h.comps.append(boxcol([0.7, 0.3, 0.3]))
    h.add(visual("Handtag", (0, 0, 0), (0.6, 0.08, 0.08), texture="metal", color=[0.15, 0.15, 0.15]))
    n.add(h)
    # inside: the table where the gun is put together, the gun cabinet, shelves
    n.add(table("Vapenbord", (46.3, YARD, 1.5), 1.0, 3.0, 1.05, color="darkwood"))
    spot("Garage_bank", 46.3, YARD + 1.05, 0.5)
    spot("Garage_bank2", 46.3, YARD + 1.05, 2.6)
    dl = obj("DeliverShotgunParts", pos=[45.3, YARD + 1.2, 1.5],
             comment="Walk up with a part of the gun and it is laid on the table; the third makes the gun whole.")
    dl.comps.append(boxcol([1.6, 2.4, 3.0], trigger=True))
    dl.comp("AudioSource", playOnAwake=False, spatialBlend=1)
    dl.comp("DeliverShotgunParts", Player="Player", shotgunPart1Table="ShotgunPart1Table",
            shotgunPart2Table="ShotgunPart2Table", shotgunPart3Table="ShotgunPart3Table",
            shotgunPart1Hand="HandHolder/gunDel1", shotgunPart2Hand="HandHolder/gunDel2",
            shotgunPart3Hand="HandHolder/gunDel3", dropObjectButton="HandsHud/DropButtonHolder/DropButton", Shotgun="Shotgun",
            moreAmmo="MoreAmmo", placeObjectSound="pickup")
    n.add(dl)
    for i, (nm, z) in enumerate((("ShotgunPart1Table", 0.9), ("ShotgunPart2Table", 1.5), ("ShotgunPart3Table", 2.1))):
        p = obj(nm, active=False, pos=[46.3, YARD + 1.1, z])
        if i == 0:
            p.add(visual("Pipa", (0, 0, 0), (0.8, 0.06, 0.06), shape="cylinder", texture="metal",
                         color=[0.15, 0.15, 0.16], rot=[0, 0, 90]))
        elif i == 1:
            p.add(visual("Kolv", (0, 0, 0), (0.55, 0.1, 0.18), texture="wood", color=col("darkwood")))
        else:
            p.add(visual("Lada", (0, 0, 0), (0.22, 0.12, 0.09), texture="metal", color=[0.2, 0.2, 0.2]))
        n.add(p)
    n.add(use("OldShotgun", "Shotgun", active=False, pos=[46.3, YARD + 1.15, 1.5], rot=[0, 0, 90],
              comment="The gun, once it is whole."))
    ma = obj("MoreAmmo", active=False, comment="Spare shells that come with the gun.")
    for i in range(2):
        ma.add(use("Ammo", "Ammo", pos=[46.1 + 0.2 * i, YARD + 1.1, 2.6], rot=[0, 90, 0]))
    n.add(ma)
    vs = cabinet("Vapenskap", (38.6, YARD, 5.9 - 0.32), 180, 1.2, 2.4, 0.6, tex="metal", color="metal")
    vs.add(use("VapenskapDoor", "Vapenskapsdorr", pos=[-0.56, 0.1, 0.32]))
    bow = use("Armborst", "Armborst", pos=[0, 0.58, 0], rot=[-90, 0, 0],
              comment="The crossbow, standing in the locked gun cabinet (held still until it is taken).")
    bow.comp("Rigidbody", isKinematic=True)
    vs.add(bow)
    n.add(vs)
    sh = cabinet("Hylla", (36.1 + 0.25, YARD, -4.0), 90, 4.0, 2.2, 0.5, color="wood", shelves=(0.8, 1.6))
    n.add(sh)
    spot("Garage_hylla", 36.4, YARD + 0.82, -5.0)
    spot("Garage_hylla2", 36.4, YARD + 1.62, -3.2)
    spot("Garage_hylla3", 36.4, YARD + 0.82, -2.6)
    bock = obj("Sagbock", static=True, pos=[40.0, YARD, 3.5])
    bock.comps.append(boxcol([0.4, 0.9, 1.6], center=[0, 0.45, 0]))
    bock.add(visual("Bock", (0, 0.45, 0), (0.3, 0.9, 1.4), texture="wood", color=col("wood")))
    n.add(bock)
    n.add(use("Planka", "Planka", pos=[40.0, YARD + 0.95, 3.5], rot=[0, 90, 0],
              comment="A spare plank on the sawhorse."))
    n.add(bulb("Glodlampa", (41.5, YARD + 3.7, -1.0), intensity=0.9, rng=10))
    n.add(yard_lamp("Garagelampa", (41.5, YARD + 4.3, -8.45)))
    # the crawl hole out through the back wall
    ch = trigger("KrypHal", (44.8, YARD + 0.9, 6.0), (1.4, 1.8, 1.8),
                 comment="A hole to crawl through: inside it she loses him, and he stays crouched.")
    ch.comp("crawlHoleTrigger", vettra="VettraParent/Vettra", vettraEyes="VettraParent/Vettra/VettraEye",
            crouchButton="CrouchButtonParent")
    n.add(ch)
    ob = obj("KrypHalHinder", pos=[44.8, YARD + 0.9, 6.0])
    ob.comp("NavMeshObstacle", size=[1.6, 1.8, 1.0], carve=True)
    n.add(ob)
    n.add(outside_plate())
    return n


def outside_plate():
    """On the back of the garage: a plate held by four screws over the switch of the extra lock."""
    n = obj("Elskap", pos=[39.0, YARD + 1.6, 6.1],
            comment="A box on the wall; the switch inside is behind a plate held by four screws.")
    n.add(solid("Lada", (0, 0, 0.15), (1.1, 1.1, 0.3), texture="metal", color=[0.35, 0.36, 0.33],
                emission=list(MOON)))
    sp = obj("Spak", tag="spak", pos=[0, -0.1, 0.32],
             comment="The switch of the extra lock on the front door.")
    sp.comp("Animation", clips="house/Spak", playAutomatically=False)
    sp.comp("AudioSource", playOnAwake=False, spatialBlend=1)
    sp.comps.append(boxcol([0.2, 0.5, 0.2], center=[0, 0.15, 0.05]))
    sp.add(visual("Arm", (0, 0.15, 0.05), (0.08, 0.4, 0.08), texture="metal", color=[0.6, 0.1, 0.1]))
    n.add(sp)
    plate = obj("SkruvPlattaOutside", pos=[0, 0, 0.52])
    plate.comp("Rigidbody", isKinematic=True, mass=3)
    plate.comp("skruvplattaOutside", **{"Screw%d" % (i + 1): "../ScrewOut%dFaste/ScrewOut%d" % (i + 1, i + 1)
                                        for i in range(4)})
    plate.comps.append(boxcol([1.1, 1.1, 0.05]))
    plate.add(visual("Platta", (0, 0, 0), (1.1, 1.1, 0.04), texture="metal", color=[0.5, 0.5, 0.47],
                     emission=list(MOON)))
    n.add(plate)
    for i, (x, y) in enumerate(((-0.45, 0.45), (0.45, 0.45), (-0.45, -0.45), (0.45, -0.45))):
        m = obj("ScrewOut%dFaste" % (i + 1), pos=[x, y, 0.56])
        s = obj("ScrewOut%d" % (i + 1), tag="screwout%d" % (i + 1))
        s.comp("Animation", clips="house/ELscrew", playAutomatically=False)
        s.comps.append(boxcol([0.12, 0.12, 0.08]))
        s.add(visual("Huvud", (0, 0, 0), (0.08, 0.03, 0.08), shape="cylinder", texture="metal",
                     color=[0.7, 0.7, 0.72], rot=[90, 0, 0]))
        m.add(s)
        n.add(m)
    return n


def car():
    n = obj("Bil", static=True, pos=[41.0, YARD, -17.0],
            comment="The old car on the drive. The boot is locked; the bonnet opens; one door hangs loose.")
    n.comps.append(boxcol([2.6, 0.5, 6.0], center=[0, 0.65, 0]))
    paint = dict(texture="metal", color=[0.22, 0.28, 0.3], emission=list(MOON))
    # the body: a floor, the cabin, and two wells at the front and back under their lids
    n.add(visual("Underrede", (0, 0.65, 0), (2.6, 0.5, 6.0), **paint))
    for nm, c, s in (("FramSkarmV", (-1.2, 1.1, 2.25), (0.2, 0.5, 1.5)), ("FramSkarmH", (1.2, 1.1, 2.25), (0.2, 0.5, 1.5)),
                     ("Front", (0, 1.1, 2.95), (2.6, 0.5, 0.1)), ("Torped", (0, 1.1, 1.5), (2.6, 0.5, 0.1)),
                     ("BakSkarmV", (-1.2, 1.1, -2.2), (0.2, 0.5, 1.6)), ("BakSkarmH", (1.2, 1.1, -2.2), (0.2, 0.5, 1.6)),
                     ("Bak", (0, 1.1, -2.95), (2.6, 0.5, 0.1)), ("Baksate", (0, 1.1, -1.4), (2.6, 0.5, 0.1)),
                     ("DorrV", (-1.25, 1.35, 0.05), (0.1, 1.0, 2.8)), ("DorrBakH", (1.25, 1.35, -0.7), (0.1, 1.0, 1.3)),
                     ("Tak", (0, 2.3, 0.05), (2.4, 0.1, 2.7))):
        n.add(solid(nm, c, s, **paint))
    for nm, x, z in (("StolpeVF", -1.15, 1.35), ("StolpeHF", 1.15, 1.35), ("StolpeVB", -1.15, -1.25),
                     ("StolpeHB", 1.15, -1.25)):
        n.add(solid(nm, (x, 2.05, z), (0.1, 0.5, 0.1), **paint))
    glass = dict(color=[0.05, 0.07, 0.1, 0.7], emission=[0.04, 0.05, 0.08])
    n.add(solid("Vindruta", (0, 1.95, 1.38), (2.2, 0.6, 0.04), layer=10, rot=[-20, 0, 0], **glass))
    n.add(solid("Bakruta", (0, 1.95, -1.3), (2.2, 0.6, 0.04), layer=10, rot=[20, 0, 0], **glass))
    n.add(visual("Sate", (0, 1.1, -0.4), (2.2, 0.4, 0.9), texture="fabric", color=[0.25, 0.2, 0.18]))
    n.add(visual("Ratt", (-0.55, 1.55, 1.1), (0.45, 0.05, 0.45), shape="cylinder", color=[0.05, 0.05, 0.05],
                 rot=[60, 0, 0]))
    for i, (x, z) in enumerate(((-1.25, 2.0), (1.25, 2.0), (-1.25, -2.0), (1.25, -2.0))):
        n.add(visual("Hjul%d" % (i + 1), (x, 0.45, z), (0.9, 0.35, 0.9), shape="cylinder", color=[0.05, 0.05, 0.05],
                     rot=[0, 0, 90]))
    n.add(visual("Motor", (0, 1.0, 2.25), (1.2, 0.4, 1.0), texture="metal", color=[0.2, 0.2, 0.2]))
    # the boot lid
    b = obj("Baklucka", tag="bakluckaLocked", pos=[0, 1.36, -1.45],
            comment="The boot lid (locked until the car key is held).")
    b.comp("Animation", clips="house/bakluckaOpen house/bakluckaClose", playAutomatically=False)
    b.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    b.comp("openCloseBaklucka", doorOpen="door_open", doorClose="door_close")
    b.comps.append(boxcol([2.4, 0.08, 1.5], center=[0, 0, -0.75]))
    b.add(visual("Lock", (0, 0, -0.75), (2.4, 0.06, 1.5), **paint))
    n.add(b)
    m = obj("Motorhuv", tag="motorhuvClosed", pos=[0, 1.36, 1.5],
            comment="The bonnet.")
    m.comp("Animation", clips="house/motorhuvOpen house/motorhuvClose", playAutomatically=False)
    m.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    m.comp("openCloseMotorhuv", doorOpen="door_open", doorClose="door_close")
    m.comps.append(boxcol([2.4, 0.08, 1.5], center=[0, 0, 0.75]))
    m.add(visual("Huv", (0, 0, 0.75), (2.4, 0.06, 1.5), **paint))
    n.add(m)
    bd = obj("TrasigBildorr", tag="brokencardoor", pos=[1.25, 1.35, 0.75],
             comment="The front passenger door, hanging by one hinge: it falls off and is gone 20 s later.")
    bd.comp("Rigidbody", isKinematic=True, mass=20)
    bd.comp("destroyCarDoor")
    bd.comps.append(boxcol([0.1, 1.0, 1.3]))
    bd.add(visual("Dorr", (0, 0, 0), (0.08, 1.0, 1.3), **paint))
    bd.add(visual("Ruta", (0, 0.75, 0), (0.04, 0.5, 1.2), **glass))
    n.add(bd)
    gb = obj("Handskfack", tag="handskfack", pos=[0.6, 1.2, 1.4],
             comment="The glove box: the door ray plays handskfackOpen on it.")
    gb.comp("Animation", clips="house/handskfackOpen", playAutomatically=False)
    gb.comps.append(boxcol([0.6, 0.3, 0.05], center=[0, 0.15, 0]))
    gb.add(visual("Lucka", (0, 0.15, 0), (0.6, 0.3, 0.04), color=[0.1, 0.09, 0.08]))
    n.add(gb)
    n.add(solid("Handskfacksbotten", (0.6, 1.18, 1.25), (0.6, 0.04, 0.25), color=[0.1, 0.09, 0.08]))
    spot("Bil_handskfack", 0.6, 1.2, 1.25)
    spot("Bil_bagage", 0.0, 0.9, -2.2)
    spot("Bil_motor", 0.9, 0.9, 2.3)
    bump = obj("Stotfangare", pos=[0, 0.55, -3.1],
               comment="The rear bumper, loose: walk into it and it falls off.")
    bump.comp("Rigidbody", isKinematic=True, mass=8)
    bump.comp("carbumberTrigger", bumper=".")
    bump.comps.append(boxcol([2.7, 0.25, 0.2]))
    bump.comps.append(boxcol([3.0, 1.6, 1.2], center=[0, 0.5, -0.3], trigger=True))
    bump.add(visual("Balk", (0, 0, 0), (2.7, 0.22, 0.16), texture="metal", color=[0.5, 0.5, 0.5]))
    n.add(bump)
    head = obj("CarHead", active=False, pos=[-0.55, 2.0, 0.0], comment="The view from inside the car.")
    head.comp("Camera", depth=4)
    n.add(head)
    return n


def well():
    n = obj("Brunn", pos=[10.0, YARD, 32.0], comment="The old well. Its crank is missing.")
    ring = obj("Brunnsring", tag="brunn", static=True, pos=[0, 0.5, 0])
    ring.comps.append(boxcol([2.2, 1.0, 2.2]))
    ring.add(visual("Sten", (0, 0, 0), (2.2, 1.0, 2.2), shape="cylinder", texture="stone", color=[0.4, 0.4, 0.38],
                    emission=list(MOON)))
    ring.add(visual("Vatten", (0, 0.49, 0), (1.7, 0.02, 1.7), shape="cylinder", color=[0.01, 0.015, 0.02]))
    ring.note("The well: use the crank here.")
    n.add(ring)
    for x in (-1.25, 1.25):
        n.add(solid("Stolpe", (x, 1.4, 0), (0.18, 2.8, 0.18), texture="wood", color=col("darkwood"),
                    emission=list(MOON)))
    n.add(visual("TakS", (0, 3.0, -0.55), (3.0, 0.08, 1.3), texture="boards", color=col("roof"), rot=[-35, 0, 0],
                 emission=list(MOON)))
    n.add(visual("TakN", (0, 3.0, 0.55), (3.0, 0.08, 1.3), texture="boards", color=col("roof"), rot=[35, 0, 0],
                 emission=list(MOON)))
    winch = obj("Vinsch", pos=[0, 2.1, 0], rot=[0, 90, 0], comment="The winch: it turns about its own z (the axle).")
    winch.add(visual("Trumma", (0, 0, 0), (0.35, 2.3, 0.35), shape="cylinder", texture="wood",
                     color=col("wood"), rot=[90, 0, 0]))
    n.add(winch)
    crank = obj("BrunnsvevInPlace", tag="brunnsvev", active=False, pos=[1.45, 2.1, 0], rot=[0, 90, 0],
                comment="The crank once it is on the winch; it turns about its own z.")
    crank.comps.append(boxcol([0.5, 0.6, 0.3], center=[0, -0.15, 0]))
    crank.add(visual("Arm", (0, -0.2, 0), (0.06, 0.45, 0.06), texture="metal", color=[0.2, 0.2, 0.2]),
              visual("Handtag", (0, -0.42, 0.15), (0.07, 0.3, 0.07), shape="cylinder", texture="wood",
                     color=col("wood"), rot=[90, 0, 0]))
    n.add(crank)
    rope = obj("Rep", pos=[0, 1.95, 0], rot=[90, 0, 0],
               comment="The rope hangs down the well; it climbs along its own -z as the crank turns.")
    L = 6.2
    rope.add(visual("Tag", (0, 0, L / 2), (0.04, 0.04, L), color=[0.5, 0.42, 0.3]))
    end = obj("RepAnde", tag="stoprope", pos=[0, 0, L], rot=[-90, 0, 0],
              comment="The end of the rope, with the bucket and what is in it.")
    end.comp("Rigidbody", isKinematic=True, mass=2)
    end.comps.append(boxcol([0.3, 0.3, 0.3]))
    end.add(visual("Hink", (0, -0.35, 0), (0.5, 0.5, 0.5), shape="cylinder", texture="wood", color=col("darkwood")))
    key = use("SafeKey", "SafeKey", pos=[0, -0.05, 0], comment="The safe key lies in the bucket (held still).")
    key.comp("Rigidbody", isKinematic=True)
    end.add(key)
    rope.add(end)
    n.add(rope)
    n.add(yard_lamp("Lykta", (-1.25, 2.5, -0.2), intensity=1.4, rng=9))
    n.add(trigger("StopRopeTrigger", (0, 1.35, 0), (1.0, 0.6, 1.0),
                  comment="The bucket is up: stopRopeTrigger (vevaHolder, vev BrunnsvevInPlace, vevButton,\n"
                          "brunnsLjud Brunn) goes here."))
    n.comp("AudioSource", playOnAwake=False, loop=True, spatialBlend=1, maxDistance=25)
    n.note("vevarBrunnLjud (the cranking sound) goes on this object.")
    return n


def sauna():
    n = obj("Bastu", comment="The sauna: a bar can be dropped across its door from outside, and the stove lit.")
    x0, x1, z0, z1 = 38.0, 46.0, 30.0, 38.0
    n.add(shed_walls("Vaggar", x0, x1, z0, z1, 3.6, "wood", [0.3, 0.2, 0.13]))
    n.add(floor("Golv", x0, x1, z0, z1, tex="boards", colour=(0.35, 0.25, 0.18)))
    for d in layout.DOORS:
        if d["room"] == "Bastu":
            n.add(wall_door(d))
    carv = obj("BastuDoorCarv", pos=[40.85, YARD + 1.6, 30.0],
               comment="Carves the doorway while the bar holds the door shut.")
    carv.comp("NavMeshObstacle", size=[1.8, 3.2, 0.6], carve=False)
    n.add(carv)
    bom = obj("BastuBom", tag="bastubomUppe", pos=[39.75, YARD + 1.6, 29.75], rot=[0, 0, 90],
              comment="The bar. Up (turned 90 about z) it stands by the door; down it lies across it.\n"
                      "bomDestroyTrigger goes here.")
    bom.comp("Animation", clips="house/BastuBomNer house/BastuBomUpp", playAutomatically=False)
    bom.comp("Rigidbody", isKinematic=True, mass=6)
    bom.comps.append(boxcol([2.4, 0.16, 0.16], center=[1.2, 0, 0]))
    bom.comps.append(boxcol([2.6, 0.4, 0.4], center=[1.2, 0, 0], trigger=True))
    bom.add(visual("Regel", (1.2, 0, 0), (2.4, 0.15, 0.15), texture="wood", color=col("darkwood")))
    n.add(bom)
    for x in (39.7, 42.05):
        n.add(visual("Hake", (x, YARD + 1.6, 29.82), (0.1, 0.25, 0.12), texture="metal", color=[0.2, 0.2, 0.2]))
    sp = obj("BastuSpak", tag="bastuspakOff", pos=[42.7, YARD + 1.6, 29.85],
             comment="The stove's switch, outside by the door.")
    sp.comp("Animation", clips="house/BastuSpakOn house/BastuSpakOff", playAutomatically=False)
    sp.comps.append(boxcol([0.3, 0.5, 0.15]))
    sp.add(visual("Dosa", (0, 0, 0), (0.25, 0.4, 0.1), texture="metal", color=[0.35, 0.35, 0.33]))
    arm = obj("Spakarm", pos=[0, 0, -0.08])
    arm.add(visual("Arm", (0, 0.12, 0), (0.05, 0.25, 0.05), color=[0.6, 0.1, 0.1]))
    sp.add(arm)
    n.add(sp)
    # inside
    n.add(block("LaveNedre", (42.0, YARD, 37.1), (7.6, 0.7, 1.4), tex="wood", color=[0.55, 0.4, 0.25]))
    n.add(block("LaveOvre", (42.0, YARD + 0.7, 37.45), (7.6, 0.7, 0.7), tex="wood", color=[0.55, 0.4, 0.25]))
    spot("Bastu_lave", 39.5, YARD + 0.7, 36.6)
    spot("Bastu_lave2", 44.5, YARD + 1.4, 37.45)
    st = obj("Bastuugn", static=True, pos=[45.0, YARD, 31.2])
    st.comps.append(boxcol([1.2, 1.2, 1.2], center=[0, 0.6, 0]))
    st.add(visual("Ugn", (0, 0.6, 0), (1.2, 1.2, 1.2), texture="metal", color=[0.12, 0.12, 0.12]),
           visual("Stenar", (0, 1.3, 0), (1.0, 0.3, 1.0), texture="stone", color=[0.3, 0.3, 0.3]),
           visual("Glod", (0, 0.4, 0.61), (0.4, 0.25, 0.02), color=[0.3, 0.08, 0.0], emission=[0.5, 0.15, 0.02]))
    n.add(st)
    steam = obj("BastuSteam", pos=[45.0, YARD + 1.5, 31.2], comment="Steam from the stones while the stove is on.")
    steam.comp("ParticleEmitter", emitting=False, rate=12, lifetime=3, speed=0.6, spread=35, size=0.3, endSize=1.2,
               color=[0.8, 0.8, 0.8, 0.35], endColor=[0.8, 0.8, 0.8, 0], gravity=-0.2, boxSize=[0.8, 0.1, 0.8])
    n.add(steam)
    n.add(trigger("BastuTrigger", (42.0, YARD + 1.6, 34.0), (7.6, 3.2, 7.6),
                  comment="The sauna room: BastuTrigger goes here."))
    n.add(trigger("TriggerBastuOn", (40.85, YARD + 1.4, 31.0), (1.7, 2.8, 1.4),
                  comment="Just inside the door: TriggerBastuOn (bastuSteam) goes here."))
    n.add(trigger("TriggerBastuOff", (40.85, YARD + 1.4, 28.4), (2.6, 2.8, 1.6),
                  comment="On the path outside: TriggerBastuOff (bastuSteam) goes here."))
    ns = obj("NoiceObjectBastu", active=False, pos=[42.0, YARD + 2.0, 34.0],
             comment="Shown while she is shut in: a noise source that keeps calling.")
    ns.comp("AudioSource", playOnAwake=True, spatialBlend=1, maxDistance=30)
    n.add(ns)
    n.add(light("Ugnsljus", (45.0, YARD + 1.0, 32.2), color=(1.0, 0.45, 0.15), intensity=0.8, rng=6))
    n.add(yard_lamp("Bastulampa", (42.2, YARD + 3.1, 29.75), intensity=1.6, rng=10))
    # woodpile and chopping block
    n.add(block("Vedtrave", (47.5, YARD, 34.0), (0.9, 1.6, 3.0), tex="wood", color=[0.35, 0.25, 0.15]))
    k = obj("Huggkubbe", static=True, pos=[48.0, YARD, 30.5])
    k.comps.append(boxcol([0.7, 0.6, 0.7], center=[0, 0.3, 0]))
    k.add(visual("Kubbe", (0, 0.3, 0), (0.7, 0.6, 0.7), shape="cylinder", texture="wood", color=[0.4, 0.3, 0.2],
                 emission=list(MOON)))
    n.add(k)
    spot("Huggkubbe", 48.0, YARD + 0.6, 30.5)
    # the bell over the path
    b = obj("Klocka", pos=[35.5, YARD, 24.5], comment="A bell over the path to the sauna.")
    b.add(solid("Stolpe", (1.1, 1.6, 0), (0.15, 3.2, 0.15), texture="wood", color=col("darkwood"),
                emission=list(MOON)))
    b.add(visual("Arm", (0.5, 3.15, 0), (1.3, 0.1, 0.1), texture="wood", color=col("darkwood")))
    kr = obj("KlockaRinger", pos=[0, 3.1, 0], comment="klockaRinger (klockljud) goes here; it plays Klocka.")
    kr.comp("Animation", clips="house/Klocka", playAutomatically=False)
    kr.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=60)
    kr.add(visual("Klocka", (0, -0.3, 0), (0.4, 0.45, 0.4), shape="cylinder", texture="metal",
                  color=[0.5, 0.42, 0.2]))
    b.add(kr)
    b.add(trigger("KlockaTrigger", (0, 1.4, 0), (2.6, 2.8, 0.8),
                  comment="Walking into the bell: klockaTrigger (ljudHolder KlockaRinger) goes here."))
    n.add(b)
    return n


def playhouse():
    n = obj("Lekstuga", comment="The children's playhouse, padlocked. Inside a hatch needs two cogwheels.")
    x0, x1, z0, z1 = -18.0, -11.0, 28.0, 35.0
    n.add(shed_walls("Vaggar", x0, x1, z0, z1, 3.6, "boards", [0.6, 0.5, 0.22]))
    n.add(floor("Golv", x0, x1, z0, z1, tex="boards", colour=(0.4, 0.32, 0.22)))
    for d in layout.DOORS:
        if d["room"] == "Lekstuga":
            n.add(wall_door(d))
    pl = obj("PhPadlock", tag="phpadlock", pos=[-10.82, YARD + 1.6, 32.0],
             comment="The padlock of the playhouse door.")
    pl.comp("Rigidbody", isKinematic=True, mass=0.5)
    pl.comps.append(boxcol([0.12, 0.28, 0.22]))
    pl.add(visual("Kropp", (0, -0.05, 0), (0.08, 0.2, 0.18), texture="metal", color=[0.5, 0.45, 0.3]),
           visual("Bygel", (0, 0.1, 0), (0.04, 0.12, 0.12), texture="metal", color=METAL_C))
    n.add(pl)
    # the mechanism: a big cogwheel and the hatch it opens
    mech = obj("Mekanism", pos=[-14.5, YARD, 34.85], rot=[0, 180, 0])
    mech.add(solid("Bradet", (0, 1.8, 0.05), (2.6, 1.6, 0.1), texture="wood", color=col("darkwood")))
    big = solid("StortKugg", (-0.5, 1.8, 0.15), (0.9, 0.9, 0.1), texture="metal", color=[0.45, 0.38, 0.25],
                static=False, tag="stortkugg")
    big.comps[0] = render("cylinder", [0.9, 0.1, 0.9], "metal", [0.45, 0.38, 0.25])
    big.prop("rot", [90, 0, 0])
    big.comps[1] = boxcol([0.9, 0.12, 0.9])
    big.note("The big cogwheel: the two small ones go on it.")
    mech.add(big)
    for nm, x, d in (("Kugg1InPlace", 0.15, 0.42), ("Kugg2InPlace", 0.65, 0.52)):
        k = obj(nm, active=False, pos=[x, 2.2 if nm == "Kugg1InPlace" else 1.5, 0.15], rot=[90, 0, 0])
        k.add(visual("Hjul", (0, 0, 0), (d, 0.08, d), shape="cylinder", texture="metal", color=[0.5, 0.42, 0.3]))
        mech.add(k)
    # the hatch shuts a little cupboard standing out from the board
    fack = obj("Fack", pos=[0.6, 0.4, 0.35])
    for nm, c, s_ in (("Botten", (0, 0.02, 0), (0.8, 0.04, 0.5)), ("Tak", (0, 0.8, 0), (0.8, 0.04, 0.5)),
                      ("SidaV", (-0.4, 0.4, 0), (0.04, 0.8, 0.5)), ("SidaH", (0.4, 0.4, 0), (0.04, 0.8, 0.5))):
        fack.add(solid(nm, c, s_, texture="wood", color=col("darkwood")))
    fack.add(use("GunDel1", "GunDel1", pos=[0, 0.15, 0], rot=[0, 90, 0],
                 comment="The barrel of the gun, behind the hatch."))
    lucka = obj("PlayHouseLucka", pos=[1.0, 0.4, 0.62],
                comment="The hatch (openToyLock swings it open).")
    lucka.comp("Animation", clips="house/openToyLock", playAutomatically=False)
    lucka.comp("AudioSource", playOnAwake=False, spatialBlend=1)
    lucka.comps.append(boxcol([0.8, 0.8, 0.06], center=[-0.4, 0.4, 0]))
    lucka.add(visual("Lucka", (-0.4, 0.4, 0), (0.8, 0.8, 0.05), texture="wood", color=[0.55, 0.2, 0.15]))
    mech.add(lucka)
    mech.add(fack)
    n.add(mech)
    n.add(table("Bord", (-15.5, YARD, 30.5), 1.4, 0.9, 0.8, color="white"))
    spot("Lekstuga_bord", -15.3, YARD + 0.8, 30.5)
    sh = cabinet("Hylla", (-17.9 + 0.22, YARD, 31.5), 90, 2.0, 1.6, 0.4, color="white", shelves=(0.8,))
    n.add(sh)
    spot("Lekstuga_hylla", -17.7, YARD + 0.82, 31.0)
    return n


METAL_C = [0.45, 0.46, 0.48]


def outhouse():
    n = obj("Dass", comment="The outhouse.")
    x0, x1, z0, z1 = 52.0, 55.5, 44.0, 47.5
    n.add(shed_walls("Vaggar", x0, x1, z0, z1, 3.4, "boards", col("falu")))
    n.add(floor("Golv", x0, x1, z0, z1, tex="boards", colour=(0.3, 0.24, 0.18)))
    for d in layout.DOORS:
        if d["room"] == "Dass":
            n.add(wall_door(d))
    n.add(block("Sits", (53.75, YARD, 46.95), (3.3, 0.8, 0.9), tex="boards", color=[0.4, 0.3, 0.2]))
    n.add(solid("Hylla", (55.15, YARD + 1.8, 45.6), (0.4, 0.05, 2.0), texture="wood", color=col("boards")))
    spot("Dass_hylla", 55.15, YARD + 1.825, 45.0)
    spot("Dass_hylla2", 55.15, YARD + 1.825, 46.2)
    return n


def graveyard():
    n = obj("Kyrkogard", comment="A few graves behind the playhouse, and a coffin that is not buried.")
    for i, (x, z) in enumerate(((-20, 44), (-13, 49))):
        c = obj("Kors%d" % (i + 1), static=True, pos=[x, YARD, z], rot=[0, 10 * i - 15, (-4, 6, 2, -7)[i]])
        c.comps.append(boxcol([0.2, 2.0, 0.2], center=[0, 1.0, 0]))
        c.add(visual("Stam", (0, 1.0, 0), (0.15, 2.0, 0.12), texture="wood", color=[0.3, 0.28, 0.26],
                     emission=list(MOON)))
        c.add(visual("Arm", (0, 1.5, 0), (0.9, 0.12, 0.1), texture="wood", color=[0.3, 0.28, 0.26],
                     emission=list(MOON)))
        n.add(c)
    n.add(coffin("KistaBakgard", (-16.0, YARD, 46.0), 0, "CoffinLockBY", "CoffinHead2", lid_back=False,
                 comment="The coffin in the back yard."))
    return n


def trees():
    n = obj("Trad", comment="Dead trees.")
    for i, (x, z, h) in enumerate(((-8, -12, 8), (-18, 8, 9), (24, 40, 10), (52, 20, 8))):
        t = obj("Trad%d" % (i + 1), static=True, pos=[x, YARD, z])
        t.comps.append(boxcol([0.6, h, 0.6], center=[0, h / 2, 0]))
        t.add(visual("Stam", (0, h / 2, 0), (0.6, h, 0.6), shape="cylinder", texture="wood", color=[0.2, 0.17, 0.14],
                     emission=list(MOON)))
        t.add(visual("Gren", (0.8, h * 0.7, 0), (0.15, h * 0.4, 0.15), texture="wood", color=[0.2, 0.17, 0.14],
                     rot=[0, i * 60, 35], emission=list(MOON)))
        n.add(t)
    return n


def build():
    out = obj("Garden", comment="Everything inside the fence outside the house.")
    out.add(ground(), fence(), porch(), garage(), car(), well(), sauna(), playhouse(), outhouse(), graveyard(),
            trees())
    return out
