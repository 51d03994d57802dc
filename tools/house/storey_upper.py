"""The upper floor's furniture and fixtures, room by room."""
from scene import obj, use, solid, visual, trigger, light, boxcol
from plan import col, UPPER, T_PART
from doors import cabinet, chest, walkin_wardrobe
from house import stairs
from pieces import spot, add, table, block, rug, ceiling_lamp, bulb, chair, painting_frame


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
    n = obj("Ventilationstrumma", comment="A crawl-through duct to the child's room: in it she loses him.")
    for nm, c, s in (("Tak", (22.5, Y + 2.175, 2.8), (3.0, 0.15, 1.9)),
                     ("SidaS", (22.5, Y + 1.05, 1.93), (3.0, 2.1, 0.12)),
                     ("SidaN", (22.5, Y + 1.05, 3.67), (3.0, 2.1, 0.12))):
        n.add(solid(nm, c, s, texture="metal", color=[0.35, 0.36, 0.37]))
    vt = trigger("VentTrigger", (22.5, Y + 1.0, 2.8), (2.6, 2.0, 1.5))
    vt.comp("crawlVentilTrumma", vettra="VettraParent/Vettra", vettraEyes="VettraParent/Vettra/VettraEye",
            crouchButton="CrouchButtonParent")
    vt.comp("hideCrouchButton", crouchButton="CrouchButtonParent")
    n.add(vt)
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
            comment="The vent's plate is held by two screws; with both out it falls off the wall.")
    for nm, c, s in (("Botten", (0, -0.48, 0.3), (1.0, 0.04, 0.6)), ("Tak", (0, 0.48, 0.3), (1.0, 0.04, 0.6)),
                     ("SidaV", (-0.48, 0, 0.3), (0.04, 1.0, 0.6)), ("SidaH", (0.48, 0, 0.3), (0.04, 1.0, 0.6))):
        n.add(solid(nm, c, s, texture="metal", color=[0.4, 0.4, 0.42]))
    n.add(visual("Morker", (0, 0, 0.02), (0.92, 0.92, 0.02), color=[0.02, 0.02, 0.02]))
    plate = obj("SkruvPlatta", pos=[0, 0, 0.62])
    plate.comp("Rigidbody", isKinematic=True, mass=2)
    plate.comp("skruvplatta", Screw1="../Screw1Faste/Screw1", Screw2="../Screw2Faste/Screw2")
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
            comment="Two-door wardrobe, standing open: step in and it closes round you.")
    m = dict(texture="wood", color=col("darkwood"))
    for nm, c, s in (("Bak", (0, 1.7, -0.77), (2.6, 3.4, 0.06)), ("SidaV", (-1.27, 1.7, 0), (0.06, 3.4, 1.6)),
                     ("SidaH", (1.27, 1.7, 0), (0.06, 3.4, 1.6)), ("Topp", (0, 3.37, 0), (2.6, 0.06, 1.6)),
                     ("Overstycke", (0, 3.2, 0.77), (2.6, 0.34, 0.06))):
        w.add(solid(nm, c, s, **m))
    both = dict(doorButton="../GarderobKnapp", doorV="../GarderobDoorV", doorH="../GarderobDoorH",
                player="Player")
    for nm, x, a in (("GarderobDoorV", 1.24, 100), ("GarderobDoorH", -1.24, -100)):
        door = use(nm, nm, pos=[x, 0.02, 0.8], rot=[0, a, 0])
        if nm == "GarderobDoorV":
            door.comp("IfgarderobDoorOpens", gardeDoorH="../GarderobDoorH", gardeDoorsOpen="door_open", **both)
        else:
            door.comp("IfHgarderobDoorOpens", gardeDoorV="../GarderobDoorV", **both)
        w.add(door)
    t = trigger("GarderobTrigger", (0, 1.4, -0.1), (2.2, 2.8, 1.2))
    t.comp("triggerCloseGarderobdoor", doorV="../GarderobDoorV", doorH="../GarderobDoorH",
           doorButton="../GarderobKnapp", player="Player", gardeDoorsClose="door_close")
    w.add(t)
    knapp = obj("GarderobKnapp", active=False, comment="Shut in: a tap pushes the doors open from inside.")
    knapp.comp("GuiTexture", texture="button_door", anchor="bottom-right", pixelInset=[955, 175, 130, 130],
               color=[0.45, 0.45, 0.45, 0.35], order=12)
    knapp.comp("garderobDoorButton", doorV="../GarderobDoorV")
    w.add(knapp)
    add(R, w)


def vindstrappa():
    R, Y = "Vindstrappa", UPPER
    add(R, stairs("TrappaVind", (27.3, Y + 2.1, 10.9), (2.0, 4.2, 5.4), [0, 90, 0], 21, tex=("boards", "oldboards")))
    add(R, bulb("Glodlampa", (31.0, Y + 3.8, 10.9), intensity=0.45, rng=7))


def landing():
    """The player who falls through the loft floor comes down here: a thud, the first time."""
    z = trigger("LandningBR", (14.5, UPPER + 3.2, 10.0), (2.8, 0.8, 3.4),
                comment="In the hole from the loft: playerLandBR plays the landing sound once, then goes.")
    z.comp("playerLandBR", soundHolder="Player/PlayerSounds")
    add("KorridorUppe", z)


def build():
    landing()
    sr1()
    sr2()
    barnrum()
    korridor_uppe()
    badrum_uppe()
    sr3()
    syrum()
    vindstrappa()
