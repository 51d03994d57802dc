"""Templates of the house pieces: fixed furniture used many times, the 26
pieces of furniture that fall and are put back, and the loose copy of every item."""
from scene import obj, template, visual, trigger, solid, Comp, render, boxcol, light, use
from plan import col

# ------------------------------------------------------------------ fixed furniture


def fixed_templates():
    out = []
    b = template("Bed", static=True, comment="A bed; its head end is at local -z.")
    b.comps.append(boxcol([1.9, 0.8, 3.3], center=[0, 0.4, 0]))
    b.add(visual("Ram", (0, 0.3, 0), (1.9, 0.6, 3.3), texture="wood", color=col("darkwood")),
          visual("Tacke", (0, 0.7, 0.3), (1.85, 0.2, 2.7), texture="fabric", color=[0.35, 0.3, 0.38]),
          visual("Kudde", (0, 0.83, -1.25), (1.2, 0.16, 0.5), texture="fabric", color=[0.78, 0.76, 0.7]),
          visual("Huvudgavel", (0, 0.8, -1.62), (1.9, 1.6, 0.08), texture="wood", color=col("darkwood")))
    out.append(b)
    s = template("Stol", static=True, comment="A kitchen chair; it faces local +z.")
    s.comps.append(boxcol([0.6, 1.0, 0.6], center=[0, 0.5, 0]))
    s.add(visual("Sits", (0, 0.29, 0), (0.6, 0.58, 0.6), texture="wood", color=col("wood")),
          visual("Rygg", (0, 1.1, -0.28), (0.6, 1.0, 0.05), texture="wood", color=col("wood")))
    out.append(s)
    l = template("Lada", static=True, comment="A wooden crate, one unit on a side.")
    l.comps.append(boxcol([1.0, 1.0, 1.0], center=[0, 0.5, 0]))
    l.add(visual("Lada", (0, 0.5, 0), (1.0, 1.0, 1.0), texture="boards", color=[0.42, 0.32, 0.22], ts=[1.0, 1.0]))
    out.append(l)
    t = template("Tunna", static=True, comment="A barrel.")
    t.comps.append(boxcol([0.8, 1.1, 0.8], center=[0, 0.55, 0]))
    t.add(visual("Tunna", (0, 0.55, 0), (0.8, 1.1, 0.8), shape="cylinder", texture="wood", color=[0.35, 0.24, 0.15]))
    out.append(t)
    return out


def wardrobe_door_templates():
    """The two doors of the wardrobe that closes on whoever steps in (V left, H right)."""
    out = []
    for nm, d, clips in (("GarderobDoorV", -1, ("VgarderobDoorOpen", "VgarderobDoorClose")),
                         ("GarderobDoorH", +1, ("HgarderobDoorOpen", "HgarderobDoorClose"))):
        w, h = 1.22, 3.0
        t = template(nm, comment="A door of the two-door wardrobe in the sewing room.")
        t.note("This object is the hinge: its clips turn it about its own origin.")
        t.comp("Animation", clips=" ".join("house/" + c for c in clips), playAutomatically=False)
        t.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=30)
        t.comps.append(boxcol([w, h, 0.06], center=[d * w / 2, h / 2, 0]))
        t.add(visual("Dorrblad", (d * w / 2, h / 2, 0), (w, h, 0.05), texture="wood", color=col("darkwood")),
              visual("Handtag", (d * (w - 0.1), 1.5, 0.05), (0.05, 0.3, 0.05), texture="metal", color=col("metal")))
        out.append(t)
    return out


# ------------------------------------------------------------------ falling furniture

NOISE = {
    "table": "objectFallFloor",
    "lamp": "objectFallFloor",
    "painting": "objectsFallFloorTavla",
    "candle": "ljusstakeFallFloar",
    "plate": "ObjectFallFloorDestroys",
    "other": "ObjectFallFloorMultiple",
}


