"""Vettra: a tall, hunched old woman in a long dark dress and a shawl, long grey hair, a
pale wrinkled face with sunken eyes and bony hands. Rigged, textured, with her clips.

    blender -b --factory-startup --python tools/models/vettra.py

Writes assets/models/vettra.glb. The armature "Vettra" has her joints (Hoft, Hoft/Overkropp,
Hoft/Overkropp/Huvud, ..., BenV, BenV/KnaV, ...); every bone points straight up so that each
joint's rest rotation is none and the clip keys (vettra_clips.py) read as plain angles.
Blender is z up and she faces -y here; the exporter turns that into y up, facing +z.
"""
import math
import os
import sys

import bpy
import bmesh
import numpy as np
from mathutils import Quaternion, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402
import vettra_clips  # noqa: E402

RNG = np.random.default_rng(7)

# Joints: name, parent, head (Blender x, y, z), and the segment its flesh follows for weights.
JOINTS = [
    ("Hoft", None, (0, 0, 1.30), (0, 0, 1.02), (0, 0.01, 1.46)),
    ("Overkropp", "Hoft", (0, 0, 1.42), (0, 0.0, 1.46), (0, -0.06, 2.12)),
    ("Huvud", "Overkropp", (0, -0.11, 2.19), (0, -0.13, 2.27), (0, -0.16, 2.59)),
    ("Kake", "Huvud", (0, -0.12, 2.33), (0, -0.20, 2.30), (0, -0.25, 2.24)),
    ("ArmV", "Overkropp", (-0.31, -0.03, 2.0), (-0.31, -0.03, 2.0), (-0.36, -0.06, 1.60)),
    ("ArmbageV", "ArmV", (-0.36, -0.06, 1.60), (-0.36, -0.06, 1.60), (-0.38, -0.1, 1.20)),
    ("HandV", "ArmbageV", (-0.38, -0.1, 1.20), (-0.38, -0.1, 1.20), (-0.39, -0.13, 0.96)),
    ("ArmH", "Overkropp", (0.31, -0.03, 2.0), (0.31, -0.03, 2.0), (0.36, -0.06, 1.60)),
    ("ArmbageH", "ArmH", (0.36, -0.06, 1.60), (0.36, -0.06, 1.60), (0.38, -0.1, 1.20)),
    ("HandH", "ArmbageH", (0.38, -0.1, 1.20), (0.38, -0.1, 1.20), (0.39, -0.13, 0.96)),
    ("BenV", None, (-0.15, 0, 1.28), (-0.15, 0, 1.20), (-0.16, -0.02, 0.68)),
    ("KnaV", "BenV", (-0.16, -0.02, 0.68), (-0.16, -0.02, 0.68), (-0.16, 0.02, 0.12)),
    ("FotV", "KnaV", (-0.16, 0.02, 0.10), (-0.16, 0.02, 0.08), (-0.16, -0.22, 0.03)),
    ("BenH", None, (0.15, 0, 1.28), (0.15, 0, 1.20), (0.16, -0.02, 0.68)),
    ("KnaH", "BenH", (0.16, -0.02, 0.68), (0.16, -0.02, 0.68), (0.16, 0.02, 0.12)),
    ("FotH", "KnaH", (0.16, 0.02, 0.10), (0.16, 0.02, 0.08), (0.16, -0.22, 0.03)),
]
JOINT = {j[0]: j for j in JOINTS}
HUNCH = 12.0  # degrees more forward bend of the back in every clip


# ---------------------------------------------------------------- textures

