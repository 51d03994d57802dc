"""Points and volumes of the house that the game's people use: patrol points,
start places, the beds and other hiding places, the creaking boards, the
furniture and its places."""
from scene import obj, use, point, trigger, visual, Comp, boxcol
from plan import GROUND, UPPER, CELLAR, LOFT, YARD
import templates

# patrol points on the walkable floor; 1..16 are hers, 17..19 only the second enemy's
NAV = [
    ("Hall", (15.5, GROUND, 6.5)),
    ("Vardagsrum", (5.5, GROUND, 4.5)),
    ("Kok", (23.0, GROUND, 4.0)),
    ("KorridorNere", (5.0, GROUND, 11.75)),
    ("RumBV", (11.0, GROUND, 15.5)),
    ("Matsal", (25.5, GROUND, 15.0)),
    ("KorridorUppe", (8.0, UPPER, 10.0)),
    ("SR1", (6.0, UPPER, 4.0)),
    ("SR2", (18.5, UPPER, 4.5)),
    ("Barnrum", (27.5, UPPER, 5.5)),
    ("SR3", (11.5, UPPER, 14.2)),
    ("Kallarhall", (26.0, CELLAR, 14.5)),
    ("Fangelse", (8.0, CELLAR, 14.0)),
    ("framsidan", (20.0, YARD, -10.0)),
    ("brunnen", (14.0, YARD, 28.0)),
    ("Garage", (41.5, YARD, -3.0)),
    ("bastun", (36.0, YARD, 33.0)),
    ("lekstugan", (-8.0, YARD, 31.0)),
    ("VindOst", (22.0, LOFT, 9.0)),
]


def patrol():
    n = obj("Patrullpunkter", comment="Where she walks: Nav1..Nav16; Nav17..Nav19 only for the second enemy.")
    for i, (where, p) in enumerate(NAV):
        n.add(point("Nav%d" % (i + 1), p, comment=where))
    return n


def starts():
    n = obj("Startplatser", comment="Start places of the day.")
    n.add(point("PlayerStartPos", (17.0, UPPER, 3.6), rot=[0, 37, 0],
                comment="Where the player stands after climbing out of bed."))
    n.add(point("PlayerResetPos", (15.5, GROUND, 3.5), comment="Where a player who falls out of the world is put."))
    n.add(point("ObjectResetPoint", (16.0, GROUND + 1.0, 5.0), comment="Where things that fall out of the world come back."))
    n.add(point("VettraStartPos", (26.0, CELLAR, 15.5), comment="Where she starts each day: the cellar hall."))
    for i, (p, where) in enumerate((((26.0, CELLAR, 15.5), "cellar hall"), ((14.0, YARD, 34.0), "by the well"),
                                    ((28.0, GROUND, 11.75), "ground-floor corridor"), ((44.0, YARD, -4.0), "garage"))):
        n.add(point("VettraStartPos%d" % (i + 1), p, comment="Where she comes back after a knock-out: " + where + "."))
    n.add(point("VettraEndPos", (19.5, UPPER, 2.5), rot=[0, -90, 0],
                comment="Where she stands over the player when the last day is lost."))
    return n


VETTRA = "VettraParent/Vettra"

BEDS = [  # name, bed centre, bed yaw, where she stands to look, the trigger beside the bed
    ("1", (3.0, UPPER, 6.275), 180, (5.2, UPPER, 6.0), ((4.8, UPPER + 1.4, 6.2), (1.6, 2.8, 2.8))),
    ("2", (15.125, UPPER, 1.5), 90, (15.5, UPPER, 3.8), ((15.2, UPPER + 1.4, 3.3), (3.0, 2.8, 1.4))),
    ("3", (14.0, UPPER, 16.275), 180, (11.8, UPPER, 16.0), ((12.05, UPPER + 1.4, 15.9), (1.5, 2.8, 2.4))),
]