# What each falling piece sounds like when it lands.
PIECE_SOUND = {
    "table": ["wood_clatter"], "lamp": ["lamp_crash"], "painting": ["frame_fall1", "frame_fall2"],
    "candle": ["metal_clang"], "plate": ["plate_crash"], "other": ["wood_clatter"],
}
METAL_PIECES = ("MetalCanOuthouse", "GallerDoor")


def piece(name, kind, mass, col_size, col_center, parts, landing_center, landing_size, comment, extra=None,
          kinematic=False, second_collider=None):
    t = template(name, comment=comment)
    t.note("Its landing volume is the trigger collider that reaches to where the piece hits the floor first.")
    sound = ["metal_clang"] if name in METAL_PIECES else PIECE_SOUND[kind]
    t.comp(NOISE[kind], ParentObject=".", spawnObject="TempNavObjects", ObjectLjud=sound)
    if kind == "painting":
        t.note("On the wall it hangs still; rivNerTavla on this object drops it when the player walks into RivNer.")
    t.comp("Rigidbody", mass=mass, isKinematic=kinematic or None)
    t.comps.append(boxcol(list(col_size), center=list(col_center)))
    if second_collider is not None:
        t.comps.insert(1, second_collider)
    for p in parts:
        t.add(p)
    t.comps.append(boxcol(list(landing_size), center=list(landing_center), trigger=True))
    if extra:
        t.add(*extra)
    return t


def small_table(name, round_top=True):
    parts = [visual("Skiva", (0, 0.78, 0), (0.85, 0.05, 0.85), shape="cylinder" if round_top else "box",
                    texture="wood", color=col("darkwood")),
             visual("Fot", (0, 0.4, 0), (0.1, 0.76, 0.1), shape="cylinder", texture="wood", color=col("darkwood")),
             visual("Platta", (0, 0.03, 0), (0.5, 0.06, 0.5), shape="cylinder", texture="wood", color=col("darkwood"))]
    return piece(name, "table", 6, (0.85, 0.8, 0.85), (0, 0.4, 0), parts, (0, 0.78, 0), (0.95, 0.12, 0.95),
                 "A small table that can be pushed over.")


def floor_lamp(name, intensity=0.9):
    parts = [visual("Fot", (0, 0.03, 0), (0.5, 0.06, 0.5), shape="cylinder", texture="metal", color=[0.2, 0.18, 0.15]),
             visual("Stang", (0, 1.05, 0), (0.05, 2.0, 0.05), shape="cylinder", texture="metal",
                    color=[0.2, 0.18, 0.15]),
             visual("Skarm", (0, 2.05, 0), (0.55, 0.4, 0.55), shape="cylinder", texture="fabric",
                    color=[0.6, 0.5, 0.32], emission=[0.3, 0.22, 0.1]),
             light("Ljus", (0, 1.85, 0), intensity=intensity * 2.2, rng=9)]
    return piece(name, "lamp", 4, (0.5, 2.25, 0.5), (0, 1.125, 0), parts, (0, 2.05, 0), (0.65, 0.45, 0.65),
                 "A standard lamp; it lights the corner it stands in, and falls with a crash.")


def table_lamp(name):
    parts = [visual("Fot", (0, 0.15, 0), (0.18, 0.3, 0.18), shape="cylinder", texture=None, color=[0.6, 0.55, 0.45]),
             visual("Skarm", (0, 0.42, 0), (0.36, 0.26, 0.36), shape="cylinder", texture="fabric",
                    color=[0.65, 0.55, 0.35], emission=[0.35, 0.25, 0.1]),
             light("Ljus", (0, 0.4, 0), intensity=1.6, rng=7)]
    return piece(name, "lamp", 1.5, (0.36, 0.56, 0.36), (0, 0.28, 0), parts, (0, 0.45, 0), (0.44, 0.2, 0.44),
                 "A bedside lamp.")


