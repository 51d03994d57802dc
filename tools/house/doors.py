"""Doors, cupboard doors and drawers: their templates and where they hang.

A door is a frame (the wrapper object, placed and turned in the wall) with the
hinge as its child: the hinge object carries the door's name, tag, clips,
sound source, collider and navmesh obstacle, and its clip turns it about its
own origin. The leaf and its handle are drawn below the hinge.
"""
from scene import obj, use, template, solid, visual, trigger, Comp, render, boxcol, edit
from plan import col, DOOR_W, DOOR_H, SMALL_W, SMALL_H
import layout

DRAWERS = {}  # drawer name -> its node, so that things can be put in it

DOOR_SOUND = dict(playOnAwake=False, spatialBlend=1, maxDistance=30)

# The door component of each kind and its sounds. "Innerdoor ." is this
# object's own navmesh obstacle, which carves while the door stands open.
ROOM_DOOR_SOUNDS = dict(doorOpen="door_open", doorClose="door_close", doorLockedLjud="door_locked",
                        doorUnLockedLjud="door_open")
LOGIC = {
    "InnerDoor": ("OpenCloseDoors", dict(Innerdoor=".", **ROOM_DOOR_SOUNDS)),
    "VindDoor": ("OpenCloseDoorVind", dict(Innerdoor=".", **ROOM_DOOR_SOUNDS)),
    "SmallDoor": ("OpenCloseSmallDoors", dict(Innerdoor=".", doorOpen="door_open", doorClose="door_close")),
    "KitchenDoor1": ("OpenCloseKitchenDoor1", dict(Innerdoor=".", doorLjud="door_open")),
    "KitchenDoor2": ("OpenCloseKitchenDoor2", dict(doorLjud="door_open")),
    "KylDoor": ("OpenCloseKyl", dict(Innerdoor=".", doorLjud="door_open")),
    "VitrinDoorVRL": ("openCloseVitrindoorVRL", dict(Innerdoor=".", doorLjud="door_open")),
    "VitrinDoorVRR": ("openCloseVitrindoorVRR", dict(Innerdoor=".", doorLjud="door_open")),
    "VitrinDoorHallL": ("openCloseVitrindoorL", dict(Innerdoor=".", doorLjud="door_open")),
    "VitrinDoorHall": ("openCloseVitrindoorR", dict(Innerdoor=".", doorLjud="door_open")),
    "Garde1Door": ("OpenCloseGarde1", dict(Innerdoor=".", doorLjud="door_open", doorLjud2="door_close")),
    "Loda1": ("OpenCloseLoda1", dict(LodaUt="door_open", LodaIn="door_close")),
    "Loda2": ("OpenCloseLoda2", dict(LodaUt="door_open", LodaIn="door_close")),
}


def hinge_template(name, tag, clips, leaf_size, leaf_dir=+1, tex="wood", color="wood", obstacle=True,
                   trigger_depth=None, extra=None, knob=True, panels=True, logic=None, comment=None):
    """A hinge object with its leaf. leaf_dir +1: the leaf runs along +x from the
    hinge (the open clip turns it negative); -1 along -x (the clip turns it positive)."""
    w, h, t = leaf_size
    cx = leaf_dir * w / 2
    t_ = template(name, tag=tag, comment=comment)
    t_.note("This object is the hinge: its clips turn it about its own origin.")
    if name in LOGIC:
        component, fields = LOGIC[name]
        if not obstacle:
            fields = {k: v for k, v in fields.items() if k != "Innerdoor"}
        t_.comp(component, **fields)
    else:
        t_.note("Door logic goes on this object: " + (logic or "its door component"))
    t_.comp("Animation", clips=" ".join("house/" + c for c in clips), playAutomatically=False)
    t_.comp("AudioSource", **DOOR_SOUND)
    t_.comps.append(boxcol([w, h, t + 0.02], center=[cx, h / 2, 0]))
    if trigger_depth:
        t_.comps.append(boxcol([w + 0.1, h, trigger_depth], center=[cx, h / 2, 0], trigger=True,
                               comment="the door's volume: the player passes through a moving door"))
    if obstacle:
        t_.comp("NavMeshObstacle", comment="carves only while the door stands open", center=[cx, h / 2, 0],
                size=[w, h, max(t, 0.12)], carve=False)
    leaf = visual("Dorrblad", (cx, h / 2, 0), (w, h, t), texture=tex, color=col(color), ts=[1.0, 1.0])
    t_.add(leaf)
    if knob and h > 1.5:
        kx = leaf_dir * (w - 0.14)
        ky = min(1.45, h * 0.5)
        t_.add(visual("Handtag", (kx, ky, 0), (0.08, 0.08, t + 0.16), texture="metal", color=col("metal")))
    if extra:
        t_.add(*extra)
    return t_


