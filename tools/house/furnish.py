"""Fixed furniture, lamps and the fixtures of the house, storey by storey.

The small pieces (tables, lamps, chairs...) and SPOTS, the places where loose
items can lie, are in pieces.py; each storey's rooms are in storey_*.py.
"""
from scene import obj, trigger, point, boxcol
from plan import GROUND, YARD
from house import window_node
import layout
import storey_ground
import storey_upper
import storey_loft
import storey_cellar


# ------------------------------------------------------------------ the windows

def windows():
    for w in layout.WINDOWS:
        axis, line, a0, a1, y0, y1, name = w
        yield window_node(w)


def climb_window():
    w = layout.CLIMB_WINDOW
    n = obj("FonsterKlattring", comment="The living-room window the player can climb out of and back in through.")
    n.add(window_node(w, climb=True))
    _, line, a0, a1, y0, y1, _ = w
    zc = (a0 + a1) / 2
    n.comp("PlayerWindowController", player="Player", vettra="VettraParent/Vettra", window="./KlattraFonster/Sash",
           camIndoor="./CamIndoor", camOutdoor="./CamOutdoor", PlayerOutPos="./PlayerOutPos",
           PlayerInPos="./PlayerInPos", crouchButton="CrouchButtonParent/PlayerHukarSigButton",
           holeCollider="./HoleCollider", SoundOut="SoundHolder2", SoundIn="AmbienceYard")
    out_zone = trigger("CanJumpOut", (1.0, GROUND + 1.4, zc), (1.6, 2.8, 2.4),
                       comment="Inside the window: from here the door button climbs out.")
    out_zone.comp("CanJumpOut", player="Player")
    in_zone = trigger("CanJumpIn", (-1.2, YARD + 1.4, zc), (1.6, 2.8, 2.4),
                      comment="Outside the window: from here the door button climbs in.")
    in_zone.comp("CanJumpIn", player="Player")
    n.add(out_zone, in_zone)
    n.add(point("PlayerOutPos", (-1.8, YARD, zc), rot=[0, -90, 0], comment="Where the player lands outside."))
    n.add(point("PlayerInPos", (1.8, GROUND, zc), rot=[0, 90, 0], comment="Where the player lands inside."))
    cin = obj("CamIndoor", active=False, pos=[1.6, GROUND + 2.17, zc], rot=[0, -90, 0],
              comment="Climbing out: this view follows CamInToOut through the window.")
    cin.comp("Camera", depth=5)
    cin.comp("Animation", clips="house/CamInToOut", playAutomatically=False)
    cout = obj("CamOutdoor", active=False, pos=[-1.6, YARD + 2.17, zc], rot=[0, 90, 0],
               comment="Climbing in: this view follows CamOutToIn through the window.")
    cout.comp("Camera", depth=5)
    cout.comp("Animation", clips="house/CamOutToIn", playAutomatically=False)
    n.add(cin, cout)
    hole = obj("HoleCollider", active=False, pos=[0, (y0 + y1) / 2, zc],
               comment="Closes the window hole while the player climbs.")
    hole.comps.append(boxcol([0.4, y1 - y0, a1 - a0]))
    n.add(hole)
    return n


def build():
    storey_ground.build()
    storey_upper.build()
    storey_loft.build()
    storey_cellar.build()
