"""Levels every clip to the loudness of its group, keeps its peaks under the
ceiling, writes it in its final form into assets/sounds/ and the table of
what came out into assets/sounds/levels.txt (which the tests read back and
check against their own measurement of the files).

Loudness is K-weighted, gated integrated loudness (LUFS), measured by the
game's own code through the vettra-loudness tool of the build.
"""
import os
import subprocess

import numpy as np

from common import read_audio, write_float_wav

# group: (target LUFS, what is in it)
GROUPS = {
    "sting": (-14.0, "the catch and the scares: the loudest moments of the game"),
    "impact": (-16.0, "shots, crashes, blows, hard landings"),
    "voice": (-17.0, "Vettra's lines, the menu line, the second figure's cries"),
    "music": (-18.0, "all music; the faders set 0.3 to 0.7 on top"),
    "machine": (-18.0, "generator, car engine"),
    "effect": (-19.0, "doors, weapons handled, fixtures, hiding places"),
    "ui": (-21.0, "button clicks, taking items"),
    "breath": (-21.0, "the second figure's breathing"),
    "night": (-20.0, "night outside, crickets, forest: heard at 0.4 and below"),
    "quiet": (-24.0, "the player's own small movements"),
    "step": (-23.0, "footsteps"),
    "ambience": (-14.0, "room beds; their fader's ceiling is 0.1, so they are made hot"),
}
TOLERANCE = 1.5  # LU either side of the target
CEILING = {"wav": 0.891, "ogg": 0.79}  # -1 dBFS; Ogg leaves room for the codec's overshoot

# Final forms: WAV for short effects, Ogg Vorbis for music, ambience and voices.
FORMAT = {"music": ("ogg", 44100, 2), "ambience": ("ogg", 32000, 1), "night": ("ogg", 32000, 1),
          "voice": ("ogg", 32000, 1), "breath": ("ogg", 32000, 1)}
DEFAULT_FORMAT = ("wav", 22050, 1)  # as the first effects were made


def measure(tool, path):
    out = subprocess.run([tool, path], capture_output=True, text=True, check=True).stdout.split("\t")
    return float(out[1]), float(out[2])


def limit(x, ceiling, rate):
    """A look-ahead limiter: the gain needed in each 5 ms slice, eased between slices."""
    mono = np.max(np.abs(x), axis=1) if x.ndim == 2 else np.abs(x)
    step = max(int(rate * 0.005), 1)
    k = int(np.ceil(len(mono) / step))
    peaks = np.pad(mono, (0, k * step - len(mono))).reshape(k, step).max(axis=1)
    peaks = np.maximum.reduce([peaks, np.roll(peaks, 1), np.roll(peaks, -1)])
    g = np.minimum(1.0, ceiling / np.maximum(peaks, 1e-9))
    # release: the gain climbs back slowly (50 ms a slice), never faster than it fell
    for i in range(1, k):
        g[i] = min(g[i], g[i - 1] + 0.1 * (1 - g[i - 1]) + 1e-4)
    curve = np.minimum(np.interp(np.arange(len(mono)), np.arange(k) * step + step / 2, g),
                       np.repeat(g, step)[:len(mono)])
    return x * (curve[:, None] if x.ndim == 2 else curve)


def encode(src, dst, kind, rate, channels):
    tmp = dst + ".tmp.wav"
    subprocess.run(["sox", "-D", src, "-b", "16", "-c", str(channels), tmp, "rate", "-v", str(rate)], check=True,
                   capture_output=True)
    if kind == "wav":
        os.replace(tmp, dst)
        return
    subprocess.run(["oggenc", "-Q", "-q", "3", "-s", "1", "-o", dst, tmp], check=True)
    os.remove(tmp)


def level(name, group, work, out_dir, tool):
    """Writes out_dir/NAME.(wav|ogg) at its group's loudness; returns (file, measured, peak)."""
    target = GROUPS[group][0]
    kind, rate, channels = FORMAT.get(group, DEFAULT_FORMAT)
    x, src_rate = read_audio(os.path.join(work, name + ".wav"))
    x = x[:, 0] if x.shape[1] == 1 else x
    if channels == 1 and x.ndim == 2:
        x = x.mean(axis=1)
    dst = os.path.join(out_dir, name + "." + kind)
    gain, ceiling = 1.0, CEILING[kind]
    staged = os.path.join(work, name + ".staged.wav")
    for _ in range(8):
        y = limit(x * gain, ceiling, src_rate)
        write_float_wav(staged, y, src_rate)
        encode(staged, dst, kind, rate, channels)
        loud, peak = measure(tool, dst)
        if abs(loud - target) <= 0.3 and peak <= 0.95:
            break
        if peak > 0.95:  # the resampler or the codec overshot: aim lower
            ceiling *= 0.92
        gain *= 10 ** ((target - loud) / 20)
    for other in ("wav", "ogg"):
        stale = os.path.join(out_dir, name + "." + other)
        if other != kind and os.path.exists(stale):
            os.remove(stale)
    return os.path.basename(dst), loud, peak


def write_table(path, rows):
    with open(path, "w") as f:
        f.write("# Made by tools/sounds/make_sounds.py: each clip, its group, the group's loudness, the\n")
        f.write("# loudness and the peak measured on the file (LUFS; peak as a fraction of full scale).\n")
        f.write("# tolerance %.1f\n" % TOLERANCE)
        for group, (target, what) in GROUPS.items():
            f.write("# group %s %.1f %s\n" % (group, target, what))
        for file, group, loud, peak in sorted(rows):
            f.write("%s\t%s\t%.1f\t%.2f\t%.3f\n" % (file, group, GROUPS[group][0], loud, peak))