def templates():
    """Every door, cupboard and drawer template (written to templates/NAME.tpl)."""
    out = []
    W, H = DOOR_W - 0.04, DOOR_H - 0.04
    out.append(hinge_template("InnerDoor", "innerdoorClosed", ["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"],
                              (W, H, 0.07), trigger_depth=1.6,
                              comment="A room door. Closed: innerdoorClosed; locked: innerdoorLocked."))
    out.append(hinge_template("VindDoor", "innerdoorClosed", ["InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"],
                              (W, H, 0.07), trigger_depth=1.6, color="darkwood",
                              comment="The loft door: it swings shut by itself and locks again."))
    out.append(hinge_template("SmallDoor", "smalldoorClosed", ["SmallDoorOpen", "SmallDoorClose"],
                              (SMALL_W - 0.04, SMALL_H - 0.04, 0.06), trigger_depth=1.4, color="darkwood",
                              comment="A low cupboard or shed door."))
    out.append(hinge_template("KitchenDoor1", "kitchenDoor1Closed", ["KitchenDoor1Open", "KitchenDoor1Close"],
                              (0.95, 0.95, 0.04), color="white", panels=False, knob=False,
                              comment="Wall cupboard door in the kitchen (hinge on its left)."))
    out.append(hinge_template("KitchenDoor2", "kitchenDoor2Closed", ["KitchenDoor2Open", "KitchenDoor2Close"],
                              (1.1, 0.95, 0.04), color="white", panels=False, obstacle=False, knob=False,
                              comment="Door of the cupboard under the sink."))
    out.append(hinge_template("KylDoor", "kylClosed", ["KylOpen", "KylClose"], (1.36, 2.5, 0.08), tex=None,
                              color="white", panels=False,
                              comment="The fridge door.",
                              extra=[visual("Grepp", (1.22, 1.5, 0.08), (0.06, 0.6, 0.06), texture="metal",
                                            color=col("metal"))], knob=False))
    glass = [0.25, 0.3, 0.32, 0.35]
    for nm, tag, clips, d in (("VitrinDoorVRL", "vitrindoorVRLclosed", ["VitrindoorVRLOpen", "VitrindoorVRLClose"], -1),
                              ("VitrinDoorVRR", "vitrindoorVRRclosed", ["VitrindoorVRROpen", "VitrindoorVRRClose"], +1),
                              ("VitrinDoorHallL", "vitrindoorLclosed", ["VitrindoorHallLOpen", "VitrindoorHallLClose"],
                               -1),
                              ("VitrinDoorHall", "vitrindoorRclosed", ["VitrindoorHallOpen", "VitrindoorHallClose"],
                               +1)):
        w, h = 0.58, 1.9
        t_ = hinge_template(nm, tag, clips, (w, h, 0.03), leaf_dir=d, tex=None, color="white", panels=False,
                            comment="Glass door of a display cabinet.", knob=False)
        # the leaf is glass
        for ch in t_.children:
            if ch.name == "Dorrblad":
                ch.comps[0] = render("box", [w, h, 0.02], None, glass)
        out.append(t_)
    out.append(hinge_template("Garde1Door", "garde1Closed", ["Garde1Open", "Garde1Close"], (1.66, 3.0, 0.06),
                              color="darkwood", comment="Door of a walk-in wardrobe."))
    out.append(hinge_template("SafeDoor", "safedoor", ["safeDoorOpen"], (0.78, 0.72, 0.1), tex="metal",
                              color="metal", panels=False, obstacle=False, knob=False,
                              logic="nothing: the safe key's use plays safeDoorOpen here and retags it Untagged",
                              comment="The door of the floor safe.",
                              extra=[visual("Ratt", (0.4, 0.4, 0.08), (0.22, 0.05, 0.22), shape="cylinder",
                                            texture="metal", color=[0.3, 0.3, 0.32], rot=[90, 0, 0])]))
    out.append(hinge_template("VapenskapDoor", "vapenskopdoor", ["VapenDoorOpen"], (1.0, 2.2, 0.05), tex="metal",
                              color="metal", panels=False, obstacle=False, knob=False,
                              logic="nothing: the weapon key's use plays VapenDoorOpen here and retags it Untagged",
                              comment="The door of the gun cabinet."))
    out.append(hinge_template("MicroDoor", "microdoor", ["MicroDoorOpen"], (0.5, 0.34, 0.03), tex=None,
                              color="white", panels=False, obstacle=False, knob=False,
                              logic="nothing: the door ray plays MicroDoorOpen and shows the sparks",
                              comment="The microwave's door."))
    for nm, tag, clips, h in (("Loda1", "loda1Closed", ["Loda1Open", "Loda1Close"], 0.32),
                              ("Loda2", "loda2Closed", ["Loda2Open", "Loda2Close"], 0.28)):
        out.append(drawer_template(nm, tag, clips, 0.9, h, 0.5))
    return out


