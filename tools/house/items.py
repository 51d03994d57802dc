"""Where the loose items lie: the fixed ones, the five placement sets and the
random places. Each placement set and each random place is an object that is
off in the scene; the day cycle switches on one set and one place of each kind."""
from scene import obj, use, point
from plan import GROUND, UPPER, CELLAR, YARD
from pieces import SPOTS
from doors import DRAWERS

CAR = (41.0, YARD, -17.0)

# how far below its origin each loose copy reaches (so it rests on the surface)
HALF = {"ExitKey": 0.03, "SafeKey": 0.03, "HanglockKey": 0.03, "WeaponKey": 0.03, "PlayhouseKey": 0.03,
        "CarKey": 0.03, "Hammare": 0.05, "Avbitare": 0.03, "Screwdriver": 0.04, "Planka": 0.035, "Battery": 0.13,
        "PadlockCode": 0.015, "Message": 0.015, "Melon": 0.22, "Teddy": 0.06, "Kugg1": 0.05, "Kugg2": 0.05,
        "Brunnsvev": 0.16, "Tb1": 0.02, "Tb2": 0.02, "Tb3": 0.02, "Tb4": 0.02, "OldShotgun": 0.11, "GunDel1": 0.05,
        "GunDel2": 0.1, "GunDel3": 0.1, "Ammo": 0.04, "Armborst": 0.1, "Arrow": 0.03, "Vas": 0.0, "Vas2": 0.0,
        "Kofot": 0.06}

USES = {}   # spot -> family using it (to keep things from lying on each other)
PLACED = []  # (holder, template, world position) for the documentation


def at(spot_name, tpl, family, dx=0.0, dz=0.0, yaw=0):
    if spot_name.startswith("Bil_"):
        x, y, z = SPOTS[spot_name]
        x, y, z = x + CAR[0], y + CAR[1], z + CAR[2]
    else:
        x, y, z = SPOTS[spot_name]
    fam = USES.setdefault(spot_name, family)
    if fam != family:
        raise SystemExit("spot %s is used by %s and %s" % (spot_name, fam, family))
    return [x + dx, y + HALF[tpl] + 0.01, z + dz], yaw


# things that would topple if stood up: they are laid on their side (roll about z), and how low they then reach
LAID = {"Brunnsvev": 0.06, "GunDel2": 0.06}


def loose(tpl, spot_name, family, name=None, dx=0.0, dz=0.0, yaw=0, holder=""):
    p, yaw = at(spot_name, tpl, family, dx, dz, yaw)
    rot = [0, yaw, 0] if yaw else None
    if tpl in LAID:
        p[1] += LAID[tpl] - HALF[tpl]
        rot = [0, yaw, 90]
    PLACED.append((holder or family, name or tpl, spot_name, p))
    return use(tpl, name or tpl, pos=p, rot=rot)


def floor_item(tpl, p, holder, name=None, yaw=0):
    PLACED.append((holder, name or tpl, "", p))
    return use(tpl, name or tpl, pos=list(p), rot=[0, yaw, 0] if yaw else None)


def in_drawer(drawer, child):
    """Things in a drawer lie on its bottom and go with it (they stay put until taken)."""
    DRAWERS[drawer].add(child)
    return child


def drawer_item(tpl, holder, name=None, x=0.0, z=-0.22, yaw=0):
    n = use(tpl, name or tpl, pos=[x, -0.1 + HALF[tpl] + 0.02, z], rot=[0, yaw, 0] if yaw else None)
    n.comp("Rigidbody", isKinematic=True)
    PLACED.append((holder, name or tpl, "drawer", None))
    return n


def fixed():
    n = obj("LosaSaker", comment="Loose things that lie in the same place every game.")
    n.add(loose("Vas", "KN_konsol", "fixed"))
    n.add(loose("Vas2", "Matsal_bord2", "fixed"))
    n.add(loose("Message", "SR2_byra", "fixed", yaw=20))
    n.add(loose("Message", "KH_tunna", "fixed", name="Message2", yaw=-35))
    n.add(loose("Melon", "Kok_bord2", "fixed"))
    n.add(loose("HanglockKey", "SR1_kassaskap", "fixed", yaw=30))
    n.add(loose("Avbitare", "Bil_bagage", "fixed", yaw=70))
    n.add(use("PlayhouseKey", "PlayhouseKey", pos=[4.5, UPPER + 1.5 - 0.44 + 0.04, 17.6], rot=[0, 80, 0],
              comment="Behind the screwed plate in the upper bathroom."))
    PLACED.append(("fixed", "PlayhouseKey", "behind the bathroom plate", [4.5, UPPER + 1.1, 17.6]))
    return n


