"""Where the doors, windows and open doorways of the house and its outbuildings are.

Each entry makes a hole in the walls on its line (see plan.Opening). Doors say
which way they swing: +1 towards the larger coordinate across the wall
(north for an x wall, east for a z wall), -1 the other way.
"""
from plan import CELLAR, GROUND, UPPER, LOFT, YARD, DOOR_W, DOOR_H, SMALL_W, SMALL_H, WIN_B, WIN_T

# name, template, axis, line, a0 (start along the wall), width, height, floor y, swing, wrapper, tag
DOORS = [
    # ground floor
    dict(name="door5", tpl="SmallDoor", axis="z", line=13.6, a0=8.6, w=SMALL_W, h=SMALL_H, y=GROUND, swing=+1,
         wrapper="StadskrubDoorway", tag="smalldoorClosed", room="Hall"),
    dict(name="BadrumNereDoor", tpl="InnerDoor", axis="x", line=13.0, a0=2.4, y=GROUND, swing=+1,
         wrapper="BadrumNereDoorway", room="KorridorNere"),
    dict(name="RumBVDoor", tpl="InnerDoor", axis="x", line=13.0, a0=9.0, y=GROUND, swing=+1,
         wrapper="RumBVDoorway", room="KorridorNere"),
    dict(name="door4", tpl="InnerDoor", axis="x", line=13.0, a0=22.2, y=GROUND, swing=+1,
         wrapper="CellarDoor", room="KorridorNere"),
    dict(name="BackDoor", tpl="InnerDoor", axis="z", line=32.0, a0=10.95, y=GROUND, swing=-1,
         wrapper="BackDoorway", room="KorridorNere"),
    # upper floor
    dict(name="door1", tpl="InnerDoor", axis="x", line=8.0, a0=7.5, y=UPPER, swing=-1,
         wrapper="SR1Doorway", room="KorridorUppe"),
    dict(name="door2", tpl="InnerDoor", axis="x", line=8.0, a0=19.5, y=UPPER, swing=-1,
         wrapper="SR2Doorway", room="KorridorUppe"),
    dict(name="BarnrumDoor", tpl="InnerDoor", axis="x", line=8.0, a0=24.0, y=UPPER, swing=-1,
         wrapper="BarnrumDoorway", room="KorridorUppe"),
    dict(name="BadrumUppeDoor", tpl="InnerDoor", axis="x", line=12.0, a0=5.0, y=UPPER, swing=+1,
         wrapper="BadrumUppeDoorway", room="KorridorUppe"),
    dict(name="door3", tpl="InnerDoor", axis="x", line=12.0, a0=10.0, y=UPPER, swing=+1,
         wrapper="SR3Doorway", room="KorridorUppe"),
    dict(name="VindDoor", tpl="VindDoor", axis="z", line=24.5, a0=10.05, y=UPPER, swing=-1,
         wrapper="VindDoorway", room="KorridorUppe"),
    dict(name="door6", tpl="SmallDoor", axis="x", line=15.8, a0=17.5, w=SMALL_W, h=SMALL_H, y=UPPER, swing=-1,
         wrapper="KladkammareDoorway", tag="smalldoorClosed", room="Syrum"),
    # outbuildings
    dict(name="GarageSideDoor", tpl="InnerDoor", axis="z", line=36.0, a0=2.0, y=YARD, swing=+1,
         wrapper="GarageSideDoorway", tag="innerdoorLocked", room="Garage"),
    dict(name="BastuDoor", tpl="InnerDoor", axis="x", line=30.0, a0=40.0, y=YARD, swing=-1,
         wrapper="BastuDoorway", room="Bastu"),
    dict(name="PlayhouseDoor", tpl="InnerDoor", axis="z", line=-11.0, a0=30.5, y=YARD, swing=+1,
         wrapper="PlayhouseDoorway", tag="Untagged", room="Lekstuga"),
    dict(name="door10", tpl="SmallDoor", axis="x", line=44.0, a0=53.0, w=SMALL_W, h=SMALL_H, y=YARD, swing=-1,
         wrapper="DassDoorway", tag="smalldoorClosed", room="Dass"),
]
for d in DOORS:
    d.setdefault("w", DOOR_W)
    d.setdefault("h", DOOR_H)
    d.setdefault("tag", "innerdoorClosed")

# the front door: the way out
EXIT_DOOR = dict(axis="x", line=0.0, a0=14.1, w=1.9, h=3.3, y=GROUND)
# the bookcase in the study that swings away from a hidden way out
SECRET_DOOR = dict(axis="x", line=18.0, a0=12.0, w=1.7, h=3.2, y=GROUND)

