"""The front door: the way out, and everything that holds it shut."""
from scene import obj, use, solid, visual, trigger, Comp, render, boxcol
from plan import col
import layout


def kinematic(n, mass=1.0):
    n.comp("Rigidbody", isKinematic=True, mass=mass)
    return n


def build():
    e = layout.EXIT_DOOR
    w, h = e["w"], e["h"]
    n = obj("FrontDoor", pos=[e["a0"], e["y"], e["line"]],
            comment="The front door, seen from the hall (local +z points into the hall).\n"
                    "Planks, a bar with a padlock, two lamps fed by blue cables, and the extra locks hold it shut.\n"
                    "CheckExitDoor on the game controller knows what is still missing.")
    trim = dict(texture="wood", color=col("white"))
    n.add(visual("KarmV", (-0.07, h / 2, 0), (0.14, h, 0.4), **trim),
          visual("KarmH", (w + 0.07, h / 2, 0), (0.14, h, 0.4), **trim),
          visual("KarmO", (w / 2, h + 0.07, 0), (w + 0.28, 0.14, 0.4), **trim))
    door = solid("ExitDoor", (w / 2, h / 2, 0), (w - 0.04, h - 0.04, 0.1), texture="wood", color=[0.25, 0.12, 0.08],
                 tag="exitdoor")
    door.note("The door itself: the house key is used here.")
    for i, (py, ph) in enumerate(((0.9, 1.2), (2.45, 1.3))):
        door.add(visual("Spegel%d" % (i + 1), (0, py - h / 2, 0.02), (w * 0.7, ph, 0.1), texture="wood",
                        color=[0.2, 0.1, 0.07]))
    door.add(visual("Handtag", (w / 2 - 0.18, 1.5 - h / 2, 0.09), (0.1, 0.1, 0.14), texture="metal",
                    color=[0.55, 0.45, 0.2]))
    n.add(door)
    # two planks nailed across it
    for nm, y, rz in (("Planka1", 2.35, 11), ("Planka2", 1.05, -9)):
        p = obj(nm, tag="planka", pos=[w / 2, y, 0.17], rot=[0, 0, rz],
                comment="A plank nailed across the door (hammer)." if nm == "Planka1" else None)
        kinematic(p, 4)
        # its last nail: knocked loose, the plank swings down from one end
        p.comp("HingeJoint", anchor=[-1.15 if nm == "Planka1" else 1.15, 0, 0], axis=[0, 0, 1])
        p.comps.append(boxcol([2.5, 0.3, 0.08]))
        p.add(visual("Brada", (0, 0, 0), (2.5, 0.28, 0.07), texture="wood", color=col("wood")))
        n.add(p)
    # the bar and its padlock
    bom = obj("Bom", pos=[w / 2, 1.7, 0.27], comment="The iron bar across the door, held by the padlock.")
    kinematic(bom, 8)
    bom.comps.append(boxcol([2.7, 0.18, 0.12]))
    bom.add(visual("Jarn", (0, 0, 0), (2.7, 0.16, 0.1), texture="metal", color=[0.3, 0.3, 0.32]))
    n.add(bom)
    for nm, x in (("KrokV", -0.4), ("KrokH", w + 0.4)):
        n.add(visual(nm, (x, 1.7, 0.2), (0.1, 0.3, 0.2), texture="metal", color=[0.2, 0.2, 0.2]))
    hl = obj("Hanglock", tag="hanglock", pos=[w + 0.3, 1.5, 0.33], comment="The padlock (its key).")
    kinematic(hl, 0.6)
    hl.comps.append(boxcol([0.22, 0.3, 0.12]))
    hl.add(visual("Kropp", (0, -0.05, 0), (0.2, 0.22, 0.08), texture="metal", color=[0.5, 0.45, 0.3]),
           visual("Bygel", (0, 0.1, 0), (0.12, 0.12, 0.03), texture="metal", color=[0.45, 0.46, 0.48]))
    n.add(hl)
    # the two lamps and their blue cables
    for i, x in enumerate((-0.55, w + 0.55)):
        lamp = obj("LampaDoor%d" % (i + 1), pos=[x, 3.0, 0.16],
                   comment="A lamp by the door: red until its blue cable is cut." if i == 0 else None)
        lamp.comps.append(render("sphere", [0.2, 0.2, 0.2], None, [0.8, 0.05, 0.05], emission=[0.6, 0.0, 0.0]))
        n.add(lamp)
        n.add(visual("Sockel%d" % (i + 1), (x, 3.0, 0.1), (0.24, 0.24, 0.06), texture="metal", color=[0.2, 0.2, 0.2]))
    cab = solid("BlueKabel", (-0.55, 1.6, 0.16), (0.14, 2.6, 0.14), color=[0.1, 0.2, 0.8], static=False,
                tag="bluekabel")
    cab.note("The blue cable of the first lamp (wire cutters).")
    n.add(cab)
    cut = obj("avklipptKabel", active=False, pos=[-0.55, 1.6, 0.16])
    cut.add(visual("Del1", (0, 0.8, 0), (0.05, 1.0, 0.05), color=[0.1, 0.2, 0.8]),
            visual("Del2", (0.06, -0.9, 0), (0.05, 0.8, 0.05), color=[0.1, 0.2, 0.8], rot=[0, 0, 12]))
    n.add(cut)
    n.add(visual("KabelTillKallaren", (w + 0.55, 1.45, 0.16), (0.05, 2.9, 0.05), color=[0.1, 0.2, 0.8]))
    # the extra locks, off until a difficulty or the option puts them on
    el = obj("extraLock", active=False, pos=[w - 0.2, 1.25, 0.1],
             comment="The code padlock (the note with its code).")
    dl = obj("DdoorLock", comment="The hasp of the code lock (DlockAnim).")
    dl.comp("Animation", clips="house/DlockAnim", playAutomatically=False)
    dl.add(visual("Hasp", (0.12, 0, 0.04), (0.3, 0.06, 0.03), texture="metal", color=[0.3, 0.3, 0.3]))
    el.add(dl)
    dp = obj("Dpadlock", tag="dpadlock", pos=[0.2, -0.12, 0.1])
    kinematic(dp, 0.5)
    dp.comps.append(boxcol([0.22, 0.28, 0.1]))
    dp.add(visual("Kropp", (0, 0, 0), (0.2, 0.24, 0.08), texture="metal", color=[0.15, 0.15, 0.18]),
           visual("Hjul", (0, -0.02, 0.05), (0.14, 0.05, 0.02), color=[0.7, 0.7, 0.6]))
    el.add(dp)
    n.add(el)
    eh = obj("extraLockHard", active=False, pos=[w + 0.7, 1.3, 0.12],
             comment="The battery lock: a box on the wall with a lever and a cable to the door.")
    bh = obj("BatteryHolder", tag="batteryholder", comment="Where the battery goes.")
    bh.comp("Animation", clips="house/BatteryLockOpen", playAutomatically=False)
    bh.comps.append(boxcol([0.5, 0.5, 0.3], center=[0, 0, 0.1]))
    bh.add(visual("Lada", (0, 0, 0.1), (0.5, 0.5, 0.25), texture="metal", color=[0.35, 0.36, 0.32]))
    lid = obj("Lucka", pos=[0, 0.25, 0.23])
    lid.add(visual("Lock", (0, -0.25, 0), (0.48, 0.48, 0.03), texture="metal", color=[0.4, 0.4, 0.36]))
    bh.add(lid)
    eh.add(bh)
    sp = obj("BatterySpak", pos=[0.35, 0.2, 0.15], comment="The lever of the battery lock.")
    sp.comp("Animation", clips="house/BattSpakOK house/BattSpakNotOK", playAutomatically=False)
    sp.add(visual("Arm", (0, 0.15, 0), (0.05, 0.3, 0.05), texture="metal", color=[0.6, 0.1, 0.1]))
    eh.add(sp)
    on = obj("BatteryOnPlace", active=False, pos=[0, -0.05, 0.12])
    on.add(visual("Batteri", (0, 0, 0), (0.3, 0.24, 0.2), color=[0.08, 0.08, 0.08]))
    eh.add(on)
    eh.add(visual("Kabel", (-0.45, 0, 0.05), (0.5, 0.04, 0.04), color=[0.1, 0.1, 0.1]))
    n.add(eh)
    ex = obj("extraLockExtreme", active=False, pos=[w / 2, 2.95, 0.12],
             comment="The motor lock: it lets go when the switch behind the garage is pulled.")
    lm = solid("LockMotor", (0, 0, 0.05), (0.6, 0.3, 0.2), texture="metal", color=[0.3, 0.3, 0.3], static=False,
               tag="lockmotor")
    ex.add(lm)
    onl = visual("extremeLockOn", (0.2, 0.05, 0.17), (0.08, 0.08, 0.04), shape="sphere", color=[0.9, 0.05, 0.05],
                 emission=[0.8, 0.0, 0.0], receiveLight=False)
    offl = visual("extremeLockOff", (0.2, 0.05, 0.17), (0.08, 0.08, 0.04), shape="sphere", color=[0.05, 0.9, 0.1],
                  emission=[0.0, 0.7, 0.1], receiveLight=False).prop("active", False)
    ex.add(onl, offl)
    n.add(ex)
    return n