def painting(name, w, h, colour):
    parts = [visual("Ram", (0, 0, 0), (w + 0.1, h + 0.1, 0.05), texture="wood", color=[0.4, 0.3, 0.12]),
             visual("Bild", (0, 0, 0.028), (w, h, 0.01), color=list(colour))]
    # high enough that it never reaches the floor: a player walking close brushes it
    riv = trigger("RivNer", (0, -0.5, 0.7), (w + 0.6, 1.4, 1.2))
    return piece(name, "painting", 2, (w + 0.1, h + 0.1, 0.06), (0, 0, 0), parts, (0, 0, 0), (w + 0.2, h + 0.2, 0.16),
                 "A painting on a wall; it faces local +z.", extra=[riv], kinematic=True)


def candlestick(name):
    parts = [visual("Fot", (0, 0.03, 0), (0.2, 0.06, 0.2), shape="cylinder", texture="metal", color=[0.55, 0.45, 0.2]),
             visual("Pipa", (0, 0.25, 0), (0.06, 0.4, 0.06), shape="cylinder", texture="metal",
                    color=[0.55, 0.45, 0.2]),
             visual("Ljus", (0, 0.55, 0), (0.05, 0.2, 0.05), shape="cylinder", color=[0.85, 0.82, 0.7]),
             visual("Laga", (0, 0.68, 0), (0.03, 0.06, 0.03), shape="sphere", color=[1, 0.8, 0.4],
                    emission=[1.0, 0.7, 0.3], receiveLight=False)]
    caps = Comp("CapsuleCollider", [("center", [0, 0.35, 0]), ("radius", 0.08), ("height", 0.7)])
    return piece(name, "candle", 1, (0.2, 0.1, 0.2), (0, 0.05, 0), parts, (0, 0.58, 0), (0.16, 0.25, 0.16),
                 "A candlestick.", second_collider=caps)


def plate(name):
    parts = [visual("Tallrik", (0, 0, 0), (0.5, 0.03, 0.5), shape="cylinder", texture=None,
                    color=[0.82, 0.82, 0.78], rot=[90, 0, 0]),
             visual("Kant", (0, 0, 0.018), (0.36, 0.01, 0.36), shape="cylinder", color=[0.2, 0.3, 0.6],
                    rot=[90, 0, 0])]
    return piece(name, "plate", 0.5, (0.48, 0.48, 0.04), (0, 0, 0), parts, (0, 0, 0), (0.54, 0.54, 0.1),
                 "A plate standing on edge in the rack; it breaks when it falls.")


def chair_piece(name):
    parts = [visual("Sits", (0, 0.29, 0), (0.6, 0.58, 0.6), texture="wood", color=col("wood")),
             visual("Rygg", (0, 1.15, -0.28), (0.6, 1.1, 0.05), texture="wood", color=col("wood"))]
    return piece(name, "other", 4, (0.6, 1.7, 0.6), (0, 0.85, 0), parts, (0, 1.6, -0.28), (0.66, 0.18, 0.14),
                 "A chair that can be knocked over.")


def coat_stand(name):
    parts = [visual("Fot", (0, 0.04, 0), (0.6, 0.08, 0.6), shape="cylinder", texture="wood", color=col("darkwood")),
             visual("Stang", (0, 1.15, 0), (0.08, 2.2, 0.08), shape="cylinder", texture="wood", color=col("darkwood")),
             visual("Rock", (0, 1.6, 0.12), (0.55, 1.2, 0.2), texture="fabric", color=[0.2, 0.18, 0.2]),
             visual("Hatt", (0, 2.3, 0), (0.4, 0.15, 0.4), shape="cylinder", texture="fabric", color=[0.1, 0.1, 0.1])]
    return piece(name, "other", 5, (0.6, 2.4, 0.6), (0, 1.2, 0), parts, (0, 2.25, 0), (0.5, 0.3, 0.5),
                 "A coat stand with a coat and a hat.")


