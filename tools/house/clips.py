"""The clips of the house's moving parts (assets/anim/house/NAME.clip).

Every clip turns or moves its object from its resting pose (local zero) or back
to it, so that one clip serves every door of a kind wherever it hangs.
"""
from scene import num

CLIPS = {}


def clip(name, comment, length, tracks, wrap="once", events=()):
    CLIPS[name] = (comment, length, wrap, tracks, events)


def swing(open_name, close_name, angle, length, what, axis="y"):
    def r(a):
        return [0, a, 0] if axis == "y" else ([a, 0, 0] if axis == "x" else [0, 0, a])
    clip(open_name, what + " opens.", length, [("", "rotation", [(0, r(0)), (length, r(angle))])])
    if close_name:
        clip(close_name, what + " closes.", length, [("", "rotation", [(0, r(angle)), (length, r(0))])])


def rattle(name, what, angle=-2.5):
    clip(name, what + " rattles: it is locked.", 0.6,
         [("", "rotation", [(0, [0, 0, 0]), (0.1, [0, angle, 0]), (0.2, [0, 0, 0]), (0.3, [0, angle * 0.7, 0]),
                            (0.4, [0, 0, 0]), (0.5, [0, angle * 0.4, 0]), (0.6, [0, 0, 0])])])


def slide(open_name, close_name, dist, length, what):
    clip(open_name, what + " slides out.", length, [("", "position", [(0, [0, 0, 0]), (length, [0, 0, dist])])])
    clip(close_name, what + " slides back in.", length, [("", "position", [(0, [0, 0, dist]), (length, [0, 0, 0])])])


def screw(name, what):
    clip(name, what + " turns out of its hole.", 0.8,
         [("", "rotation", [(0, [0, 0, 0]), (0.2, [0, 0, 170]), (0.4, [0, 0, 340]), (0.6, [0, 0, 510]),
                            (0.8, [0, 0, 680])]),
          ("", "position", [(0, [0, 0, 0]), (0.8, [0, 0, 0.14])])])


