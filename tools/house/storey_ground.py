"""The ground floor's furniture and fixtures, room by room, and the study's secret door."""
from scene import obj, use, solid, visual, trigger, render, boxcol
from plan import col, CELLAR, GROUND
from doors import cabinet, chest, walkin_wardrobe, pivot_of
from house import stairs, railing
from pieces import spot, add, table, block, rug, ceiling_lamp, bulb, chair, painting_frame
import layout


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
                   comment="Shown once the bookcase opens a crack: walked into, it swings wide.")
    trig.comp("openSecretDoorTrigger", door="../secretDoor", doorljud="../SecretDoorLjud", doorTrigger=".")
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


def build():
    vardagsrum()
    hall()
    kok()
    korridor_nere()
    badrum_nere()
    rum_bv()
    groventre()
    matsal()
    add("Vardagsrum", painting_puzzle())