def teddy():
    p, _ = at("Barnrum_hylla", "Teddy", "fixed")
    PLACED.append(("fixed", "Teddy", "Barnrum_hylla", p))
    return [use("Teddy", "Teddy", pos=p, rot=[0, 180, 0], comment="The teddy on the toy shelf."),
            point("TeddyPos", p, rot=[0, 180, 0], comment="Where the teddy is put back each morning.")]


# ------------------------------------------------------------------ placement sets

ROUND = ["Hammare", "Screwdriver", "CarKey", "Brunnsvev", "Kugg1", "Kugg2", "GunDel2", "GunDel3", "Arrow"]

# set -> part -> list of (template, spot or drawer, yaw); a part named with a drawer lies in that drawer
SETS = {
    "OP1": {"OP1": [("Hammare", "Kok_bank2", 15), ("Kugg1", "VR_soffbord", 0)],
            "OP1_2": [("Screwdriver", "SR1_nattH", 40), ("Arrow", "KU_konsol", 90)],
            "OP1_5": [("CarKey", "drawer:loda1", 20)],
            "OP1_6": [("Kugg2", "VindO_lada1", 0), ("GunDel3", "VindO_lada2", 30)],
            "OP1_7": [("Brunnsvev", "Garage_hylla", 0), ("GunDel2", "Garage_bank", 90)]},
    "OP2": {"OP2": [("Hammare", "Stadskrub_hylla", 80), ("Screwdriver", "RumBV_skrivbord", 10),
                    ("CarKey", "Matsal_bord", 45)],
            "OP2_3": [("Kugg1", "Forrad_hylla", 0), ("Kugg2", "Forrad_lada", 0), ("Arrow", "Pannrum_bank", 0)],
            "OP2_4": [("Brunnsvev", "Farstu_bank", 90), ("GunDel2", "Bastu_lave", 80),
                      ("GunDel3", "Dass_hylla2", 0)]},
    "OP3": {"OP3": [("Hammare", "Kok_overskap", 90), ("CarKey", "Gr_hylla", 0)],
            "OP3_2": [("Screwdriver", "SR2_skrivbord", 60), ("Kugg1", "BU_hylla", 0)],
            "OP3_3": [("Kugg2", "KH_bank", 0), ("GunDel2", "Fangelse_hylla", 0)],
            "OP3_4": [("Brunnsvev", "Huggkubbe", 30), ("GunDel3", "Garage_hylla3", 0)],
            "OP3_5": [("Arrow", "drawer:loda7", 90)]},
    "OP4": {"OP4": [("Hammare", "Matsal_bord", 110), ("Kugg2", "Kok_bord", 0)],
            "OP4_2": [("CarKey", "Syrum_bord", 60), ("GunDel3", "Syrum_bank", 90)],
            "OP4_3": [("Screwdriver", "KH_bank2", 20), ("Kugg1", "Pannrum_bank2", 0)],
            "OP4_4": [("Brunnsvev", "Garage_hylla", 0), ("GunDel2", "Farstu_bank", 90)],
            "OP4_5": [("Arrow", "drawer:loda9", 90)]},
    "OP5": {"OP5": [("Hammare", "Kok_diskbank", 0), ("Screwdriver", "VR_vitrin", 90), ("Arrow", "BN_handfat", 20)],
            "OP5_2": [("CarKey", "SR1_nattV", 10), ("Kugg1", "Syrum_bank", 0)],
            "OP5_3": [("Kugg2", "Forrad_hylla2", 0), ("GunDel2", "Pannrum_bank", 0)],
            "OP5_4": [("Brunnsvev", "Bastu_lave", 0), ("GunDel3", "Garage_bank", 90)]},
}

PART_NOTES = {"": "on the ground floor", "_2": "on the upper floor", "_3": "in the cellar",
              "_4": "in the yard and the outbuildings", "_5": "in a drawer", "_6": "in the loft",
              "_7": "in the garage"}


def placement_sets():
    roots = []
    for s, parts in SETS.items():
        have = sorted(t for items in parts.values() for t, _, _ in items)
        if have != sorted(ROUND):
            raise SystemExit("placement set %s holds %s" % (s, have))
        for part, items in parts.items():
            suffix = part[len(s):]
            where = PART_NOTES[suffix]
            drawer = None
            if items[0][1].startswith("drawer:"):
                drawer = items[0][1].split(":")[1]
            if drawer:
                n = obj(part, active=False, comment="Placement set %s, %s (%s)." % (s[2:], where, drawer))
                for i, (tpl, _, yaw) in enumerate(items):
                    n.add(drawer_item(tpl, part, x=-0.15 + 0.3 * i, yaw=yaw))
                in_drawer(drawer, n)
                continue
            n = obj(part, active=False, comment="Placement set %s, %s." % (s[2:], where))
            for tpl, sp, yaw in items:
                n.add(loose(tpl, sp, "OP", yaw=yaw, holder=part))
            roots.append(n)
    return roots