def barred_door(name):
    parts = [visual("RamV", (-0.75, 1.5, 0), (0.08, 3.0, 0.08), texture="metal", color=[0.25, 0.25, 0.27]),
             visual("RamH", (0.75, 1.5, 0), (0.08, 3.0, 0.08), texture="metal", color=[0.25, 0.25, 0.27]),
             visual("RamO", (0, 2.96, 0), (1.6, 0.08, 0.08), texture="metal", color=[0.25, 0.25, 0.27]),
             visual("RamN", (0, 0.04, 0), (1.6, 0.08, 0.08), texture="metal", color=[0.25, 0.25, 0.27])]
    for i in range(4):
        parts.append(visual("Stav%d" % (i + 1), (-0.45 + i * 0.3, 1.5, 0), (0.05, 2.9, 0.05), shape="cylinder",
                            texture="metal", color=[0.25, 0.25, 0.27]))
    return piece(name, "other", 25, (1.6, 3.0, 0.1), (0, 1.5, 0), parts, (0, 2.9, 0), (1.7, 0.25, 0.2),
                 "An old barred door leaning against the wall.")


def wooden_box(name):
    parts = [visual("Lada", (0, 0.4, 0), (0.8, 0.8, 0.8), texture="boards", color=[0.45, 0.34, 0.22], ts=[1.0, 1.0])]
    return piece(name, "other", 8, (0.8, 0.8, 0.8), (0, 0.4, 0), parts, (0, 0.4, 0), (0.9, 0.9, 0.9),
                 "A wooden box standing on a crate.")


def pedestal(name):
    parts = [visual("Pelare", (0, 0.65, 0), (0.45, 1.3, 0.45), texture="stone", color=[0.7, 0.68, 0.64]),
             visual("Byst", (0, 1.5, 0), (0.45, 0.4, 0.28), texture="stone", color=[0.75, 0.73, 0.7]),
             visual("Huvud", (0, 1.85, 0), (0.3, 0.36, 0.3), shape="sphere", texture="stone", color=[0.75, 0.73, 0.7])]
    t = piece(name, "other", 15, (0.45, 2.05, 0.45), (0, 1.02, 0), parts, (0, 1.8, 0), (0.5, 0.5, 0.5),
              "A pedestal with a stone bust.")
    # It stands in the ground-floor corridor: she walks round it instead of
    # shoving it ahead of her down the corridor.
    t.comp("NavMeshObstacle", center=[0, 1.02, 0], size=[0.45, 2.05, 0.45], carve=True)
    return t


def mannequin(name):
    parts = [visual("Fot", (0, 0.04, 0), (0.5, 0.08, 0.5), shape="cylinder", texture="wood", color=col("darkwood")),
             visual("Stang", (0, 0.55, 0), (0.06, 1.0, 0.06), shape="cylinder", texture="wood", color=col("darkwood")),
             visual("Kropp", (0, 1.5, 0), (0.6, 1.0, 0.35), texture="fabric", color=[0.75, 0.7, 0.6]),
             visual("Hals", (0, 2.07, 0), (0.12, 0.16, 0.12), shape="cylinder", color=[0.8, 0.74, 0.65]),
             visual("Huvud", (0, 2.3, 0), (0.3, 0.36, 0.3), shape="sphere", color=[0.82, 0.76, 0.66])]
    return piece(name, "other", 6, (0.6, 2.5, 0.4), (0, 1.25, 0), parts, (0, 2.3, 0), (0.36, 0.4, 0.36),
                 "The tailor's dummy. manikinMove (it turns to look at the player) goes on this object.")


def metal_can(name):
    parts = [visual("Burk", (0, 0.22, 0), (0.3, 0.45, 0.3), shape="cylinder", texture="metal", color=[0.4, 0.42, 0.38])]
    return piece(name, "other", 1, (0.3, 0.45, 0.3), (0, 0.22, 0), parts, (0, 0.22, 0), (0.36, 0.5, 0.36),
                 "A metal can on the shelf of the outhouse.")