def noise(h, w, scale, octaves=4, seed=0):
    """Smooth value noise in 0..1, tiling."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        n = max(2, int(scale * 2 ** o))
        g = rng.random((n, n))
        ys = np.linspace(0, n, h, endpoint=False)
        xs = np.linspace(0, n, w, endpoint=False)
        y0, x0 = ys.astype(int), xs.astype(int)
        fy, fx = ys - y0, xs - x0
        fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
        y1, x1 = (y0 + 1) % n, (x0 + 1) % n
        a = g[np.ix_(y0, x0)] * (1 - fx) + g[np.ix_(y0, x1)] * fx
        b = g[np.ix_(y1, x0)] * (1 - fx) + g[np.ix_(y1, x1)] * fx
        out += amp * (a * (1 - fy)[:, None] + b * fy[:, None])
        total += amp
        amp *= 0.5
    return out / total


def normal_map(height, strength):
    dy, dx = np.gradient(height)
    n = np.dstack([-dx * strength, -dy * strength, np.ones_like(height)])
    n /= np.linalg.norm(n, axis=2, keepdims=True)
    rgba = np.ones(height.shape + (4,))
    rgba[..., :3] = n * 0.5 + 0.5
    return rgba


def rgba(rgb, alpha=None):
    out = np.ones(rgb.shape[:2] + (4,))
    out[..., :3] = np.clip(rgb, 0, 1)
    if alpha is not None:
        out[..., 3] = np.clip(alpha, 0, 1)
    return out


def smooth_np(x, a, b):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def gauss(u, v, cu, cv, su, sv):
    return np.exp(-(((u - cu) / su) ** 2 + ((v - cv) / sv) ** 2))


def face_textures(size=256):
    """The head's skin in the head's own UV (u round the head, front at 0.5; v bottom to top)."""
    v, u = np.mgrid[0:size, 0:size] / size
    base = np.array([0.78, 0.76, 0.70])
    blotch = noise(size, size, 4, 5, seed=1)
    skin = base[None, None, :] * (0.86 + 0.2 * blotch[..., None])
    skin[..., 2] *= 0.92 + 0.1 * noise(size, size, 3, 3, seed=2)  # yellowed, blue-veined in places
    height = np.zeros((size, size))
    # Wrinkles: forehead lines, crow's feet, lines round the mouth, a creased throat.
    fore = gauss(u, v, 0.5, 0.78, 0.12, 0.08)
    height += fore * np.sin(v * 170) * 0.5
    for side in (-1, 1):
        eu = 0.5 + side * 0.059
        crow = gauss(u, v, eu + side * 0.05, 0.6, 0.04, 0.05)
        ang = np.arctan2(v - 0.6, (u - eu) * side)
        height += crow * np.sin(ang * 14) * 0.6
        mouth = gauss(u, v, 0.5 + side * 0.05, 0.32, 0.03, 0.08)
        height += mouth * np.sin((u - 0.5) * side * 200 + v * 40) * 0.6
        cheek = gauss(u, v, 0.5 + side * 0.1, 0.45, 0.06, 0.08)
        height += cheek * np.sin(v * 120 + (u - 0.5) * side * 60) * 0.35
    height += 0.15 * noise(size, size, 24, 3, seed=3)
    # Sunken eyes: dark, bruised sockets; a grey lower lid; the mouth a thin dark line.
    dark = np.zeros((size, size))
    for side in (-1, 1):
        eu = 0.5 + side * 0.059
        dark = np.maximum(dark, gauss(u, v, eu, 0.585, 0.05, 0.07))
        height -= gauss(u, v, eu, 0.585, 0.04, 0.05) * 1.5
    skin *= (1 - 0.93 * dark[..., None])
    skin[..., 0] += 0.05 * dark  # reddened rims
    lips = gauss(u, v, 0.5, 0.29, 0.06, 0.02)
    skin *= (1 - 0.92 * lips[..., None])
    skin[..., 0] += 0.06 * lips
    # Grime and age spots.
    spots = np.clip((noise(size, size, 10, 2, seed=4) - 0.68) * 4, 0, 1) * 0.3
    skin *= (1 - spots[..., None] * np.array([0.6, 0.8, 1.0]))  # brown age spots
    skin *= 1 - 0.25 * np.clip(1 - v * 3, 0, 1)[..., None]  # the throat in shadow
    # Thin grey hair over the scalp: from the hairline over the crown, all round the back.
    front_dist = np.abs(u - 0.5)
    hairline = np.where(front_dist < 0.2, 0.8 + 0.02 * np.cos(front_dist * 15), 0.8 - (front_dist - 0.2) * 1.3)
    scalp = smooth_np(v, hairline - 0.02, hairline + 0.03)
    strands = 0.75 + 0.25 * np.sin(u * 900 + 8 * noise(size, size, 6, 2, seed=6))
    hair_c = np.array([0.6, 0.59, 0.56])[None, None, :] * strands[..., None]
    skin = skin * (1 - scalp[..., None]) + hair_c * scalp[..., None]
    rough = np.ones((size, size, 4))
    rough[..., 1] = 0.6 + 0.3 * noise(size, size, 8, 3, seed=5)
    rough[..., 1] -= 0.3 * gauss(u, v, 0.5, 0.585, 0.12, 0.04)  # wet eyes
    if os.environ.get("VETTRA_UV_DEBUG"):
        skin = np.dstack([u, v, np.zeros_like(u)])
    return rgba(skin), normal_map(height, 6.0), rough


def hand_textures(size=128):
    v, u = np.mgrid[0:size, 0:size] / size
    skin = np.array([0.74, 0.70, 0.60])[None, None, :] * (0.8 + 0.3 * noise(size, size, 8, 4, seed=11)[..., None])
    veins = np.abs(np.sin(u * 40 + 6 * noise(size, size, 4, 3, seed=12))) < 0.08
    skin[veins] *= np.array([0.8, 0.82, 0.95])
    knuckles = np.sin(v * 90) * 0.5 + 0.3 * noise(size, size, 20, 2, seed=13)
    return rgba(skin), normal_map(knuckles, 1.5)


def cloth_textures(size, color, weave, seed, grime=0.5):
    """Dark woven cloth: a fine weave, worn patches, dirt rising from the hem (v = 0)."""
    v, u = np.mgrid[0:size, 0:size] / size
    threads = 0.5 + 0.25 * np.sin(u * weave * 2 * math.pi) + 0.25 * np.sin(v * weave * 2 * math.pi)
    wear = noise(size, size, 5, 4, seed=seed)
    c = np.array(color)[None, None, :] * (0.75 + 0.35 * wear[..., None]) * (0.93 + 0.12 * threads[..., None])
    dirt = np.clip(1 - v * 2.2, 0, 1) * grime
    c = c * (1 - dirt[..., None]) + np.array([0.09, 0.07, 0.05]) * dirt[..., None]
    height = threads * 0.6 + 0.8 * noise(size, size, 12, 3, seed=seed + 1)
    rough = np.ones((size, size, 4))
    rough[..., 1] = 0.85 + 0.15 * wear
    return rgba(c), normal_map(height, 3.0), rough


def hair_texture(w=128, h=256):
    """Strands on a card: grey, yellowed at the roots, thinning and ragged at the ends (v = 0)."""
    v, u = np.mgrid[0:h, 0:w] / np.array([h, w])[:, None, None]
    strands = np.zeros((h, w))
    for _ in range(70):
        x0 = RNG.random()
        wob = RNG.random() * 0.04
        length = 0.45 + 0.55 * RNG.random()
        x = x0 + wob * np.sin(v * RNG.uniform(4, 12) + RNG.random() * 6)
        d = np.abs(u - x)
        line = np.clip(1 - d / RNG.uniform(0.006, 0.016), 0, 1) * (v > 1 - length)
        strands = np.maximum(strands, line * RNG.uniform(0.6, 1.0))
    grey = 0.52 + 0.28 * noise(h, w, 16, 2, seed=21)
    c = np.dstack([grey * 1.0, grey * 0.98, grey * 0.92])
    c *= (0.7 + 0.3 * v)[..., None]
    c[..., 2] *= 1 - 0.15 * v  # yellowed near the scalp
    alpha = strands * np.clip(v * 6, 0, 1) ** 0.5
    return rgba(c, alpha)


def eye_texture(size=64):
    v, u = np.mgrid[0:size, 0:size] / size
    c = np.ones((size, size, 3)) * np.array([0.5, 0.46, 0.36])  # yellowed, bloodshot
    iris = gauss(u, v, 0.5, 0.5, 0.09, 0.2)
    c = c * (1 - iris[..., None]) + np.array([0.38, 0.4, 0.36]) * iris[..., None]
    pupil = gauss(u, v, 0.5, 0.5, 0.03, 0.06)
    c *= (1 - 0.9 * pupil[..., None])
    veins = (noise(size, size, 16, 2, seed=31) > 0.7) * (1 - iris)
    c[..., 1:] *= (1 - 0.4 * veins[..., None])
    return rgba(c)


# ---------------------------------------------------------------- meshes

def mesh_object(name, verts, faces, uvs=None, material=None):
    me = bpy.data.meshes.new(name)
    me.from_pydata([tuple(v) for v in verts], [], [tuple(f) for f in faces])
    me.update()
    if uvs is not None:
        layer = me.uv_layers.new(name="UVMap")
        for poly in me.polygons:
            for li in poly.loop_indices:
                layer.data[li].uv = uvs[me.loops[li].vertex_index]
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    if material is not None:
        me.materials.append(material)
    for p in me.polygons:
        p.use_smooth = True
    return ob


def lathe(name, rings, segments, material, radius_fn, seam_u=0.0, v_scale=1.0):
    """A surface of revolution: rings of (z, rx, ry, y-offset) from the top down, radius_fn(theta, z) wobbles."""
    verts, uvs, faces = [], [], []
    zs = [r[0] for r in rings]
    for ri, (z, rx, ry, yo) in enumerate(rings):
        for s in range(segments + 1):
            t = 2 * math.pi * s / segments
            k = radius_fn(t, z)
            # Front (-y) at t = 0.
            verts.append((rx * k * math.sin(t), yo - ry * k * math.cos(t), z))
            uvs.append((s / segments + seam_u, (z - min(zs)) / (max(zs) - min(zs)) * v_scale))
    for ri in range(len(rings) - 1):
        for s in range(segments):
            a = ri * (segments + 1) + s
            b = a + segments + 1
            faces.append((a, b, b + 1, a + 1))
    return mesh_object(name, verts, faces, uvs, material)


def skin_limb(name, chain, material, uv_scale=1.0):
    """A tapering limb along a chain of (point, radius) by the skin modifier, subdivided once."""
    verts = [p for p, _ in chain]
    edges = [(i, i + 1) for i in range(len(chain) - 1)]
    return skin_tree(name, verts, edges, [r for _, r in chain], material, uv_scale)


def skin_tree(name, verts, edges, radii, material, uv_scale=1.0, subdiv=1):
    me = bpy.data.meshes.new(name)
    me.from_pydata([tuple(v) for v in verts], edges, [])
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    sk = ob.modifiers.new("Skin", "SKIN")
    sk.use_smooth_shade = True
    for i, r in enumerate(radii):
        rv = me.skin_vertices[0].data[i]
        rv.radius = (r, r)
    me.skin_vertices[0].data[0].use_root = True
    sub = ob.modifiers.new("Sub", "SUBSURF")
    sub.levels = subdiv
    sub.render_levels = subdiv
    dg = bpy.context.evaluated_depsgraph_get()
    ev = ob.evaluated_get(dg)
    new = bpy.data.meshes.new_from_object(ev)
    bpy.data.objects.remove(ob)
    out = bpy.data.objects.new(name, new)
    bpy.context.scene.collection.objects.link(out)
    # Box-projected UVs in metres so cloth and skin textures keep their scale.
    layer = new.uv_layers.new(name="UVMap")
    for poly in new.polygons:
        n = poly.normal
        for li in poly.loop_indices:
            co = new.vertices[new.loops[li].vertex_index].co
            if abs(n.z) > max(abs(n.x), abs(n.y)):
                uv = (co.x, co.y)
            elif abs(n.x) > abs(n.y):
                uv = (co.y, co.z)
            else:
                uv = (co.x, co.z)
            layer.data[li].uv = (uv[0] * uv_scale, uv[1] * uv_scale)
        poly.use_smooth = True
    new.materials.append(material)
    return out


def head(material_skin, material_eye):
    """An elongated skull: hollow cheeks, a long hooked nose, sunken sockets, a pointed chin."""
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=40, v_segments=28, radius=1.0)
    cx, cy, cz = 0.0, -0.17, 2.41
    bm.verts.index_update()
    original = {}
    for vert in bm.verts:
        x, y, z = vert.co
        original[vert.index] = (x, y, z)
        front = max(0.0, -y)
        sx, sy, sz = 0.135, 0.155, 0.185
        # Narrow jaw and pointed chin below, a high crown above.
        if z < 0:
            sx *= 1 - 0.22 * (-z) ** 1.5
            sy *= 1 - 0.15 * (-z)
            if front > 0.5:
                z -= 0.12 * front * (-z)
        else:
            sz *= 1.05
        p = Vector((x * sx, y * sy, z * sz))
        # Hollow cheeks under the cheekbones, the bones themselves standing out.
        for side in (-1, 1):
            cheek = math.exp(-(((x - side * 0.62) / 0.25) ** 2 + ((z + 0.25) / 0.22) ** 2)) * front
            p -= Vector((side * 0.03, -0.012, 0)) * cheek
            bone = math.exp(-(((x - side * 0.6) / 0.22) ** 2 + ((z - 0.05) / 0.12) ** 2)) * front
            p += Vector((side * 0.016, -0.02, 0)) * bone
            socket = math.exp(-(((x - side * 0.36) / 0.2) ** 2 + ((z - 0.18) / 0.15) ** 2)) * front
            p += Vector((0, 0.068, 0)) * socket
            temple = math.exp(-(((x - side * 0.85) / 0.2) ** 2 + ((z - 0.25) / 0.2) ** 2))
            p -= Vector((side * 0.012, 0, 0)) * temple
        brow = math.exp(-((x / 0.7) ** 2 + ((z - 0.36) / 0.08) ** 2)) * front
        p += Vector((0, -0.02, 0)) * brow
        # The nose: long, thin, hooked down at the tip.
        nose = math.exp(-((x / 0.1) ** 2 + ((z + 0.0) / 0.2) ** 2)) * front ** 4
        p += Vector((0, -0.045 * nose, -0.012 * nose * max(0.0, -z * 4)))
        chin = math.exp(-((x / 0.3) ** 2 + ((z + 0.8) / 0.15) ** 2)) * front
        p += Vector((0, -0.02 * chin, 0))
        # A thin-lipped, slightly open mouth sunk over lost teeth.
        mouth = math.exp(-((x / 0.38) ** 2 + ((z + 0.42) / 0.07) ** 2)) * front
        p += Vector((0, 0.028 * mouth, 0))
        lip = math.exp(-((x / 0.3) ** 2 + ((z + 0.34) / 0.035) ** 2)) * front
        p += Vector((0, -0.006 * lip, 0))
        vert.co = p + Vector((cx, cy, cz))
    me = bpy.data.meshes.new("Head")
    bm.to_mesh(me)
    bm.free()
    # UVs from the sphere before it was shaped: u round the head (front 0.5), v = (z + 1) / 2.
    uv = me.uv_layers.new(name="UVMap")
    for poly in me.polygons:
        us = []
        for li in poly.loop_indices:
            x, y, z = original[me.loops[li].vertex_index]
            us.append(math.atan2(x, -y) / (2 * math.pi) + 0.5)
        # Faces across the seam at the back keep their u on one side.
        if max(us) - min(us) > 0.5:
            us = [u + 1 if u < 0.5 else u for u in us]
        for li, u in zip(poly.loop_indices, us):
            z = original[me.loops[li].vertex_index][2]
            uv.data[li].uv = (u, (z + 1) / 2)
        poly.use_smooth = True
    me.materials.append(material_skin)
    ob = bpy.data.objects.new("Head", me)
    bpy.context.scene.collection.objects.link(ob)
    eyes = []
    for side in (-1, 1):
        bm = bmesh.new()
        bmesh.ops.create_uvsphere(bm, u_segments=12, v_segments=8, radius=0.013)
        bmesh.ops.translate(bm, verts=bm.verts, vec=(cx + side * 0.048, cy - 0.08, cz + 0.033))
        em = bpy.data.meshes.new("Eye")
        bm.to_mesh(em)
        bm.free()
        em.uv_layers.new(name="UVMap")
        layer = em.uv_layers[0]
        for poly in em.polygons:
            for li in poly.loop_indices:
                co = em.vertices[em.loops[li].vertex_index].co
                layer.data[li].uv = ((co.x - (cx + side * 0.048)) / 0.03 + 0.5, (co.z - cz - 0.033) / 0.03 + 0.5)
            poly.use_smooth = True
        em.materials.append(material_eye)
        eo = bpy.data.objects.new("Eye", em)
        bpy.context.scene.collection.objects.link(eo)
        eyes.append(eo)
    return ob, eyes


def hair_cards(material):
    """Long grey hair: cards from the crown and the back of the head, down the back and past the face."""
    verts, faces, uvs = [], [], []
    cx, cy, cz = 0.0, -0.17, 2.41
    cards = []
    for i in range(46):
        a = -1.95 + 3.9 * i / 45 + RNG.uniform(-0.05, 0.05)  # round the back of the head
        cards.append((a, RNG.uniform(0.5, 1.0), RNG.uniform(0.65, 1.0)))
    for i in range(10):
        a = RNG.uniform(-0.9, 0.9)  # crown, lying flat over the top towards the back
        cards.append((a, RNG.uniform(0.1, 0.3), RNG.uniform(0.7, 1.0)))
    for side in (-1, 1):
        for k in range(6):  # strands hanging past the face, over the shoulders to the chest
            a = side * (1.9 + 0.08 * k)
            cards.append((a, RNG.uniform(0.45, 0.65), RNG.uniform(0.45, 0.75)))
    for a, start_h, length in cards:
        rows = 7
        width = RNG.uniform(0.07, 0.11)
        # a: angle round the head, 0 at the back (+y), +-pi at the front.
        dx, dy = math.sin(a), math.cos(a)
        root = Vector((cx + dx * 0.13, cy + dy * 0.15, cz + 0.08 + 0.1 * start_h))
        side = Vector((dy, -dx, 0)).normalized()
        base = len(verts)
        for r in range(rows):
            t = r / (rows - 1)
            drop = length * 1.2 * t
            out = 0.02 + 0.06 * math.sin(min(1.0, t * 3) * math.pi / 2) + 0.03 * t
            p = root + Vector((dx * out, dy * out, -drop)) + Vector((RNG.normal(0, 0.01), RNG.normal(0, 0.01), 0))
            # Behind the shoulders the hair lies on the back.
            if dy > 0.3 and p.z < 2.05:
                p.y = max(p.y, 0.1 + 0.05 * (2.05 - p.z))
            w = width * (1 - 0.4 * t)
            verts.append(p - side * w / 2)
            verts.append(p + side * w / 2)
            uvs.append((0, 1 - t))
            uvs.append((1, 1 - t))
        for r in range(rows - 1):
            a0 = base + 2 * r
            faces.append((a0, a0 + 1, a0 + 3, a0 + 2))
    ob = mesh_object("Hair", verts, faces, uvs, material)
    return ob


# ---------------------------------------------------------------- rig and weights

def seg_distance(p, a, b):
    a, b = np.array(a), np.array(b)
    ab = b - a
    t = np.clip(((p - a) @ ab) / max(ab @ ab, 1e-9), 0, 1)
    return np.linalg.norm(p - (a + t[:, None] * ab), axis=1)


def weigh(ob, bones, sharp=6.0, rule=None):
    """Vertex weights from distance to each allowed bone's segment; rule(points) may return fixed weights."""
    pts = np.array([v.co[:] for v in ob.data.vertices])
    if rule is not None:
        fixed = rule(pts)
    else:
        d = np.stack([seg_distance(pts, JOINT[b][3], JOINT[b][4]) for b in bones], axis=1)
        w = 1.0 / (d + 0.02) ** sharp
        keep = np.argsort(-w, axis=1)[:, :3]
        mask = np.zeros_like(w)
        np.put_along_axis(mask, keep, 1, axis=1)
        w *= mask
        w /= w.sum(axis=1, keepdims=True)
        fixed = {b: w[:, i] for i, b in enumerate(bones)}
    for b, ws in fixed.items():
        g = ob.vertex_groups.get(b) or ob.vertex_groups.new(name=b)
        for i, x in enumerate(ws):
            if x > 1e-3:
                g.add([i], float(x), "REPLACE")