def build():
    # room doors: the leaf runs along +x from the hinge and swings towards +z
    swing("InnerdoorOpen", "InnerdoorClose", -90, 1.0, "A room door")
    rattle("InnerdoorLocked", "A room door")
    swing("SmallDoorOpen", "SmallDoorClose", -90, 0.8, "A small door")
    swing("Garde1Open", "Garde1Close", -100, 0.5, "A wardrobe door")
    swing("KitchenDoor1Open", "KitchenDoor1Close", -95, 0.5, "A kitchen wall cupboard door")
    swing("KitchenDoor2Open", "KitchenDoor2Close", -95, 0.5, "The door under the sink")
    swing("KylOpen", "KylClose", -100, 0.5, "The fridge door")
    # display cabinets: the left doors hang on their right edge and turn the other way
    swing("VitrindoorVRLOpen", "VitrindoorVRLClose", 95, 1.0, "The left door of the living-room cabinet")
    swing("VitrindoorVRROpen", "VitrindoorVRRClose", -95, 1.0, "The right door of the living-room cabinet")
    swing("VitrindoorHallLOpen", "VitrindoorHallLClose", 95, 1.0, "The left door of the hall cabinet")
    swing("VitrindoorHallOpen", "VitrindoorHallClose", -95, 1.0, "The right door of the hall cabinet")
    slide("Loda1Open", "Loda1Close", 0.4, 0.5, "A bedroom drawer")
    slide("Loda2Open", "Loda2Close", 0.4, 0.5, "A drawer")
    swing("safeDoorOpen", None, -110, 1.2, "The safe door")
    swing("VapenDoorOpen", None, -105, 1.0, "The gun cabinet door")
    swing("MicroDoorOpen", None, -100, 0.6, "The microwave door")
    swing("VgarderobDoorOpen", "VgarderobDoorClose", 100, 0.5, "The left wardrobe door")
    swing("HgarderobDoorOpen", "HgarderobDoorClose", -100, 0.5, "The right wardrobe door")
    clip("SecretDoorOpenLittle", "The bookcase door opens a crack.", 1.0,
         [("", "rotation", [(0, [0, 0, 0]), (1.0, [0, -12, 0])])])
    clip("SecretDoorOpen", "The bookcase door swings wide.", 2.0,
         [("", "rotation", [(0, [0, -12, 0]), (2.0, [0, -95, 0])])])
    # the cell door starts open
    clip("prisondoorOpen", "The cell door swings open.", 1.0,
         [("", "rotation", [(0, [0, 0, 0]), (1.0, [0, -100, 0])])])
    clip("prisondoorClose", "The cell door slams shut.", 0.5,
         [("", "rotation", [(0, [0, -100, 0]), (0.5, [0, 0, 0])])])
    rattle("prisondoorLocked", "The cell door", angle=-1.5)
    clip("sprintAnim", "A hinge pin is knocked up out of its hinge.", 0.6,
         [("", "position", [(0, [0, 0, 0]), (0.6, [0, 0.35, 0])])])
    # the car
    swing("bakluckaOpen", "bakluckaClose", 75, 1.0, "The boot lid", axis="x")
    swing("motorhuvOpen", "motorhuvClose", -60, 1.0, "The bonnet", axis="x")
    swing("handskfackOpen", None, -80, 0.5, "The glove box lid", axis="x")
    clip("garageportOpen", "The garage door rolls up under the roof.", 2.0,
         [("", "position", [(0, [0, 0, 0]), (1.0, [0, 2.0, 0.2]), (2.0, [0, 3.7, 0.2])]),
          ("", "rotation", [(0, [0, 0, 0]), (1.0, [30, 0, 0]), (2.0, [90, 0, 0])])])
    # fixtures
    clip("Spak", "The switch of the extra lock is pulled down.", 0.5,
         [("", "rotation", [(0, [0, 0, 0]), (0.5, [60, 0, 0])])])
    screw("Screw1Open", "A screw of the bathroom plate")
    screw("Screw2Open", "A screw of the bathroom plate")
    screw("ELscrew", "A screw of the plate behind the garage")
    clip("openToyLock", "The hatch in the playhouse swings open.", 1.0,
         [("", "rotation", [(0, [0, 0, 0]), (1.0, [0, 100, 0])])])
    clip("DlockAnim", "The hasp of the code lock falls open.", 0.6,
         [("", "rotation", [(0, [0, 0, 0]), (0.6, [0, 0, -90])])])
    clip("BatteryLockOpen", "The lid of the battery lock opens.", 0.8,
         [("Lucka", "rotation", [(0, [0, 0, 0]), (0.8, [-100, 0, 0])])])
    clip("BattSpakOK", "The lever of the battery lock goes down and stays.", 0.6,
         [("", "rotation", [(0, [0, 0, 0]), (0.6, [0, 0, -70])])])
    clip("BattSpakNotOK", "The lever of the battery lock jerks and springs back: no power.", 1.0,
         [("", "rotation", [(0, [0, 0, 0]), (0.2, [0, 0, -25]), (0.45, [0, 0, 0]), (0.65, [0, 0, -15]),
                            (1.0, [0, 0, 0])])])
    clip("FanSpinn", "The loft fan spins.", 0.3,
         [("Rotor", "rotation", [(0, [0, 0, 0]), (0.1, [120, 0, 0]), (0.2, [240, 0, 0]), (0.3, [360, 0, 0])])],
         wrap="loop")
    clip("Klocka", "The bell swings.", 2.0,
         [("", "rotation", [(0, [0, 0, 0]), (0.3, [25, 0, 0]), (0.7, [-20, 0, 0]), (1.1, [15, 0, 0]),
                            (1.5, [-8, 0, 0]), (2.0, [0, 0, 0])])])
    clip("giljotinOn", "The guillotine's blade drops, then is wound back up.", 2.8,
         [("Klinga", "position", [(0, [0, 3.0, 0]), (0.3, [0, 1.05, 0]), (1.8, [0, 1.05, 0]), (2.8, [0, 3.0, 0])])])
    clip("BastuSpakOn", "The sauna switch is thrown on.", 0.4,
         [("Spakarm", "rotation", [(0, [0, 0, 0]), (0.4, [0, 0, -50])])])
    clip("BastuSpakOff", "The sauna switch is thrown off.", 0.4,
         [("Spakarm", "rotation", [(0, [0, 0, -50]), (0.4, [0, 0, 0])])])
    clip("BastuBomNer", "The bar comes down across the sauna door.", 0.8,
         [("", "rotation", [(0, [0, 0, 90]), (0.8, [0, 0, 0])])])
    clip("BastuBomUpp", "The bar is lifted off the sauna door.", 0.8,
         [("", "rotation", [(0, [0, 0, 0]), (0.8, [0, 0, 90])])])
    clip("WindowOpenClose", "The living-room window opens, and swings shut again.", 2.1,
         [("", "rotation", [(0, [0, 0, 0]), (0.6, [0, -70, 0]), (1.6, [0, -70, 0]), (2.1, [0, 0, 0])])])
    # the bats: each swoops down over the stairs and away into the dark of the west loft
    tracks = []
    for i in range(4):
        s = [(0.0, 0.0, 0.0), (0.5, 0.1, 0.4), (-0.4, -0.1, 0.6), (0.2, 0.05, -0.5)][i]
        d = 0.15 * i
        tracks.append(("Fladdermus%d" % (i + 1), "position",
                       [(0, list(s)), (0.6 + d, [s[0] - 2.0, s[1] - 1.2, s[2] + 3.0]),
                        (1.4 + d, [s[0] - 7.0, s[1] - 0.4, s[2] + 4.0]),
                        (2.6 + d, [s[0] - 22.0, s[1] + 0.6, s[2] + 2.0])]))
        tracks.append(("Fladdermus%d" % (i + 1), "rotation",
                       [(0, [0, -60, 0]), (0.3 + d, [0, -60, 35]), (0.6 + d, [0, -70, -35]), (0.9 + d, [0, -80, 35]),
                        (1.2 + d, [0, -90, -35]), (1.5 + d, [0, -90, 35]), (1.8 + d, [0, -95, -35]),
                        (2.1 + d, [0, -95, 35]), (2.6 + d, [0, -100, 0])]))
    clip("BatsFly", "Bats take off from under the roof and flap away over the loft.", 3.05, tracks)
    z = 5.0
    clip("CamInToOut", "The view while the player climbs out of the window.", 2.1,
         [("", "position", [(0, [1.6, 2.17, z]), (0.7, [0.6, 1.6, z]), (1.4, [-0.6, 1.2, z]), (2.1, [-1.8, 1.87, z])]),
          ("", "rotation", [(0, [0, -90, 0]), (0.7, [20, -90, 0]), (1.4, [10, -90, 0]), (2.1, [0, -90, 0])])])
    clip("CamOutToIn", "The view while the player climbs in through the window.", 1.75,
         [("", "position", [(0, [-1.8, 1.87, z]), (0.6, [-0.6, 1.4, z]), (1.2, [0.6, 1.5, z]), (1.75, [1.8, 2.17, z])]),
          ("", "rotation", [(0, [0, 90, 0]), (0.6, [15, 90, 0]), (1.2, [10, 90, 0]), (1.75, [0, 90, 0])])])


def text(name):
    comment, length, wrap, tracks, events = CLIPS[name]
    out = ["# " + comment, "length " + num(length)]
    if wrap != "once":
        out.append("wrap " + wrap)
    for path, channel, keys in tracks:
        out.append("track %s %s" % ('""' if path == "" else path, channel))
        for t, v in keys:
            out.append("  %-5s %s" % (num(t), " ".join(num(x) for x in v)))
    for e in events:
        out.append("event " + e)
    return "\n".join(out) + "\n"