# axis, line, a0, a1, y0, y1, name
G0, U0 = GROUND, UPPER
WINDOWS = [
    ("x", 0.0, 2.0, 4.0, G0 + WIN_B, G0 + WIN_T, "VardagsrumFonster1"),
    ("x", 0.0, 7.5, 9.5, G0 + WIN_B, G0 + WIN_T, "VardagsrumFonster2"),
    ("x", 0.0, 22.0, 24.0, G0 + WIN_B, G0 + WIN_T, "KokFonster1"),
    ("x", 0.0, 27.0, 29.0, G0 + WIN_B, G0 + WIN_T, "KokFonster2"),
    ("x", 18.0, 2.5, 4.0, G0 + 2.0, G0 + WIN_T, "BadrumNereFonster"),
    ("x", 18.0, 8.5, 10.5, G0 + WIN_B, G0 + WIN_T, "RumBVFonster"),
    ("x", 18.0, 27.0, 29.0, G0 + WIN_B, G0 + WIN_T, "MatsalFonster"),
    ("x", 0.0, 2.5, 4.5, U0 + WIN_B, U0 + WIN_T, "SR1Fonster1"),
    ("x", 0.0, 6.5, 8.5, U0 + WIN_B, U0 + WIN_T, "SR1Fonster2"),
    ("x", 0.0, 17.0, 19.0, U0 + WIN_B, U0 + WIN_T, "SR2Fonster"),
    ("x", 0.0, 26.0, 28.0, U0 + WIN_B, U0 + WIN_T, "BarnrumFonster1"),
    ("z", 32.0, 2.0, 3.6, U0 + WIN_B, U0 + WIN_T, "BarnrumFonster2"),
    ("z", 0.0, 9.3, 10.7, U0 + WIN_B, U0 + WIN_T, "KorridorUppeFonsterV"),
    ("z", 32.0, 8.3, 9.6, U0 + WIN_B, U0 + WIN_T, "KorridorUppeFonsterO"),
    ("z", 0.0, 14.0, 15.5, U0 + 1.8, U0 + WIN_T, "BadrumUppeFonster"),
    ("x", 18.0, 10.0, 12.0, U0 + WIN_B, U0 + WIN_T, "SR3Fonster"),
    ("x", 18.0, 21.0, 23.0, U0 + WIN_B, U0 + WIN_T, "SyrumFonster"),
    ("z", 0.0, 8.3, 9.7, LOFT + 1.0, LOFT + 2.4, "VindFonsterV"),
]
# the climbing window of the living room: opens, and the player can get out and back in
CLIMB_WINDOW = ("z", 0.0, 4.0, 6.0, G0 + 1.0, G0 + WIN_T, "KlattraFonster")
# the boarded loft window at the east gable
BOARDED_WINDOW = ("z", 32.0, 8.3, 9.7, LOFT + 1.0, LOFT + 2.4, "VindFonsterO")

# open doorways: axis, line, a0, a1, y0, y1, what
DOORWAYS = [
    ("x", 10.5, 9.0, 10.7, G0, G0 + 3.2, "vardagsrum-korridor"),
    ("x", 10.5, 14.4, 18.0, G0, G0 + 3.4, "hall-korridor"),
    ("z", 19.0, 6.5, 8.2, G0, G0 + 3.2, "hall-kok"),
    ("x", 10.5, 26.0, 27.7, G0, G0 + 3.2, "kok-korridor"),
    ("x", 13.0, 27.5, 29.2, G0, G0 + 3.2, "korridor-matsal"),
    ("x", 8.0, 11.0, 13.4, G0 + 4.0, U0 + 4.0, "trapphus"),
    ("x", 12.0, 18.5, 20.2, U0, U0 + 3.2, "korridor-syrum"),
    ("z", 22.5, 2.0, 3.6, U0, U0 + 2.1, "ventilationstrumma"),
    ("z", 11.0, 11.5, 13.2, CELLAR, CELLAR + 3.2, "kallarhall-fangelse"),
    ("x", 10.5, 7.0, 8.7, CELLAR, CELLAR + 3.2, "fangelse-pannrum"),
    ("x", 10.5, 12.0, 13.7, CELLAR, CELLAR + 3.2, "kallarhall-forrad"),
    ("x", 10.5, 19.3, 21.9, CELLAR, CELLAR + 3.0, "skjutdorr vinkallare"),
    ("x", 10.5, 28.0, 29.7, CELLAR, CELLAR + 3.2, "kallarhall-kolkallare"),
    ("x", 6.0, 44.0, 45.6, YARD, YARD + 2.1, "krypahal garage"),
    ("x", -8.0, 39.0, 44.0, YARD, YARD + 3.6, "garageport"),
]