def hiding():
    n = obj("Gomstallen", comment="Hiding places: the views from under the beds, in the coffins and the car,\n"
                                  "where she stands to look, and where the player is pulled out.")
    for k, c, yaw, target, (tc, ts) in BEDS:
        bt = trigger("BedTrigger" + k, tc, ts, comment="Beside bed %s: standing here shows its hide button." % k)
        bt.comp("bedTrigger", button="AllBedButtons/BedButton" + k)
        n.add(bt)
        hold = obj("bedCam%sHolder" % k, active=False, pos=[c[0], c[1] + 0.35, c[2]], rot=[0, yaw, 0],
                   comment="The view from under bed %s." % k)
        cam = obj("BedCam" + k, rot=[0, -90, 0],
                  comment="Looking out from under the bed; when she looks under it, the view turns to her.")
        cam.comp("Camera", depth=4, nearClip=0.02)
        cam.comp("AudioListener")
        cam.comp("bedEyes" + ("" if k == "1" else k), vettra="%s/VettraEye" % VETTRA, speed=2.5)
        cam.comp("CameraFollowExample", player="bedCam%sHolder" % k, playerHead="bedCam%sHolder/BedCam%s" % (k, k),
                 playerActive="AllBedButtons/BedButton" + k)
        hold.add(cam)
        n.add(hold)
        n.add(point("bedtargetTemp" + k, target, comment="Where she stands to look under bed %s." % k))
    n.add(point("coffintargetTemp4", (2.8, CELLAR, 7.4), comment="Where she stands at the coffin in the boiler room."))
    n.add(point("PlayerCoffinPos", (2.4, CELLAR, 9.2), comment="Where she puts the player out of that coffin."))
    n.add(point("coffintargetTempBY", (-16.0, YARD, 43.8), comment="Where she stands at the coffin in the back yard."))
    n.add(point("PlayerCoffinBYPos", (-14.0, YARD, 44.2)))
    n.add(point("cartargetTemp", (38.6, YARD, -17.0), comment="Where she stands at the car."))
    n.add(point("PlayerCarPos", (38.4, YARD, -15.5)))
    for nm, c, s, b, what in (("CoffinTrigger", (2.6, CELLAR + 1.4, 7.4), (2.0, 2.8, 3.2), "CoffinButton",
                               "the coffin in the boiler room"),
                              ("CoffinTriggerBY", (-16.0, YARD + 1.4, 44.0), (3.2, 2.8, 2.0), "CoffinButtonBackyard",
                               "the coffin in the back yard"),
                              ("CarTrigger", (38.9, YARD + 1.4, -16.4), (2.0, 2.8, 3.6), "InsideCarButton",
                               "the car's open door")):
        t = trigger(nm, c, s, comment="Beside %s: standing here shows its hide button." % what)
        t.comp("bedTrigger", button="AllBedButtons/" + b)
        n.add(t)
    return n


CREAK = [("KorridorNere", (12.0, GROUND, 11.75)), ("KorridorNere", (21.0, GROUND, 11.75)),
         ("KorridorUppe", (5.0, UPPER, 10.0)), ("KorridorUppe", (14.5, UPPER, 9.6)),
         ("KorridorUppe", (22.5, UPPER, 10.0)), ("Hall", (16.2, GROUND, 8.8)), ("Kallarhall", (13.5, CELLAR, 16.6))]
CREAK_EXTREME = CREAK + [("SR2", (20.3, UPPER, 6.8)), ("Kok", (22.5, GROUND, 8.5)), ("VindOst", (31.0, LOFT, 8.6)),
                         ("Groventre", (23.0, GROUND, 15.0)), ("KorridorNere", (28.3, GROUND, 12.0)),
                         ("Vardagsrum", (10.0, GROUND, 6.8)), ("KorridorUppe", (1.5, UPPER, 9.4))]


