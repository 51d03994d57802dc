"""The small pieces the rooms are furnished with, and where loose items can lie.

Everything here that has a collider and never moves is static, so the navmesh
flows around it. Places where loose items can lie are collected in SPOTS
(name -> x, y, z of a surface) for items.py.
"""
from scene import obj, use, visual, render, boxcol
from plan import col
from house import ROOMS

SPOTS = {}


def spot(name, x, y, z):
    SPOTS[name] = (x, y, z)


def add(room, *nodes):
    for n in nodes:
        ROOMS[room].children.append(n)


# ------------------------------------------------------------------ small pieces

def table(name, pos, w, d, h, yaw=0, tex="wood", color="wood", top_only=False):
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(boxcol([w, h, d], center=[0, h / 2, 0]))
    n.add(visual("Skiva", (0, h - 0.03, 0), (w, 0.06, d), texture=tex, color=col(color)))
    if not top_only:
        # the legs as two end boards, set in a little from the edges
        long_x = w >= d
        for i, sgn in enumerate((-1, 1)):
            if long_x:
                c, sz = (sgn * (w / 2 - 0.12), (h - 0.06) / 2, 0), (0.08, h - 0.06, d - 0.2)
            else:
                c, sz = (0, (h - 0.06) / 2, sgn * (d / 2 - 0.12)), (w - 0.2, h - 0.06, 0.08)
            n.add(visual("Gavel%d" % (i + 1), c, sz, texture=tex, color=col(color)))
    return n


def block(name, pos, size, yaw=0, tex="wood", color="wood", ts=(1.0, 1.0), emission=None):
    """A static box standing on the floor at pos (its bottom centre)."""
    w, h, d = size
    c = col(color) if isinstance(color, str) else list(color)
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(boxcol([w, h, d], center=[0, h / 2, 0]))
    n.add(visual("Kropp", (0, h / 2, 0), (w, h, d), texture=tex, color=c, ts=list(ts), emission=emission))
    return n


def rug(name, pos, w, d, color):
    return visual(name, (pos[0], pos[1] + 0.006, pos[2]), (w, 0.012, d), texture="fabric", color=color)


def ceiling_lamp(name, pos, intensity=1.0, rng=10, color=(1.0, 0.72, 0.45), hang=0.7):
    intensity *= 2.4
    """A shade hanging from the ceiling with the bulb's light inside it."""
    x, y, z = pos
    n = obj(name, pos=[x, y - hang - 0.12, z])
    n.comps.append(render("cylinder", [0.5, 0.24, 0.5], "fabric", [0.55, 0.45, 0.3], emission=[0.3, 0.2, 0.1]))
    n.comp("Light", color=list(color), intensity=intensity, range=rng)
    n.add(visual("Sladd", (0, hang / 2 + 0.12, 0), (0.02, hang, 0.02), color=[0.05, 0.05, 0.05]))
    return n


def bulb(name, pos, intensity=0.8, rng=9, color=(1.0, 0.7, 0.42)):
    intensity *= 2.4
    """A bare bulb on its wire."""
    x, y, z = pos
    n = obj(name, pos=[x, y, z])
    n.comps.append(render("sphere", [0.16, 0.2, 0.16], None, [1, 0.9, 0.7], emission=[1.0, 0.75, 0.45],
                          receiveLight=False))
    n.comp("Light", color=list(color), intensity=intensity, range=rng)
    n.add(visual("Sladd", (0, 0.35, 0), (0.02, 0.5, 0.02), color=[0.05, 0.05, 0.05]))
    return n


def chair(name, pos, yaw=0, color="wood"):
    return use("Stol", name, pos=list(pos), rot=[0, yaw, 0])


def painting_frame(name, pos, yaw, w=1.2, h=0.9, color=(0.3, 0.25, 0.35)):
    """A fixed picture on a wall (not one of the paintings that fall)."""
    n = obj(name, pos=list(pos), rot=[0, yaw, 0])
    n.comps.append(render("box", [w + 0.12, h + 0.12, 0.04], "wood", col("darkwood")))
    n.add(visual("Bild", (0, 0, 0.025), (w, h, 0.01), color=list(color)))
    return n


def coffin(name, pos, yaw, lid, head, comment=None, lid_back=True):
    """A coffin to hide in. The lid hinges on its back edge (local -z) or front."""
    n = obj(name, static=True, pos=list(pos), rot=[0, yaw, 0], comment=comment)
    n.comps.append(boxcol([2.8, 0.8, 1.1], center=[0, 0.4, 0]))
    w = dict(texture="wood", color=[0.22, 0.14, 0.1])
    n.add(visual("Kropp", (0, 0.4, 0), (2.8, 0.8, 1.1), **w))
    hz = -0.55 if lid_back else 0.55
    l = obj(lid, pos=[0, 0.8, hz], comment="The lid: closed at 0 about x.")
    l.add(visual("Lock", (0, 0.05, -hz), (2.9, 0.1, 1.15), **w))
    l.add(visual("Kors", (0, 0.11, -hz), (1.0, 0.02, 0.12), color=[0.6, 0.55, 0.4]))
    n.add(l)
    h = obj(head, active=False, pos=[0, 0.55, 0], rot=[-80, 0, 0], comment="The view from inside the coffin.")
    h.comp("Camera", depth=4, nearClip=0.02)
    n.add(h)
    return n
