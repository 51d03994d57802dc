"""Small helpers for writing scene text: objects, template uses, components.

The house generator builds a tree of Node objects and writes it in the
indentation-based scene format (see src/platform/core/SceneFile.h).
"""


def num(v):
    """A number as short as it can be written without losing what matters."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    r = round(float(v), 4)
    if r == int(r):
        return str(int(r))
    s = ("%.4f" % r).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def val(v):
    if isinstance(v, (list, tuple)):
        return " ".join(val(x) for x in v)
    if isinstance(v, (int, float, bool)):
        return num(v)
    s = str(v)
    if s == "" or " " in s or "#" in s:
        return '"' + s.replace('"', '\\"') + '"'
    return s


def name_token(s):
    return val(s)


class Comp:
    def __init__(self, type_, fields=None, comment=None):
        self.type = type_
        self.fields = list(fields.items()) if isinstance(fields, dict) else list(fields or [])
        # a list of clips is written as separate words
        self.fields = [(k, v.split() if k == "clips" and isinstance(v, str) else v) for k, v in self.fields]
        self.comment = comment

    def lines(self, ind):
        out = []
        if self.comment:
            for c in self.comment.split("\n"):
                out.append(" " * ind + "# " + c)
        out.append(" " * ind + "component " + self.type)
        for k, v in self.fields:
            if v is None:
                continue
            out.append(" " * (ind + 2) + k + " " + val(v))
        return out


class Node:
    """An object (kind 'object'), a template use ('use') or an edit ('edit')."""

    def __init__(self, name, kind="object", template=None, comment=None, **props):
        self.name = name
        self.kind = kind
        self.template = template
        self.comment = comment
        self.props = []
        self.comps = []
        self.children = []
        self.notes = []  # comment lines written inside the block, before the components
        for k in ("tag", "layer", "active", "static", "pos", "rot", "scale"):
            if k in props and props[k] is not None:
                self.props.append((k, props[k]))

    # building
    def add(self, *nodes):
        for n in nodes:
            if n is not None:
                self.children.append(n)
        return self

    def comp(self, type_, comment=None, **fields):
        self.comps.append(Comp(type_, fields, comment))
        return self

    def note(self, text):
        self.notes.extend(text.split("\n"))
        return self

    def prop(self, k, v):
        self.props = [(a, b) for a, b in self.props if a != k]
        self.props.append((k, v))
        return self

    def count(self):
        return (1 if self.kind != "edit" else 0) + sum(c.count() for c in self.children)

    # writing
    def header(self):
        if self.kind == "object":
            return "object " + name_token(self.name)
        if self.kind == "template":
            return "template " + name_token(self.name)
        if self.kind == "use":
            if self.name and self.name != self.template:
                return "use " + name_token(self.template) + " as " + name_token(self.name)
            return "use " + name_token(self.template)
        return "edit " + name_token(self.name)

    def lines(self, ind=0):
        out = []
        if self.comment:
            for c in self.comment.split("\n"):
                out.append(" " * ind + "# " + c)
        out.append(" " * ind + self.header())
        for k, v in self.props:
            out.append(" " * (ind + 2) + k + " " + val(v))
        for n in self.notes:
            out.append(" " * (ind + 2) + "# " + n)
        for c in self.comps:
            out.extend(c.lines(ind + 2))
        for ch in self.children:
            out.extend(ch.lines(ind + 2))
        return out


def obj(name, **kw):
    return Node(name, "object", **kw)


def use(template, name=None, **kw):
    return Node(name or template, "use", template=template, **kw)


def edit(path, **kw):
    return Node(path, "edit", **kw)


def template(name, **kw):
    return Node(name, "template", **kw)


def write(path, header_lines, nodes, includes=()):
    out = ["# " + h if h else "#" for h in header_lines]
    out.append("")
    for inc in includes:
        out.append("include " + inc)
    if includes:
        out.append("")
    for n in nodes:
        if isinstance(n, str):
            out.append(n)
            continue
        out.extend(n.lines(0))
        out.append("")
    text = "\n".join(out).rstrip("\n") + "\n"
    with open(path, "w") as f:
        f.write(text)
    return text


# ------------------------------------------------------------------ shapes

def render(shape="box", size=None, texture=None, color=None, ts=None, emission=None, **more):
    f = []
    if shape != "box":
        f.append(("shape", shape))
    if size is not None:
        f.append(("size", size))
    if "steps" in more:
        f.append(("steps", more.pop("steps")))
    if color is not None:
        f.append(("color", color))
    if texture:
        f.append(("texture", texture))
    if ts is not None:
        f.append(("textureScale", ts))
    if emission is not None:
        f.append(("emission", emission))
    for k, v in more.items():
        f.append((k, v))
    return Comp("MeshRenderer", f)


def boxcol(size=None, center=None, trigger=False, comment=None):
    f = []
    if trigger:
        f.append(("isTrigger", True))
    if center is not None and any(abs(c) > 1e-6 for c in center):
        f.append(("center", center))
    if size is not None:
        f.append(("size", size))
    return Comp("BoxCollider", f, comment)


def solid(name, center, size, texture=None, color=None, ts=None, emission=None, static=True,
          collider=True, tag=None, rot=None, layer=None, shape="box", **more):
    """A drawn box (or other shape) with a matching box collider."""
    n = obj(name, tag=tag, layer=layer, static=True if static else None, pos=list(center), rot=rot)
    n.comps.append(render(shape, list(size), texture, color, ts, emission, **more))
    if collider:
        n.comps.append(boxcol(list(size)))
    return n


def visual(name, center, size, texture=None, color=None, ts=None, emission=None, rot=None, shape="box", **more):
    """A drawn shape without a collider (details, trims, small parts)."""
    n = obj(name, pos=list(center), rot=rot)
    n.comps.append(render(shape, list(size), texture, color, ts, emission, **more))
    return n


def trigger(name, center, size, tag=None, active=None, comment=None):
    n = obj(name, tag=tag, active=active, pos=list(center), comment=comment)
    n.comps.append(boxcol(list(size), trigger=True))
    return n


def point(name, p, rot=None, comment=None, active=None):
    return obj(name, pos=list(p), rot=rot, comment=comment, active=active)


def light(name, p, color=(1.0, 0.72, 0.45), intensity=1.2, rng=9, kind=None, rot=None, angle=None):
    n = obj(name, pos=list(p), rot=rot)
    f = []
    if kind:
        f.append(("type", kind))
    f += [("color", list(color)), ("intensity", intensity), ("range", rng)]
    if angle is not None:
        f.append(("spotAngle", angle))
    n.comps.append(Comp("Light", f))
    return n


# ------------------------------------------------------------------ geometry

def rect_minus(r, holes):
    """Splits rectangle r = (x0, x1, z0, z1) into rectangles that avoid the holes."""
    x0, x1, z0, z1 = r
    hs = []
    for h in holes:
        a0, a1, b0, b1 = max(h[0], x0), min(h[1], x1), max(h[2], z0), min(h[3], z1)
        if a1 - a0 > 1e-6 and b1 - b0 > 1e-6:
            hs.append((a0, a1, b0, b1))
    if not hs:
        return [r]
    xs = sorted({x0, x1, *[h[0] for h in hs], *[h[1] for h in hs]})
    zs = sorted({z0, z1, *[h[2] for h in hs], *[h[3] for h in hs]})
    cells = []
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
            if any(h[0] <= cx <= h[1] and h[2] <= cz <= h[3] for h in hs):
                continue
            cells.append([xs[i], xs[i + 1], zs[j], zs[j + 1]])
    # merge cells along x in each z strip, then equal strips along z
    strips = {}
    for c in cells:
        strips.setdefault((c[2], c[3]), []).append(c)
    merged = []
    for key in sorted(strips):
        row = sorted(strips[key], key=lambda c: c[0])
        cur = row[0][:]
        for c in row[1:]:
            if abs(c[0] - cur[1]) < 1e-6:
                cur[1] = c[1]
            else:
                merged.append(cur)
                cur = c[:]
        merged.append(cur)
    merged.sort(key=lambda c: (c[0], c[1], c[2]))
    out = []
    for c in merged:
        if out and abs(out[-1][0] - c[0]) < 1e-6 and abs(out[-1][1] - c[1]) < 1e-6 and abs(out[-1][3] - c[2]) < 1e-6:
            out[-1][3] = c[3]
        else:
            out.append(c[:])
    return [tuple(c) for c in out]


def cut_span(a0, a1, h, openings):
    """Pieces of a wall from a0 to a1 (height h) around openings (o0, o1, bottom, top).

    Returns (s0, s1, y0, y1) pieces."""
    ops = sorted((max(o[0], a0), min(o[1], a1), o[2], o[3]) for o in openings if o[1] > a0 and o[0] < a1)
    pieces = []
    cur = a0
    for o0, o1, b, t in ops:
        if o0 - cur > 1e-6:
            pieces.append((cur, o0, 0, h))
        if b > 1e-6:
            pieces.append((o0, o1, 0, b))
        if h - t > 1e-6:
            pieces.append((o0, o1, t, h))
        cur = max(cur, o1)
    if a1 - cur > 1e-6:
        pieces.append((cur, a1, 0, h))
    return pieces