def creaking():
    out = []
    for name, boards in (("KnarrandeGolv", CREAK), ("KnarrandeGolvExtreme", CREAK_EXTREME)):
        n = obj(name, active=False,
                comment="Creaking boards (%s): a step on one creaks and Vettra hears where."
                        " The day cycle switches the set on." %
                        ("normal and hard" if name == "KnarrandeGolv" else "extreme"))
        for i, (room, (x, y, z)) in enumerate(boards):
            b = obj("Knarr%d" % (i + 1), pos=[x, y + 0.3, z], comment=room)
            b.comps.append(boxcol([1.8, 0.6, 1.8], trigger=True))
            b.comp("AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=25)
            b.comp("VettraHear", Vettra="VettraParent", spawnObject="TempNavObjects", PlayerLjud="floor_creak")
            out_board = b
            n.add(out_board)
        out.append(n)
    return out


# where each falling piece stands, and how it is turned (the order of the furniture reset)
FURNITURE_PLACES = {
    "LitetBordVR": ("bordVRPos", (8.15, GROUND, 9.4), 0),
    "LampaVR": ("lampaVRPos", (1.0, GROUND, 9.5), 0),
    "TavlaVR": ("TavlaVRPos", (5.75, GROUND + 2.3, 0.13), 0),
    "RumBVTavla": ("TavlaRumBVPos", (14.395, GROUND + 2.4, 15.5), -90),
    "RumBVLampa": ("LampaRumBVPos", (13.9, GROUND, 13.7), 0),
    "LjusstakeHall": ("LjusstakeHallPos", (18.6, GROUND + 1.2, 4.7), 0),
    "LjusstakeHall2": ("LjusstakeHallPos2", (18.6, GROUND + 1.2, 5.5), 0),
    "LjusstakeCellar": ("LjusstakeCellarPos", (16.8, CELLAR + 1.1, 8.6), 0),
    "LitenTavla1": ("LitenTavla1Pos", (6.3, GROUND + 2.4, 12.895), 180),
    "LitenTavla2": ("LitenTavla2Pos", (8.0, GROUND + 2.4, 10.605), 0),
    "LitenTavla3": ("LitenTavla3Pos", (20.0, GROUND + 2.4, 12.895), 180),
    "TavlaSR1": ("TavlaSR1Pos", (0.13, UPPER + 2.4, 6.2), 90),
    "ChairSR1": ("ChairSR1Pos", (5.5, UPPER, 1.6), 160),
    "Galge": ("GalgePos", (18.35, GROUND, 9.8), 0),
    "LampaSR2": ("LampaSR2Pos", (13.95, UPPER + 0.8, 3.05), 0),
    "LitetBordSR3": ("LitetBordSR3Pos", (10.0, UPPER, 16.5), 15),
    "TavlaSR3": ("TavlaSR3Pos", (14.0, UPPER + 2.4, 12.105), 0),
    "TavlaKitchen": ("TavlaKitchenPos", (22.8, GROUND + 2.4, 10.395), 180),
    "Tallrik1": ("Tallrik1Pos", (31.63, GROUND + 1.25, 14.9), -90),
    "Tallrik2": ("Tallrik2Pos", (31.63, GROUND + 1.25, 15.5), -90),
    "Tallrik3": ("Tallrik3Pos", (31.63, GROUND + 1.25, 16.1), -90),
    "GallerDoor": ("GallerDoorPos", (18.0, CELLAR, 5.0), (7, 90, 0)),
    "WoodenBox": ("WoodenBoxPos", (12.3, CELLAR + 1.0, 3.0), 0),
    "Pedistal": ("PedistalPos", (25.5, GROUND, 12.4), 0),
    "ManikinDoll": ("ManikinPos", (21.0, UPPER, 16.6), 200),
    "MetalCanOuthouse": ("BurkOHPos", (55.15, YARD + 1.825, 45.6), 0),
}


def furniture():
    pieces = obj("Furniture", comment="Furniture that can fall. After a fall its name ends in (Clone) and\n"
                                      "furnitureControlls puts a fresh copy from its template back at its place.")
    places = obj("FurniturePlaces", comment="The start place of each piece, named as furnitureControlls names it.")
    for name, _ in templates.FURNITURE:
        place, p, yaw = FURNITURE_PLACES[name]
        rot = list(yaw) if isinstance(yaw, tuple) else ([0, yaw, 0] if yaw else None)
        pieces.add(use(name, name, pos=list(p), rot=rot))
        places.add(point(place, p, rot=rot))
    return [pieces, places]


def build():
    # Vettra herself lives in house/vettra.part.
    return [patrol(), starts(), hiding()] + creaking() + furniture()