# ------------------------------------------------------------------ random places

def random_places():
    roots = []
    # the front-door key: one of three places
    for i, sp in enumerate(("SR3_nattV", "Kol_hylla3", "Kladkammare_hylla")):
        n = obj("keyPlace%d" % (i + 1), active=False,
                comment="The front-door key, place %d of 3." % (i + 1) if i == 0 else None)
        n.add(loose("ExitKey", sp, "key", yaw=25 * i, holder=n.name))
        roots.append(n)
    # the crowbar
    for i, p in enumerate(((46.4, YARD, -6.0), (20.0, GROUND, 13.6), (22.5, 8.4, 11.4))):
        n = obj("kofotPlace%d" % (i + 1), active=False,
                comment="The crowbar, place %d of 3." % (i + 1) if i == 0 else None)
        n.add(floor_item("Kofot", (p[0], p[1] + 0.07, p[2]), n.name, yaw=(30, 80, -20)[i]))
        roots.append(n)
    # a pail with a shell in it
    for i, p in enumerate(((17.8, GROUND, 13.7), (44.0, YARD, 4.8), (52.6, YARD, 45.2), (23.5, CELLAR, 17.2))):
        n = obj("dunkPlace%d" % (i + 1), active=False,
                comment="A tin drum with a shotgun shell on its lid, place %d of 4." % (i + 1) if i == 0 else None)
        n.add(use("Dunk", "Dunk", pos=list(p)))
        n.add(floor_item("Ammo", (p[0], p[1] + 0.65, p[2]), n.name, yaw=40))
        roots.append(n)
    # the note with the code of the extra padlock: chosen by the stored game number
    for i, sp in enumerate(("drawer:loda3", "RumBV_skrivbord2", "SR3_nattH", "Lekstuga_bord", "Bil_handskfack")):
        nm = "padlockCodePL%d" % (i + 1)
        n = obj(nm, active=False, comment="The code note, place %d of 5." % (i + 1) if i == 0 else None)
        if sp.startswith("drawer:"):
            n.add(drawer_item("PadlockCode", nm, yaw=15))
            in_drawer(sp.split(":")[1], n)
            continue
        n.add(loose("PadlockCode", sp, "code", yaw=15 * i, holder=nm))
        roots.append(n)
    # the battery for the battery lock
    for i, sp in enumerate(("Bil_motor", "Garage_hylla2", "Kol_hylla", "Flaktrum_lada", "Fangelse_brits")):
        nm = "battery%d" % (i + 1)
        n = obj(nm, active=False, comment="The battery, place %d of 5." % (i + 1) if i == 0 else None)
        n.add(loose("Battery", sp, "battery", yaw=20 * i, holder=nm))
        roots.append(n)
    # the four painting pieces: one of three arrangements
    pieces = (("Vinkallare_bord", "Barnrum_kista", "VindO_koffert", "Lekstuga_hylla"),
              ("Matsal_skank", "Flaktrum_lada2", "Bastu_lave2", "Dass_hylla"),
              ("Kok_bank1", "SR1_kommod", "Kol_hylla2", "Garage_bank2"))
    for i, spots in enumerate(pieces):
        nm = "tavelBitPlace%d" % (i + 1)
        n = obj(nm, active=False, comment="The four painting pieces, arrangement %d of 3." % (i + 1))
        for k, sp in enumerate(spots):
            n.add(loose("Tb%d" % (k + 1), sp, "tavelbit", yaw=30 * k, holder=nm))
        roots.append(n)
    return roots


def gather(holder):
    """Puts a holder where its first item lies, its items relative to it (for the map)."""
    kids = [c for c in holder.children if dict(c.props).get("pos") is not None]
    if not kids or any(k == "pos" for k, _ in holder.props):
        return holder
    p0 = list(dict(kids[0].props)["pos"])
    holder.prop("pos", p0)
    for c in holder.children:
        p = dict(c.props).get("pos")
        if p is not None:
            c.prop("pos", [a - b for a, b in zip(p, p0)])
            # keep the written order: pos before rot
            c.props.sort(key=lambda kv: ("tag", "layer", "active", "static", "pos", "rot", "scale").index(kv[0]))
    return holder


def build():
    roots = [obj("Items", comment="Loose things the player can pick up.").add(fixed(), *teddy())]
    roots += [gather(h) for h in placement_sets()]
    roots += [gather(h) for h in random_places()]
    return roots
