"""The loft's furniture and fixtures."""
from scene import obj, use, solid, visual, trigger, boxcol
from plan import col, LOFT, UPPER
from house import railing
from pieces import spot, add, table, block, bulb


# where each bat hangs, relative to the flock
BATS = [(0.0, 0.0, 0.0), (0.5, 0.1, 0.4), (-0.4, -0.1, 0.6), (0.2, 0.05, -0.5)]


def build():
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
    # bats under the roof ridge: the first time the player comes up the stairs they take off
    bats = obj("Fladdermoss", active=False, pos=[28.5, Y + 3.2, 7.0],
               comment="Bats: switched on by the volume at the top of the loft stairs; they fly off once.")
    bats.comp("Animation", clips="house/BatsFly")
    for i, (x, y, z) in enumerate(BATS):
        b = obj("Fladdermus%d" % (i + 1), pos=[x, y, z])
        b.add(visual("Kropp", (0, 0, 0), (0.08, 0.06, 0.14), color=[0.05, 0.04, 0.04]))
        b.add(visual("VingeV", (-0.14, 0, 0), (0.22, 0.01, 0.12), color=[0.06, 0.05, 0.05], rot=[0, 0, 20]))
        b.add(visual("VingeH", (0.14, 0, 0), (0.22, 0.01, 0.12), color=[0.06, 0.05, 0.05], rot=[0, 0, -20]))
        bats.add(b)
    add("VindOst", bats)
    bt = trigger("FladdermossTrigger", (26.0, Y + 1.4, 10.9), (2.0, 2.8, 2.2),
                 comment="At the top of the loft stairs: the bats take off (resetFloorTrigger), once.")
    bt.comp("resetFloorTrigger", bats="Fladdermoss", triggerHolder=".")
    add("VindOst", bt)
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
              taBortPlanka="plank_remove")
    n.add(stop)
    add("VindOst", n)

    # the rotten boards over the upper corridor
    m = obj("Ruttengolv", comment="Rotten boards that give way: triggerFallFloor (bit1..bit4) goes on FallFloorTrigger,\n"
                                 "placePlanka on PlacePlankaTrigger.")
    for i in range(4):
        z0 = 8.2 + i * 0.9
        b = obj("Bit%d" % (i + 1), tag="golv", pos=[14.5, Y - 0.1, z0 + 0.45], rot=[0, 0, (1, -1, 2, -2)[i]])
        b.comp("Rigidbody", isKinematic=True, mass=4)
        # a little narrower than the hole, so that loose they drop through it
        b.comps.append(boxcol([2.9, 0.2, 0.88]))
        b.add(visual("Brada", (0, 0, 0), (2.9, 0.18, 0.86), texture="boards", color=[0.3, 0.26, 0.2]))
        m.add(b)
    fall = trigger("FallFloorTrigger", (14.5, Y + 0.5, 10.0), (2.6, 1.0, 3.4))
    fall.comp("triggerFallFloor", bit1="../Bit1", bit2="../Bit2", bit3="../Bit3", bit4="../Bit4",
              placePlankTrigger="../PlacePlankaTrigger", soundHolder="Player/PlayerSounds")
    m.add(fall)
    m.add(trigger("PlacePlankaTrigger", (14.5, Y + 1.3, 10.0), (6.0, 2.6, 3.4)))
    hp = visual("HighlightedPlanka", (14.5, Y + 0.04, 10.0), (3.8, 0.08, 1.2), color=[0.9, 0.8, 0.4, 0.45],
                emission=[0.3, 0.25, 0.1]).prop("active", False)
    m.add(hp)
    ph = solid("PlankaHal", (14.5, Y + 0.04, 10.0), (3.8, 0.08, 1.2), texture="wood", color=col("wood"), tag="golv")
    ph.prop("active", False)
    ph.note("The plank laid over the hole.")
    m.add(ph)
    # Down on the corridor floor under the hole, not in it: the boards that give
    # way must fall clear of the hole, or they would hang in it and be walked on.
    hs = obj("PlankaHitSpot", pos=[14.5, UPPER + 0.05, 10.0],
             comment="Catches things that fall through the hole but lets the player through: plankaHitSpot goes here.")
    hs.comps.append(boxcol([3.0, 0.1, 3.6]))
    hs.comps.append(boxcol([3.4, 2.0, 4.0], center=[0, 1.0, 0], trigger=True))
    m.add(hs)
    # Under the loft floor, above the head of anyone in the corridor: whoever
    # is here has fallen through the hole, and the fall counts from here.
    fs = trigger("FallStart", (14.5, UPPER + 3.4, 10.0), (3.0, 0.8, 3.6),
                 comment="The deadly fall through the rotten boards starts here.")
    fs.comp("stratFallTimer", player="Player", Sound1="AmbienceLoft", Sound2="SoundHolder2")
    m.add(fs)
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
