"""Shared helpers of the model scripts (run inside Blender: blender -b --factory-startup --python X.py).

Every model is built from nothing each run, so the .glb it writes is reproducible.
"""
import os
import sys

import bpy
import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
MODELS = os.path.join(ROOT, "assets", "models")


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for a in list(bpy.data.actions):
        bpy.data.actions.remove(a)


def image(name, pixels):
    """A packed Blender image from an (h, w, 4) float array in 0..1, row 0 at the bottom."""
    h, w = pixels.shape[:2]
    img = bpy.data.images.new(name, width=w, height=h, alpha=True)
    img.pixels.foreach_set(np.clip(pixels, 0, 1).astype(np.float32).ravel())
    img.pack()
    img.file_format = "PNG"
    return img


def material(name, color=(1, 1, 1, 1), base=None, normal=None, roughness=0.8, rough_map=None, emission=None,
             blend=None, double_sided=False, cutoff=None):
    """A Principled material the glTF exporter understands: base colour, normal and roughness maps."""
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    m.use_backface_culling = not double_sided
    nt = m.node_tree
    p = nt.nodes["Principled BSDF"]
    p.inputs["Base Color"].default_value = color
    p.inputs["Roughness"].default_value = roughness
    p.inputs["Specular"].default_value = 0.3
    if base is not None:
        t = nt.nodes.new("ShaderNodeTexImage")
        t.image = base
        nt.links.new(t.outputs["Color"], p.inputs["Base Color"])
        if cutoff is not None or blend:
            nt.links.new(t.outputs["Alpha"], p.inputs["Alpha"])
    if normal is not None:
        t = nt.nodes.new("ShaderNodeTexImage")
        t.image = normal
        t.image.colorspace_settings.name = "Non-Color"
        nm = nt.nodes.new("ShaderNodeNormalMap")
        nt.links.new(t.outputs["Color"], nm.inputs["Color"])
        nt.links.new(nm.outputs["Normal"], p.inputs["Normal"])
    if rough_map is not None:
        t = nt.nodes.new("ShaderNodeTexImage")
        t.image = rough_map
        t.image.colorspace_settings.name = "Non-Color"
        sep = nt.nodes.new("ShaderNodeSeparateColor")
        nt.links.new(t.outputs["Color"], sep.inputs["Color"])
        nt.links.new(sep.outputs["Green"], p.inputs["Roughness"])
    if emission is not None:
        p.inputs["Emission"].default_value = emission
        p.inputs["Emission Strength"].default_value = 1.0
    if cutoff is not None:
        m.blend_method = "CLIP"
        m.alpha_threshold = cutoff
    elif blend:
        m.blend_method = "BLEND"
    return m


def export(path, animations=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_apply=True, export_animations=animations,
                              export_nla_strips=True, export_force_sampling=True, export_frame_step=1,
                              export_skins=True, export_all_influences=False, export_yup=True,
                              export_texcoords=True, export_normals=True, export_materials="EXPORT",
                              export_image_format="AUTO", export_def_bones=False, export_current_frame=False,
                              export_optimize_animation_size=False)
    print("wrote", path, os.path.getsize(path), "bytes")


def action_strip(arm, action):
    """Puts an action on its own NLA track, so the exporter writes it as an animation of its own name."""
    track = arm.animation_data.nla_tracks.new()
    track.name = action.name
    track.strips.new(action.name, int(action.frame_range[0]), action)
    track.mute = False


def args():
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
