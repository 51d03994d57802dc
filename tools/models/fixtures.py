"""Small models for the loader tests: tests/platform/model/fixtures/models/.

    blender -b --factory-startup --python tools/models/fixtures.py

skinned.glb: a two-joint arm ("Arm": joints Root and Tip, 1 m apart up +y) whose upper
half follows Tip; one animation "Bend" turns Tip from 0 to 90 degrees about z in 1 s
(24 frames/s); two materials, the first with a 4x4 base colour texture.
"""
import math
import os
import sys

import bpy
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

OUT = os.path.join(common.ROOT, "tests", "platform", "model", "fixtures", "models")

common.reset()
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("Arm")
arm = bpy.data.objects.new("Arm", arm_data)
scene.collection.objects.link(arm)
bpy.context.view_layer.objects.active = arm
bpy.ops.object.mode_set(mode="EDIT")
root = arm_data.edit_bones.new("Root")
root.head, root.tail = (0, 0, 0), (0, 0, 1)
tip = arm_data.edit_bones.new("Tip")
tip.head, tip.tail = (0, 0, 1), (0, 0, 2)
tip.parent = root
bpy.ops.object.mode_set(mode="OBJECT")

# A thin column, 2 m tall, in Blender's z up (the exporter turns it to y up).
verts, faces = [], []
for level in range(5):
    z = level * 0.5
    for (x, y) in ((-0.1, -0.1), (0.1, -0.1), (0.1, 0.1), (-0.1, 0.1)):
        verts.append((x, y, z))
for level in range(4):
    b = level * 4
    for k in range(4):
        a, c = b + k, b + (k + 1) % 4
        faces.append((a, c, c + 4, a + 4))
mesh = bpy.data.meshes.new("Column")
mesh.from_pydata(verts, [], faces)
mesh.uv_layers.new(name="UVMap")
col = bpy.data.objects.new("Column", mesh)
scene.collection.objects.link(col)
g_root = col.vertex_groups.new(name="Root")
g_tip = col.vertex_groups.new(name="Tip")
for i, v in enumerate(verts):
    (g_tip if v[2] > 1.01 else g_root).add([i], 1.0, "REPLACE")
col.parent = arm
mod = col.modifiers.new("Armature", "ARMATURE")
mod.object = arm

tex = np.zeros((4, 4, 4))
tex[..., 0] = 1
tex[..., 3] = 1
red = common.material("Red", base=common.image("red", tex))
blue = common.material("Blue", color=(0, 0, 1, 1))
mesh.materials.append(red)
mesh.materials.append(blue)
for i, p in enumerate(mesh.polygons):
    p.material_index = 0 if i < 8 else 1

arm.animation_data_create()
act = bpy.data.actions.new("Bend")
arm.animation_data.action = act
pb = arm.pose.bones["Tip"]
pb.rotation_mode = "XYZ"
# Bone space: y runs along the bone; a turn about the bone's z bends it sideways.
for frame, angle in ((0, 0.0), (24, 90.0)):
    pb.rotation_euler = (0, 0, math.radians(angle))
    pb.keyframe_insert("rotation_euler", frame=frame)
for fc in act.fcurves:
    for k in fc.keyframe_points:
        k.interpolation = "LINEAR"
arm.animation_data.action = None
common.action_strip(arm, act)
scene.frame_start, scene.frame_end = 0, 24

common.export(os.path.join(OUT, "skinned.glb"))
