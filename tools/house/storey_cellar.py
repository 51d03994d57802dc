"""The cellar's furniture and fixtures, the cell door and the guillotine."""
from scene import obj, use, solid, visual, trigger, light, render, boxcol
from plan import col, CELLAR, T_PART
from doors import cabinet
from pieces import spot, add, table, block, bulb, chair, coffin


def prison_door():
    """The barred cell door: it stands open until the camera slams it."""
    n = obj("PrisonDoorFrame", pos=[5.5, CELLAR, 17.9], rot=[0, 90, 0],
            comment="The cell door hangs on two pins; knocking both out drops the door.")
    d = obj("prisonDoor", pos=[0, 0, 0], rot=[0, -100, 0],
            comment="The cell door: it starts open; shut by the camera, it hangs on its two pins.")
    d.comp("Animation", clips="house/prisondoorOpen house/prisondoorClose house/prisondoorLocked",
           playAutomatically=False)
    d.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
    d.comp("prisonDoorOpenClose", doorOpen="door_open", doorClose="door_close",
           sprint1="../Sprint1Faste/Sprint1", sprint2="../Sprint2Faste/Sprint2",
           sparcle1="../Sprint1Faste/Sparkle1", sparcle2="../Sprint2Faste/Sparkle2",
           galler="House/Kallare/Fangelse/Galler", gallerColliders="House/Kallare/Fangelse/Galler/GallerColliders",
           doorTrigger="House/Kallare/Fangelse/PrisonDoorTrigger",
           camSeeTrigger="House/Kallare/Fangelse/KameraSeeTrigger", camSound="House/Kallare/Fangelse/Kameralampa",
           vettra="VettraParent/Vettra")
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
        pin = obj(nm, comment="A hinge pin: knocked up out of its hinge, it drops.")
        pin.comp("sprintScript", sparcle1="../" + sp)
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


def build():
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
             comment="Slides along x between x 16.31 (open) and 20.60735 (shut) while the plate is pressed.")
    sd.comp("AudioSource", playOnAwake=False, loop=True, spatialBlend=1, maxDistance=25)
    sd.comp("doorSlide", slidingDoor="metal_clang")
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
             doorTrigger="PrisonDoorTrigger", cameraAlarm="Kameralampa", prisonDoor="prisonDoor",
             planka1="PlankaVind", planka2="PlankaVind2", planka3="PlankaVind3")
    add(R, see)
    cell = trigger("PrisonDoorTrigger", (2.75, Y + 1.3, 14.2), (4.8, 2.6, 6.8), active=False,
                   comment="Inside the shut cell: she cannot see the player here.")
    cell.comp("closePrisonDoorSimple", vettra="VettraParent/Vettra")
    add(R, cell)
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
    gs = trigger("Gomstalle", (0.65, Y + 1.4, 1.8), (1.0, 2.8, 2.2),
                 comment="A low hiding spot behind the boiler: she can neither see nor catch him here.")
    gs.comp("hideTrigger", vettra="VettraParent/Vettra", vettraEye="VettraParent/Vettra/VettraEye")
    add(R, gs)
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
