"""A small writer for scene files: objects with properties, components and children."""


def q(value):
    """A field value as the scene file writes it."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return f"{value:g}"
    if isinstance(value, (list, tuple)):
        return " ".join(q(v) for v in value)
    s = str(value)
    if s == "" or any(c in s for c in ' "#\n\\') or not s.isascii():
        return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'
    return s


class Obj:
    def __init__(self, name, active=True, comment=None, **props):
        self.name = name
        self.active = active
        self.comment = comment
        self.props = props
        self.components = []
        self.children = []

    def add(self, type_, **fields):
        self.components.append((type_, fields))
        return self

    def child(self, obj):
        self.children.append(obj)
        return obj

    def lines(self, depth=0):
        pad = "  " * depth
        out = []
        if self.comment:
            out += [pad + "# " + c for c in self.comment.split("\n")]
        out.append(pad + "object " + q(self.name))
        if not self.active:
            out.append(pad + "  active false")
        for k, v in self.props.items():
            out.append(pad + f"  {k} {q(v)}")
        for type_, fields in self.components:
            out.append(pad + "  component " + type_)
            for k, v in fields.items():
                if v is None:
                    continue
                out.append(pad + f"    {k} {q(v)}")
        for c in self.children:
            out += c.lines(depth + 1)
        return out


def write_scene(path, header, objects):
    lines = ["# " + h if h else "#" for h in header.split("\n")]
    for o in objects:
        lines.append("")
        lines += o.lines()
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
