#!/usr/bin/python3
"""Makes every sound of the game into assets/sounds/ and levels them.

    /usr/bin/python3 tools/sounds/make_sounds.py     # from the repository root, after a build

Needs espeak-ng, sox (libsox-fmt-all), fluidsynth with fluid-soundfont-gm,
vorbis-tools and python3-numpy (only here: the game and its tests need none of
them), and build/default/vettra-loudness (the game's own loudness measurement).

    generate.py   the first synthesised effects (doors, steps, crashes, ...)
    fx.py         the player's sounds, weapons, hiding places, fixtures, scares
    voices.py     Vettra's lines and the menu's line in five languages, the second figure
    music.py      MIDI written here, played by FluidSynth
    ambience.py   the looped beds of the house, the yard, the loft and the night
    levels.py     loudness per group, peaks under the ceiling, WAV or Ogg Vorbis
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

import ambience  # noqa: E402
import common  # noqa: E402
import fx  # noqa: E402
import levels  # noqa: E402
import music  # noqa: E402
import voices  # noqa: E402

# The groups of the first effects (generate.py); the ones it made that are now
# made better elsewhere are left out.
FIRST_EFFECTS = {
    "door_open": "effect", "door_close": "effect", "door_locked": "effect",
    "footstep_wood1": "step", "footstep_wood2": "step", "footstep_wood3": "step",
    "footstep_gravel1": "step", "footstep_gravel2": "step", "footstep_gravel3": "step",
    "pickup": "ui", "pickup_key": "ui", "drop": "effect",
    "vase_crash": "impact", "plate_crash": "impact", "thud": "impact", "heartbeat": "effect",
    "scare_sting": "sting", "day_title": "effect", "get_up": "quiet",
    "vettra_step1": "step", "vettra_step2": "step", "caught_hit": "impact", "cam_beep": "ui",
    "floor_creak": "effect", "metal_clang": "impact", "frame_fall1": "impact", "frame_fall2": "impact",
    "wood_clatter": "impact", "lamp_crash": "impact",
}
RETIRED = ["ambience_house.wav", "music_drone.wav", "vettra_voice1.wav", "vettra_voice2.wav", "vettra_voice3.wav",
           "vettra_laugh.wav"]


def main():
    tool = os.path.join(ROOT, "build", "default", "vettra-loudness")
    if not os.path.exists(tool):
        sys.exit("build the game first (vettra-loudness is missing)")
    work = common.work_dir()
    out_dir = os.path.join(ROOT, "assets", "sounds")
    made = {}
    subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), work, "--only"] + list(FIRST_EFFECTS),
                   check=True, capture_output=True)
    made.update(FIRST_EFFECTS)
    for module in (fx, voices, music, ambience):
        made.update(module.build(work))
    rows = []
    for name, group in sorted(made.items()):
        file, loud, peak = levels.level(name, group, work, out_dir, tool)
        rows.append((file, group, loud, peak))
        print("%-28s %-8s %6.1f LUFS  peak %.3f" % (file, group, loud, peak))
    for f in RETIRED:
        path = os.path.join(out_dir, f)
        if os.path.exists(path):
            os.remove(path)
    levels.write_table(os.path.join(out_dir, "levels.txt"), rows)
    total = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir))
    print("%d clips, %.1f MB in assets/sounds" % (len(rows), total / 1e6))


if __name__ == "__main__":
    main()