# name, maker (the order of the furniture reset)
FURNITURE = [
    ("LitetBordVR", lambda n: small_table(n)),
    ("LampaVR", lambda n: floor_lamp(n)),
    ("TavlaVR", lambda n: painting(n, 1.2, 0.9, (0.25, 0.3, 0.22))),
    ("RumBVTavla", lambda n: painting(n, 1.0, 1.2, (0.3, 0.2, 0.18))),
    ("RumBVLampa", lambda n: floor_lamp(n, 0.6)),
    ("LjusstakeHall", lambda n: candlestick(n)),
    ("LjusstakeHall2", lambda n: candlestick(n)),
    ("LjusstakeCellar", lambda n: candlestick(n)),
    ("LitenTavla1", lambda n: painting(n, 0.6, 0.5, (0.35, 0.3, 0.2))),
    ("LitenTavla2", lambda n: painting(n, 0.5, 0.6, (0.2, 0.22, 0.3))),
    ("LitenTavla3", lambda n: painting(n, 0.6, 0.45, (0.3, 0.15, 0.15))),
    ("TavlaSR1", lambda n: painting(n, 1.0, 0.8, (0.22, 0.25, 0.35))),
    ("ChairSR1", lambda n: chair_piece(n)),
    ("Galge", lambda n: coat_stand(n)),
    ("LampaSR2", lambda n: table_lamp(n)),
    ("LitetBordSR3", lambda n: small_table(n, round_top=False)),
    ("TavlaSR3", lambda n: painting(n, 1.1, 0.8, (0.3, 0.28, 0.2))),
    ("TavlaKitchen", lambda n: painting(n, 0.9, 0.7, (0.4, 0.3, 0.15))),
    ("Tallrik1", lambda n: plate(n)),
    ("Tallrik2", lambda n: plate(n)),
    ("Tallrik3", lambda n: plate(n)),
    ("GallerDoor", lambda n: barred_door(n)),
    ("WoodenBox", lambda n: wooden_box(n)),
    ("Pedistal", lambda n: pedestal(n)),
    ("ManikinDoll", lambda n: mannequin(n)),
    ("MetalCanOuthouse", lambda n: metal_can(n)),
]


def furniture_templates():
    return [make(name) for name, make in FURNITURE]


# ------------------------------------------------------------------ loose items

METAL = [0.45, 0.46, 0.48]
BRASS = [0.62, 0.5, 0.22]


def item(name, tag, mass, size, center, parts, what, landing=True, noise="HandObjectFalls", sound="drop",
         collider=None):
    t = template(name, tag=tag, comment=what)
    if noise == "teddyFalls":
        t.note("It makes no noise: it only lets the player walk through it and brings it back when it falls")
        t.note("out of the house.")
        t.comp("teddyFalls", ParentObject=".")
    elif landing:
        t.note("Its trigger collider is the landing volume.")
        t.comp(noise, ParentObject=".", spawnObject="TempNavObjects", ObjectLjud=sound)
    t.comp("Rigidbody", mass=mass)
    t.comps.append(collider if collider is not None else boxcol(list(size), center=list(center)))
    rest = list(parts)
    first = rest[0]
    if not [p for p in first.props if p[0] == "rot"] and all(abs(v) < 1e-6 for v in dict(first.props)["pos"]) \
            and not first.children:
        t.comps.append(first.comps[0])  # the main shape sits on the item itself
        rest = rest[1:]
    for p in rest:
        t.add(p)
    if landing:
        t.comps.append(boxcol([s_ + 0.06 for s_ in size], center=list(center), trigger=True))
    return t


def key(name, tag, what, colour, length=0.32, bow=0.12, head=None):
    parts = [visual("Skaft", (0, 0, 0), (length * 0.75, 0.03, 0.05), texture="metal", color=colour),
             visual("Ring", (-length * 0.38, 0, 0), (bow, 0.03, bow), shape="cylinder", texture="metal",
                    color=head or colour)]
    return item(name, tag, 0.2, (length + 0.06, 0.06, bow + 0.02), (0, 0, 0), parts, what, sound="pickup_key")


