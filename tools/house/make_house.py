#!/usr/bin/env python3
"""Writes the house scene's parts, its templates and the clips of its moving parts.

    python3 tools/house/make_house.py          # from the repository root
    python3 tools/house/make_house.py --check  # exit 1 if the checked-in files differ


Outputs (all checked in next to this script's source, so a diff shows what changed):
    assets/scenes/house/*.part           the house, doors, yard, items, points
    assets/scenes/templates/*.tpl        doors, drawers, furniture, loose items
    assets/anim/house/*.clip             door, drawer and fixture clips
The plan itself (rooms, doors, windows) is in plan.py, layout.py and house.py.
"""
import filecmp
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the tools folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

import scene  # noqa: E402
from scene import obj, write  # noqa: E402
import plan  # noqa: E402
import house  # noqa: E402
import doors  # noqa: E402
import furnish  # noqa: E402
import storey_ground  # noqa: E402
import yard  # noqa: E402
import items  # noqa: E402
import points  # noqa: E402
import templates  # noqa: E402
import exitdoor  # noqa: E402
import clips  # noqa: E402
import layout  # noqa: E402

MADE = "Made by tools/house/make_house.py; change the script, not this file."


def structure():
    rs = obj("RenderSettings", comment="Dark, and a light fog; the day cycle sets the fog for the difficulty.")
    rs.comp("RenderSettings", ambient=[0.11, 0.105, 0.12], fog=True, fogColor=[0.02, 0.024, 0.036],
            fogDensity=0.035, fogMode="exponential2")
    h = obj("House", comment="The house: cellar, ground floor, upper floor and loft. +x is east, +z north;\n"
                             "the origin is the south-west corner at the top of the ground-floor boards.")
    for key, what, rooms in house.STOREYS:
        s = obj(key, comment=what)
        for rk in rooms:
            r = house.ROOMS[rk]
            rn = obj(rk, comment=house.ROOM_NOTES.get(rk))
            for part in plan.room_nodes(r):
                rn.add(part)
            for ch in r.children:
                rn.add(ch)
            s.add(rn)
        y = house.ROOMS[rooms[0]].y
        walls = obj("Mellanvaggar", comment="Walls between the rooms of this storey.")
        for piece in plan.partitions(y):
            walls.add(piece)
        s.add(walls)
        h.add(s)
    win = obj("Fonster", comment="Windows: dark glass on layer 10 (she sees through it), a faint moonlit glow.")
    for w in furnish.windows():
        win.add(w)
    h.add(win)
    h.add(furnish.climb_window())
    h.add(house.facades(), house.loft_walls(), house.roof())
    return [rs, h]


def door_nodes():
    n = obj("Dorrar", comment="The doors in the house's walls. Each frame holds its hinge, which carries the name,\n"
                              "the tag, the clips and the sound source of the door.")
    for d in layout.DOORS:
        if d["room"] in house.ROOMS:
            n.add(doors.wall_door(d))
    return [n, exitdoor.build(), storey_ground.secret_door()]


def generate(root):
    """Writes everything into root/assets; returns the paths written, relative to root."""
    clips.build()
    furnish.build()
    parts_dir = os.path.join(root, "assets", "scenes", "house")
    tpl_dir = os.path.join(root, "assets", "scenes", "templates")
    anim_dir = os.path.join(root, "assets", "anim", "house")
    for d in (parts_dir, tpl_dir, anim_dir):
        os.makedirs(d, exist_ok=True)
    written = []

    parts = [
        ("structure.part", ["The house: rooms of each storey with their floors, walls, ceilings, furniture and lamps;",
                            "windows, the outer boards, the loft walls and the roof."], structure()),
        ("doors.part", ["Doors of the house, the front door with everything that holds it shut, and the",
                        "bookcase that hides a way out."], door_nodes()),
        ("yard.part", ["The yard: ground, fence, porch, garage, car, well, sauna, playhouse, outhouse, graves."],
         [yard.build()]),
        ("items.part", ["Loose items: those that always lie in the same place, the five placement sets OP1..OP5",
                        "(off; the day cycle switches one on), and the random places of the key, the crowbar,",
                        "the pails, the code note, the battery and the painting pieces."], items.build()),
        ("points.part", ["Patrol points, start places, the in-bed view, hiding places, creaking boards, the",
                         "furniture that falls and its places, and a stand-in for Vettra."], points.build()),
    ]
    total = 0
    for name, header, nodes in parts:
        write(os.path.join(parts_dir, name), header + ["", MADE], nodes)
        written.append(os.path.join("assets", "scenes", "house", name))
        total += sum(n.count() for n in nodes if not isinstance(n, str))

    tpls = doors.templates() + templates.all_templates()
    for f in stale_files(root, {t.name + ".tpl" for t in tpls}):
        os.remove(os.path.join(root, f))
    seen = set()
    for t in tpls:
        if t.name in seen:
            raise SystemExit("template %s made twice" % t.name)
        seen.add(t.name)
        write(os.path.join(tpl_dir, t.name + ".tpl"), [MADE], [t])
        written.append(os.path.join("assets", "scenes", "templates", t.name + ".tpl"))
    for name in clips.CLIPS:
        with open(os.path.join(anim_dir, name + ".clip"), "w") as f:
            f.write(clips.text(name))
        written.append(os.path.join("assets", "anim", "house", name + ".clip"))
    print("%d objects in the parts, %d templates, %d clips" % (total, len(tpls), len(clips.CLIPS)))
    return written


def stale_files(root, wanted_templates):
    """Files an earlier run made that this one does not (only files this script writes)."""
    tpl_dir = os.path.join("assets", "scenes", "templates")
    anim_dir = os.path.join("assets", "anim", "house")
    stale = []
    for f in sorted(os.listdir(os.path.join(root, tpl_dir))):
        path = os.path.join(root, tpl_dir, f)
        if f.endswith(".tpl") and f not in wanted_templates and os.path.isfile(path):
            with open(path) as fh:
                if fh.readline().strip() == "# " + MADE:
                    stale.append(os.path.join(tpl_dir, f))
    for f in sorted(os.listdir(os.path.join(root, anim_dir))):
        if f.endswith(".clip") and f[:-5] not in clips.CLIPS:
            stale.append(os.path.join(anim_dir, f))
    return stale


def check():
    """Generates into a scratch folder and compares with the checked-in files."""
    scratch = tempfile.mkdtemp(prefix="house-check-")
    try:
        written = generate(scratch)
        wanted = {os.path.basename(p) for p in written if p.endswith(".tpl")}
        problems = ["%s differs from what the generator makes" % p for p in written
                    if not os.path.isfile(os.path.join(ROOT, p))
                    or not filecmp.cmp(os.path.join(scratch, p), os.path.join(ROOT, p), shallow=False)]
        problems += ["%s is no longer made by the generator" % p for p in stale_files(ROOT, wanted)]
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for p in problems:
        print(p)
    if problems:
        print("the house is out of date: run python3 tools/house/make_house.py and commit its output")
        return 1
    print("the checked-in house matches the generator")
    return 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        raise SystemExit("usage: make_house.py [--check]")
    generate(ROOT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