def smooth(x, a, b):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def dress_rule(pts):
    """Bodice on the upper body, skirt following the legs more the lower it hangs."""
    z, x = pts[:, 2], pts[:, 0]
    upper = smooth(z, 1.25, 1.6)
    leg = (1 - upper) * smooth(1.2 - z, 0.0, 0.9) * 0.75
    left = smooth(-x, -0.12, 0.12)
    return {"Overkropp": upper, "Hoft": (1 - upper) - leg, "BenV": leg * left, "BenH": leg * (1 - left)}


def build_rig():
    arm_data = bpy.data.armatures.new("Vettra")
    arm = bpy.data.objects.new("Vettra", arm_data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    for name, parent, head, _, _ in JOINTS:
        b = arm_data.edit_bones.new(name)
        b.head = head
        b.tail = (head[0], head[1], head[2] + 0.1)  # straight up: no rest rotation
        b.roll = 0
        b.use_deform = True
        if parent:
            b.parent = arm_data.edit_bones[parent]
            b.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return arm


# ---------------------------------------------------------------- clips

def euler_quat(x, y, z):
    """The game's Euler order: turn about y, then x, then z (degrees)."""
    qx = Quaternion((1, 0, 0), math.radians(x))
    qy = Quaternion((0, 1, 0), math.radians(y))
    qz = Quaternion((0, 0, 1), math.radians(z))
    return qy @ qx @ qz


def gl_rest(name):
    """A joint's rest place relative to its parent, in the file's y-up axes."""
    head = Vector(JOINT[name][2])
    parent = JOINT[name][1]
    rel = head - (Vector(JOINT[parent][2]) if parent else Vector((0, 0, 0)))
    return Vector((rel.x, rel.z, -rel.y))


def build_actions(arm):
    fps = 30
    bpy.context.scene.render.fps = fps
    arm.animation_data_create()
    for name, clip in vettra_clips.CLIPS.items():
        act = bpy.data.actions.new(name)
        arm.animation_data.action = act
        tracks = list(clip["tracks"]) + list(vettra_clips.EXTRA.get(name, []))
        for pb in arm.pose.bones:
            pb.rotation_mode = "QUATERNION"
            pb.rotation_quaternion = (1, 0, 0, 0)
            pb.location = (0, 0, 0)
        frames = int(round(clip["length"] * fps))
        # Every joint is keyed at both ends so that no pose leaks in from another clip.
        for pb in arm.pose.bones:
            for f in (0, frames):
                pb.keyframe_insert("rotation_quaternion", frame=f)
                pb.keyframe_insert("location", frame=f)
        for joint, channel, keys in tracks:
            pb = arm.pose.bones[joint]
            for (t, x, y, z) in keys:
                f = t * fps
                # A deeper hunch than the first figure had, the head craned up to see ahead.
                if channel == "rotation" and joint == "Overkropp":
                    x += HUNCH
                elif channel == "rotation" and joint == "Huvud":
                    x -= HUNCH * 0.8
                # The game mirrors the file in x: keys are written mirrored so that they play as written.
                if channel == "rotation":
                    pb.rotation_quaternion = euler_quat(x, -y, -z)
                    pb.keyframe_insert("rotation_quaternion", frame=f)
                else:
                    # Bone axes are the file's axes; a key is the place, the pose the change from rest.
                    d = Vector((-x, y, z)) - gl_rest(joint)
                    pb.location = d
                    pb.keyframe_insert("location", frame=f)
        for fc in act.fcurves:
            for k in fc.keyframe_points:
                k.interpolation = "BEZIER"
                k.handle_left_type = k.handle_right_type = "AUTO_CLAMPED"
        arm.animation_data.action = None
        track = arm.animation_data.nla_tracks.new()
        track.name = name
        strip = track.strips.new(name, 0, act)
        strip.action_frame_start, strip.action_frame_end = 0, frames


# ---------------------------------------------------------------- the figure

def build():
    common.reset()
    face_base, face_normal, face_rough = face_textures()
    hand_base, hand_normal = hand_textures()
    dress_base, dress_normal, dress_rough = cloth_textures(256, (0.13, 0.10, 0.11), 48, 41)
    shawl_base, shawl_normal, shawl_rough = cloth_textures(256, (0.30, 0.27, 0.24), 40, 51, grime=0.2)
    m_face = common.material("Face", base=common.image("vettra_face", face_base),
                             normal=common.image("vettra_face_n", face_normal),
                             rough_map=common.image("vettra_face_r", face_rough), roughness=1.0)
    m_hand = common.material("Hands", base=common.image("vettra_hand", hand_base),
                             normal=common.image("vettra_hand_n", hand_normal), roughness=0.7)
    m_dress = common.material("Dress", base=common.image("vettra_dress", dress_base),
                              normal=common.image("vettra_dress_n", dress_normal),
                              rough_map=common.image("vettra_dress_r", dress_rough), roughness=1.0)
    m_shawl = common.material("Shawl", base=common.image("vettra_shawl", shawl_base),
                              normal=common.image("vettra_shawl_n", shawl_normal),
                              rough_map=common.image("vettra_shawl_r", shawl_rough), roughness=1.0, double_sided=True)
    m_hair = common.material("Hair", base=common.image("vettra_hair", hair_texture()), roughness=0.6,
                             cutoff=0.35, double_sided=True)
    m_eye = common.material("Eyes", base=common.image("vettra_eye", eye_texture()), roughness=0.25)

    arm = build_rig()
    parts = []

    # The dress: bodice to the floor, flaring, in heavy folds that deepen towards the hem.
    rings = []
    for z, rx, ry, yo in [(2.14, 0.11, 0.10, -0.08), (2.06, 0.2, 0.15, -0.04), (1.95, 0.25, 0.19, 0.0),
                          (1.8, 0.23, 0.19, 0.02), (1.6, 0.2, 0.16, 0.0), (1.42, 0.19, 0.15, 0.0),
                          (1.25, 0.25, 0.2, 0.0), (1.0, 0.3, 0.25, 0.0), (0.7, 0.35, 0.3, 0.0),
                          (0.4, 0.4, 0.34, 0.0), (0.15, 0.44, 0.37, 0.0), (0.02, 0.46, 0.39, 0.0)]:
        rings.append((z, rx, ry, yo))

    def folds(t, z):
        depth = max(0.0, 1.25 - z) / 1.25
        hump = 0.0
        if z > 1.75:  # the hunched upper back
            hump = 0.0
        return 1 + 0.07 * depth * math.sin(t * 11 + 0.7 * math.sin(t * 3)) + 0.03 * depth * math.sin(t * 23) + hump

    dress = lathe("Dress", rings, 40, m_dress, folds)
    # The hump: the upper back bulges behind the shoulders.
    for v in dress.data.vertices:
        if v.co.y > 0 and 1.7 < v.co.z < 2.12:
            k = math.sin((v.co.z - 1.7) / 0.42 * math.pi) * (v.co.y / 0.2)
            v.co.y += 0.08 * k
            v.co.z += 0.02 * k
    weigh(dress, None, rule=dress_rule)
    parts.append(dress)

    # The shawl: over the shoulders and the hump, hanging lower in front.
    srings = [(2.18, 0.1, 0.1, -0.09), (2.1, 0.26, 0.21, -0.03), (2.0, 0.34, 0.26, 0.03), (1.86, 0.33, 0.27, 0.04),
              (1.72, 0.3, 0.26, 0.03)]
    shawl = lathe("Shawl", srings, 36, m_shawl, lambda t, z: 1 + 0.03 * math.sin(t * 9) * (2.1 - z) * 3)
    for v in shawl.data.vertices:
        if v.co.y > 0 and v.co.z < 2.12:
            v.co.y += 0.09 * math.sin(min(1.0, (2.12 - v.co.z) / 0.3) * math.pi / 2)
        if v.co.y < -0.05:  # a point hanging in front
            v.co.z -= 0.25 * max(0.0, 2.1 - v.co.z) * (1 - abs(v.co.x) / 0.35)
    weigh(shawl, ["Overkropp", "ArmV", "ArmH"], sharp=3.0)
    parts.append(shawl)

    # Neck: thin and corded.
    neck = skin_limb("Neck", [((0, -0.09, 2.12), 0.055), ((0, -0.12, 2.2), 0.05), ((0, -0.15, 2.3), 0.052)], m_face, 4)
    weigh(neck, ["Overkropp", "Huvud"], sharp=4)
    parts.append(neck)

    hd, eyes = head(m_face, m_eye)

    def head_rule(pts):
        jaw = smooth(2.35 - pts[:, 2], 0.0, 0.04) * smooth(-pts[:, 1] - 0.12, 0.0, 0.06)
        neck_w = smooth(2.30 - pts[:, 2], 0.0, 0.08) * (1 - jaw)
        return {"Huvud": 1 - jaw - neck_w, "Kake": jaw, "Overkropp": neck_w}

    weigh(hd, None, rule=head_rule)
    parts.append(hd)
    for e in eyes:
        weigh(e, None, rule=lambda p: {"Huvud": np.ones(len(p))})
        parts.append(e)

    hair = hair_cards(m_hair)

    def hair_rule(pts):
        down = smooth(2.3 - pts[:, 2], 0.0, 0.5)
        return {"Huvud": 1 - down * 0.7, "Overkropp": down * 0.7}

    weigh(hair, None, rule=hair_rule)
    parts.append(hair)

    for side, tag in ((-1, "V"), (1, "H")):
        sx = side
        sleeve = skin_limb("Sleeve" + tag, [((sx * 0.250, -0.02, 2.04), 0.075), ((sx * 0.310, -0.03, 2.0), 0.07),
                                            ((sx * 0.360, -0.05, 1.6), 0.055), ((sx * 0.380, -0.09, 1.24), 0.05)],
                           m_dress, 2)
        weigh(sleeve, ["Overkropp", "Arm" + tag, "Armbage" + tag], sharp=5)
        parts.append(sleeve)
        # The hand: a bony palm and five long fingers, curled a little.
        verts = [(sx * 0.380, -0.09, 1.25), (sx * 0.385, -0.1, 1.19), (sx * 0.390, -0.11, 1.1)]
        radii = [0.032, 0.028, 0.03]
        edges = [(0, 1), (1, 2)]
        for f in range(4):
            off = (f - 1.5) * 0.018
            prev = 2
            pts = [(sx * (0.39 + 0.004 * f), -0.11 + off, 1.07), (sx * 0.395, -0.115 + off * 1.1, 1.0),
                   (sx * 0.400, -0.125 + off * 1.15, 0.94), (sx * 0.395, -0.14 + off * 1.2, 0.9)]
            for k, p in enumerate(pts):
                verts.append(p)
                radii.append([0.011, 0.009, 0.008, 0.006][k])
                edges.append((prev, len(verts) - 1))
                prev = len(verts) - 1
        thumb = [(sx * 0.375, -0.135, 1.13), (sx * 0.370, -0.155, 1.07), (sx * 0.370, -0.165, 1.02)]
        prev = 1
        for k, p in enumerate(thumb):
            verts.append(p)
            radii.append([0.013, 0.01, 0.007][k])
            edges.append((prev, len(verts) - 1))
            prev = len(verts) - 1
        hand = skin_tree("Hand" + tag, verts, edges, radii, m_hand, 8)
        weigh(hand, ["Armbage" + tag, "Hand" + tag], sharp=6)
        parts.append(hand)
        # A worn shoe showing under the hem.
        shoe = skin_limb("Shoe" + tag, [((sx * 0.16, 0.05, 0.05), 0.05), ((sx * 0.16, -0.18, 0.04), 0.045)], m_dress, 3)
        weigh(shoe, ["Kna" + tag, "Fot" + tag], sharp=6)
        parts.append(shoe)

    # One mesh, one draw per material, bound to the armature.
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.join()
    body = bpy.context.view_layer.objects.active
    body.name = "VettraMesh"
    body.data.name = "VettraMesh"
    body.parent = arm
    mod = body.modifiers.new("Armature", "ARMATURE")
    mod.object = arm
    build_actions(arm)
    tris = sum(len(p.vertices) - 2 for p in body.data.polygons)
    print("Vettra:", len(body.data.vertices), "vertices,", tris, "triangles")
    common.export(os.path.join(common.MODELS, "vettra.glb"))


build()