def items_templates():
    out = []
    # the keys
    out.append(key("ExitKey", "exitkey", "The big iron key to the front door.", [0.22, 0.2, 0.18], 0.45, 0.16))
    out.append(key("SafeKey", "safekey", "The safe key.", BRASS, 0.3, 0.1))
    out.append(key("HanglockKey", "hanglockkey", "The key to the padlock on the front door.", METAL, 0.26, 0.1))
    out.append(key("WeaponKey", "weaponkey", "The key to the gun cabinet.", [0.15, 0.15, 0.15], 0.3, 0.12))
    out.append(key("PlayhouseKey", "playhousekey", "The key to the playhouse padlock.", METAL, 0.26, 0.1,
                   head=[0.7, 0.15, 0.12]))
    out.append(key("CarKey", "carkey", "The car key.", METAL, 0.28, 0.14, head=[0.05, 0.05, 0.05]))
    # tools
    wood = col("wood")
    out.append(item("Hammare", "hammer", 1.0, (0.3, 0.1, 0.62), (0, 0, 0),
                    [visual("Skaft", (0, 0, 0), (0.06, 0.06, 0.55), texture="wood", color=wood),
                     visual("Huvud", (0, 0, 0.24), (0.28, 0.09, 0.09), texture="metal", color=METAL)],
                    "A claw hammer."))
    out.append(item("Avbitare", "avbitare", 0.6, (0.2, 0.06, 0.5), (0, 0, 0),
                    [visual("Handtag", (0, 0, 0), (0.12, 0.04, 0.3), color=[0.7, 0.1, 0.08]),
                     visual("Kaftar", (0, 0, 0.22), (0.08, 0.04, 0.16), texture="metal", color=METAL)],
                    "Wire cutters with red handles."))
    out.append(item("Screwdriver", "screwdriver", 0.3, (0.08, 0.08, 0.45), (0, 0, 0),
                    [visual("Handtag", (0, 0, -0.12), (0.07, 0.2, 0.07), shape="cylinder", color=[0.8, 0.65, 0.1],
                            rot=[90, 0, 0]),
                     visual("Klinga", (0, 0, 0.1), (0.02, 0.26, 0.02), shape="cylinder", texture="metal", color=METAL,
                            rot=[90, 0, 0])],
                    "A screwdriver with a yellow handle."))
    out.append(item("Planka", "plankawalk", 3.0, (0.36, 0.07, 2.6), (0, 0, 0),
                    [visual("Brada", (0, 0, 0), (0.34, 0.06, 2.6), texture="wood", color=wood)],
                    "A long plank; it bridges the hole in the loft floor.", sound="thud"))
    out.append(item("Battery", "battery", 2.0, (0.3, 0.26, 0.2), (0, 0, 0),
                    [visual("Kropp", (0, 0, 0), (0.3, 0.24, 0.2), color=[0.08, 0.08, 0.08]),
                     visual("PolPlus", (-0.08, 0.14, 0), (0.05, 0.04, 0.05), shape="cylinder", color=[0.7, 0.1, 0.1])],
                    "A car battery: it works the battery lock on the front door.", sound="thud"))
    out.append(item("PadlockCode", "dpadlockCode", 0.05, (0.22, 0.03, 0.16), (0, 0, 0),
                    [visual("Lapp", (0, 0, 0), (0.22, 0.01, 0.16), color=[0.85, 0.8, 0.6])],
                    "A note with the combination of the code padlock."))
    out.append(item("Message", "message", 0.05, (0.3, 0.03, 0.22), (0, 0, 0),
                    [visual("Papper", (0, 0, 0), (0.3, 0.01, 0.22), color=[0.8, 0.78, 0.7]),
                     visual("Skrift", (0, 0.006, 0), (0.22, 0.005, 0.14), color=[0.3, 0.05, 0.05])],
                    "A note in a shaking hand."))
    out.append(item("Melon", "melon", 2.0, (0.44, 0.4, 0.44), (0, 0, 0),
                    [visual("Melon", (0, 0, 0), (0.45, 0.4, 0.45), shape="sphere", texture="grass",
                            color=[0.3, 0.55, 0.2])],
                    "A melon. Something rattles inside.", sound="thud",
                    collider=Comp("SphereCollider", [("radius", 0.22)])))
    out.append(item("Teddy", "teddy", 0.8, (0.45, 0.75, 0.35), (0, 0.32, 0),
                    [visual("Kropp", (0, 0.25, 0), (0.42, 0.45, 0.32), shape="sphere", texture="fabric",
                            color=[0.45, 0.3, 0.18]),
                     visual("Huvud", (0, 0.58, 0.02), (0.3, 0.28, 0.28), shape="sphere", texture="fabric",
                            color=[0.45, 0.3, 0.18]),
                     visual("Oron", (0, 0.72, 0), (0.34, 0.1, 0.06), texture="fabric", color=[0.4, 0.26, 0.15])],
                    "The child's teddy bear. Copies of it are called Teddy(Clone).", landing=False,
                    noise="teddyFalls"))
    out[-1].comps.append(boxcol([0.55, 0.85, 0.45], center=[0, 0.32, 0], trigger=True))
    for nm, tag, d, what in (("Kugg1", "kugg1", 0.42, "A cogwheel."), ("Kugg2", "kugg2", 0.52, "A larger cogwheel.")):
        parts = [visual("Hjul", (0, 0, 0), (d, 0.08, d), shape="cylinder", texture="metal", color=[0.5, 0.42, 0.3]),
                 visual("Tander1", (0, 0, 0), (d + 0.12, 0.08, 0.08), texture="metal", color=[0.5, 0.42, 0.3]),
                 visual("Tander2", (0, 0, 0), (0.08, 0.08, d + 0.12), texture="metal", color=[0.5, 0.42, 0.3]),
                 ]
        out.append(item(nm, tag, 1.0, (d + 0.1, 0.1, d + 0.1), (0, 0, 0), parts, what))
    out.append(item("Brunnsvev", "brunnsvevpickup", 1.5, (0.12, 0.5, 0.5), (0, 0.1, 0.1),
                    [visual("Arm", (0, 0, 0.2), (0.06, 0.06, 0.45), texture="metal", color=[0.2, 0.2, 0.2]),
                     visual("Handtag", (0, 0.15, 0.4), (0.07, 0.3, 0.07), shape="cylinder", texture="wood",
                            color=wood),
                     ],
                    "The crank of the well's winch."))
    for i, colour in enumerate(((0.55, 0.4, 0.3), (0.35, 0.38, 0.5), (0.5, 0.45, 0.35), (0.3, 0.3, 0.25))):
        out.append(item("Tb%d" % (i + 1), "tb%d" % (i + 1), 0.3, (0.42, 0.04, 0.34), (0, 0, 0),
                        [visual("Bit", (0, 0, 0), (0.4, 0.02, 0.32), color=list(colour))],
                        "Piece %d of the painting in the living room." % (i + 1)))
    # the weapons and their parts
    out.append(item("OldShotgun", "shotgun", 3.0, (0.14, 0.22, 1.3), (0, 0, 0),
                    [visual("Lada", (0, 0, 0), (0.09, 0.1, 0.2), texture="metal", color=[0.2, 0.2, 0.2]),
                     visual("Kolv", (0, -0.03, -0.4), (0.1, 0.18, 0.5), texture="wood", color=col("darkwood")),
                     visual("Pipa", (0, 0.03, 0.25), (0.06, 0.8, 0.06), shape="cylinder", texture="metal",
                            color=[0.15, 0.15, 0.16], rot=[90, 0, 0])],
                    "The old shotgun, put together."))
    parts_ = [("GunDel1", "shotgunp1", "The barrel of the shotgun.",
               [visual("Pipa", (0, 0, 0), (0.06, 0.8, 0.06), shape="cylinder", texture="metal",
                       color=[0.15, 0.15, 0.16], rot=[90, 0, 0])], (0.1, 0.1, 0.82)),
              ("GunDel2", "shotgunp2", "The stock of the shotgun.",
               [visual("Kolv", (0, 0, 0), (0.1, 0.18, 0.55), texture="wood", color=col("darkwood"))],
               (0.12, 0.2, 0.57)),
              ("GunDel3", "shotgunp3", "The lock of the shotgun.",
               [visual("Lada", (0, 0, 0), (0.09, 0.12, 0.22), texture="metal", color=[0.2, 0.2, 0.2]),
                visual("Avtryckare", (0, -0.08, 0.02), (0.03, 0.06, 0.05), texture="metal", color=[0.3, 0.3, 0.3])],
               (0.12, 0.2, 0.25))]
    for nm, tag, what, ps, size in parts_:
        out.append(item(nm, tag, 1.0, size, (0, 0, 0), ps, what))
    out.append(item("Ammo", "ammo", 0.1, (0.08, 0.08, 0.16), (0, 0, 0),
                    [visual("Hylsa", (0, 0, 0), (0.07, 0.07, 0.16), color=[0.7, 0.1, 0.08]),
                     visual("Botten", (0, 0, -0.07), (0.075, 0.075, 0.03), texture="metal", color=BRASS)],
                    "A shotgun shell."))
    out.append(item("Armborst", "armborst", 2.0, (0.9, 0.2, 0.9), (0, 0, 0),
                    [visual("Stock", (0, 0, 0), (0.08, 0.1, 0.8), texture="wood", color=col("darkwood")),
                     visual("Bage", (0, 0, 0.3), (0.9, 0.05, 0.08), texture="metal", color=[0.2, 0.2, 0.2]),
                     visual("Strang", (0, 0.01, 0.18), (0.85, 0.01, 0.01), color=[0.7, 0.7, 0.6])],
                    "A crossbow."))
    out.append(item("Arrow", "arrow", 0.1, (0.06, 0.06, 0.55), (0, 0, 0),
                    [visual("Skaft", (0, 0, 0), (0.025, 0.025, 0.5), texture="wood", color=wood),
                     visual("Spets", (0, 0, 0.27), (0.04, 0.06, 0.04), shape="sphere", color=[0.7, 0.1, 0.1])],
                    "A tranquilliser dart for the crossbow."))
    out.append(item("Vas", "vas", 1.5, (0.35, 0.6, 0.35), (0, 0.3, 0),
                    [visual("Kropp", (0, 0.22, 0), (0.34, 0.44, 0.34), shape="sphere", texture=None,
                            color=[0.25, 0.35, 0.6]),
                     visual("Hals", (0, 0.5, 0), (0.14, 0.2, 0.14), shape="cylinder", color=[0.25, 0.35, 0.6])],
                    "A blue porcelain vase.", sound="vase_crash"))
    out.append(item("Vas2", "vas2", 1.5, (0.3, 0.8, 0.3), (0, 0.4, 0),
                    [visual("Kropp", (0, 0.35, 0), (0.28, 0.7, 0.28), shape="cylinder", texture=None,
                            color=[0.75, 0.72, 0.65])],
                    "A tall white vase.", sound="vase_crash"))
    # not items of the hand, but loose things of the house
    out.append(item("Kofot", "bomdestroyer", 4.0, (0.12, 0.12, 1.1), (0, 0, 0),
                    [visual("Jarn", (0, 0, 0), (0.06, 0.06, 1.0), texture="metal", color=[0.45, 0.1, 0.08]),
                     visual("Klo", (0, 0.06, 0.5), (0.06, 0.14, 0.06), texture="metal", color=[0.45, 0.1, 0.08])],
                    "A heavy crowbar. It is not carried in the hand; it lies about and can be shoved.",
                    landing=False, noise="none"))
    out[-1].notes = ["Tagged bomdestroyer: the sauna bar (bomDestroyTrigger) comes down when this strikes it."]
    return out


def dunk_template():
    """A small tin drum; what lies on its lid is placed by the scene."""
    t = template("Dunk", static=True, comment="A small tin drum standing on the floor.")
    t.comps.append(boxcol([0.55, 0.6, 0.55], center=[0, 0.3, 0]))
    t.add(visual("Trumma", (0, 0.3, 0), (0.55, 0.6, 0.55), shape="cylinder", texture="metal", color=[0.42, 0.4, 0.35]))
    return t


def all_templates():
    return (fixed_templates() + wardrobe_door_templates() + furniture_templates() + items_templates()
            + [dunk_template()])