def drawer_template(name, tag, clips, w, h, d):
    t_ = template(name, tag=tag, comment="A drawer: its clips slide it out along +z and back.")
    component, fields = LOGIC[name]
    t_.comp(component, **fields)
    t_.comp("Animation", clips=" ".join("house/" + c for c in clips), playAutomatically=False)
    t_.comp("AudioSource", **DOOR_SOUND)
    t_.comps.append(boxcol([w, h, 0.05]))
    t_.comps.append(render("box", [w, h, 0.04], "wood", col("wood"), [1.0, 1.0]))
    box = obj("Loda", pos=[0, -h / 2 + 0.03, -d / 2],
              comment="The drawer's bottom: what lies on it is carried along when the drawer moves.")
    box.comps.append(boxcol([w - 0.08, 0.03, d - 0.04]))
    box.comps.append(render("box", [w - 0.08, 0.02, d - 0.04], "wood", col("boards")))
    t_.add(box)
    return t_


# ------------------------------------------------------------------ placing doors

def pivot_of(axis, line, a0, w, y, swing):
    if axis == "x":
        return ((a0, y, line), 0) if swing > 0 else ((a0 + w, y, line), 180)
    return ((line, y, a0 + w), 90) if swing > 0 else ((line, y, a0), -90)


def wall_door(d):
    (p, yaw) = pivot_of(d["axis"], d["line"], d["a0"], d["w"], d["y"], d["swing"])
    n = obj(d["wrapper"], pos=list(p), rot=[0, yaw, 0])
    n.add(use(d["tpl"], d["name"], tag=d["tag"]))
    return n


def cabinet(name, pos, yaw, w, h, d, tex="wood", color="wood", shelves=(), hollow=True, top=True, plinth=0.0,
            glass_sides=False):
    """A static cabinet: opening towards its local +z. pos is its bottom centre."""
    n = obj(name, pos=list(pos), rot=[0, yaw, 0])
    m = dict(texture=tex, color=col(color), ts=[1.0, 1.0])
    t = 0.04
    if not hollow:
        n.add(solid("Stomme", (0, h / 2, 0), (w, h, d), **m))
        return n
    side = dict(m)
    if glass_sides:
        side = dict(color=[0.25, 0.3, 0.32, 0.35])
    n.add(solid("Bak", (0, h / 2, -d / 2 + t / 2), (w, h, t), **m))
    n.add(solid("SidaV", (-w / 2 + t / 2, h / 2, 0), (t, h, d), **side))
    n.add(solid("SidaH", (w / 2 - t / 2, h / 2, 0), (t, h, d), **side))
    n.add(solid("Botten", (0, plinth + t / 2, 0), (w - 2 * t, t, d - t), **m))
    if plinth > 0:
        n.add(solid("Sockel", (0, plinth / 2, 0.0), (w - 2 * t, plinth, d - 0.1), **m))
    if top:
        n.add(solid("Topp", (0, h - t / 2, 0), (w, t, d), **m))
    for i, sy in enumerate(shelves):
        n.add(solid("Hylla%d" % (i + 1), (0, sy, 0), (w - 2 * t, t, d - t), **m))
    return n


def chest(name, pos, yaw, w, h, d, drawers, kind, tex="wood", color="wood"):
    """A chest of drawers: drawers = list of (drawer name, height of its centre)."""
    n = obj(name, pos=list(pos), rot=[0, yaw, 0])
    n.add(solid("Stomme", (0, h / 2, -0.02), (w, h, d - 0.04), texture=tex, color=col(color), ts=[1.0, 1.0]))
    for dn, y in drawers:
        slot = obj("Fack_" + dn, pos=[0, y, d / 2 - 0.02])
        dr = use(kind, dn)
        DRAWERS[dn] = dr
        slot.add(dr)
        n.add(slot)
    return n


def walkin_wardrobe(name, pos, yaw, door, comment=None, w=1.8, d=1.6, h=3.4):
    """A wardrobe the player can step into; its door opens outwards (local +z)."""
    n = obj(name, pos=list(pos), rot=[0, yaw, 0], comment=comment)
    m = dict(texture="wood", color=col("darkwood"), ts=[1.0, 1.0])
    t = 0.06
    n.add(solid("Bak", (0, h / 2, -d / 2 + t / 2), (w, h, t), **m))
    n.add(solid("SidaV", (-w / 2 + t / 2, h / 2, 0), (t, h, d), **m))
    n.add(solid("SidaH", (w / 2 - t / 2, h / 2, 0), (t, h, d), **m))
    n.add(solid("Topp", (0, h - t / 2, 0), (w, t, d), **m))
    n.add(solid("Overstycke", (0, h - 0.2, d / 2 - t / 2), (w, 0.4 - t, t), **m))
    n.add(use("Garde1Door", door, pos=[-0.83, 0, d / 2]))
    g = trigger("GardeTrigger", (0, 1.4, -0.1), (w - 0.2, 2.8, d - 0.3),
                comment="Inside the wardrobe: the player is harder to see.")
    g.comp("gardeTrigger", vettra="VettraParent/Vettra")
    n.add(g)
    return n
