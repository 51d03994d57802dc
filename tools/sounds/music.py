"""Music written as MIDI by this script and played by FluidSynth through the
General MIDI sound font of Debian (fluid-soundfont-gm).

Each piece is a list of notes (start beat, length in beats, key, velocity) per
instrument. Loops are rendered with one extra bar that is folded into their
start, so that the reverb and the last notes carry over the seam.
"""
import os
import struct
import subprocess

import numpy as np

from common import RATE, loop_fold, n_of, read_audio, rng, write_float_wav

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TPB = 480  # ticks per beat

# General MIDI programs (0-based)
PIANO, CELESTA, MUSIC_BOX, CHURCH_ORGAN = 0, 8, 10, 19
CELLO, CONTRABASS, TREMOLO_STRINGS, STRINGS, SLOW_STRINGS = 42, 43, 44, 48, 49
CHOIR, VOICE_OOHS, TIMPANI, PAD_WARM, PAD_BOWED, PAD_HALO = 52, 53, 47, 89, 92, 94
TAIKO, REVERSE_CYMBAL = 116, 119


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def track(events):
    """events: (tick, bytes); returns an MTrk chunk."""
    events = sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80))
    data, now = b"", 0
    for tick, msg in events:
        data += vlq(tick - now) + msg
        now = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_midi(path, bpm, parts):
    """parts: list of (channel, program, volume, pan, notes); notes (beat, beats, key, velocity)."""
    tempo = int(60_000_000 / bpm)
    tracks = [track([(0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))])]
    for ch, program, volume, pan, notes in parts:
        ev = [(0, bytes([0xC0 | ch, program])), (0, bytes([0xB0 | ch, 7, volume])), (0, bytes([0xB0 | ch, 10, pan])),
              (0, bytes([0xB0 | ch, 91, 90])), (0, bytes([0xB0 | ch, 93, 30]))]
        for beat, beats, key, vel in notes:
            on = int(round(beat * TPB))
            off = int(round((beat + beats) * TPB))
            ev.append((on, bytes([0x90 | ch, key, vel])))
            ev.append((max(off - 1, on + 1), bytes([0x80 | ch, key, 0])))
        tracks.append(track(ev))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPB))
        for t in tracks:
            f.write(t)


def render(path_mid, path_wav, gain=0.6):
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE), "-F", path_wav, SOUNDFONT, path_mid],
                   check=True, capture_output=True)
    x, _ = read_audio(path_wav)
    return x


# ---------------------------------------------------------------- pieces

A2, A3, A4 = 45, 57, 69


def chord(beat, beats, keys, vel):
    return [(beat, beats, k, vel) for k in keys]


def house_music():
    """Slow: a low piano that drops single notes into a cold string pad, A minor drifting to a flat second."""
    bpm, bars = 56, 12
    pad, piano, bass = [], [], []
    progression = [(45, [57, 60, 64]), (46, [58, 62, 65]), (41, [57, 60, 65]), (44, [56, 59, 64])] * 3
    for i, (root, keys) in enumerate(progression):
        b = i * 4
        pad += chord(b, 4.2, keys, 44)
        bass.append((b, 4.2, root - 12, 52))
    r = rng("house_music")
    motif = [76, 72, 71, 69, 72, 68, 69, 64]
    for i in range(bars * 2):
        if r.random() < 0.7:
            k = motif[i % len(motif)] - (12 if i % 5 == 3 else 0)
            piano.append((i * 2 + r.choice([0, 0.5, 1]), 2.5, int(k), int(40 + r.integers(0, 25))))
    parts = [(0, SLOW_STRINGS, 90, 44, pad), (1, CONTRABASS, 80, 64, bass), (2, PIANO, 100, 80, piano)]
    return bpm, bars * 4, parts


def hunt_music():
    """Fast and close: a stabbing low string ostinato, drums like a heart, a choir that slides a semitone."""
    bpm, bars = 132, 8
    ost, drums, choir, high = [], [], [], []
    pattern = [45, 45, 46, 45, 45, 45, 48, 46]
    for bar in range(bars):
        shift = [0, 0, 1, 0, 3, 1, 0, -1][bar]
        for i, k in enumerate(pattern * 2):
            ost.append((bar * 4 + i * 0.25, 0.22, k + shift, 88 if i % 4 == 0 else 64))
        for b in (0, 0.75, 2, 2.75):
            drums.append((bar * 4 + b, 0.5, 41 if b in (0, 2) else 45, 110 if b in (0, 2) else 80))
        choir += chord(bar * 4, 4, [57 + shift, 60 + shift, 63 + shift], 60)
        if bar % 2 == 1:
            high.append((bar * 4 + 2, 2, 81 + shift, 70))
            high.append((bar * 4 + 2, 2, 82 + shift, 60))
    parts = [(0, TREMOLO_STRINGS, 110, 64, ost), (1, TIMPANI, 120, 64, drums), (2, CHOIR, 85, 40, choir),
             (3, STRINGS, 70, 90, high)]
    return bpm, bars * 4, parts


def teddy_music():
    """A music box lullaby, slow and a little out of step with itself."""
    bpm, bars = 76, 8
    melody = [76, 74, 72, 74, 76, 76, 76, None, 74, 74, 74, None, 76, 79, 79, None,
              76, 74, 72, 74, 76, 76, 76, 76, 74, 74, 76, 74, 72, None, None, None]
    box, low = [], []
    r = rng("teddy_music")
    for i, k in enumerate(melody):
        if k is not None:
            box.append((i + 0.03 * r.random(), 1.4, k, 70 + int(r.integers(0, 20))))
    for bar in range(bars):
        root = [60, 55, 57, 53, 60, 55, 53, 55][bar]
        for j, off in enumerate((0, 7, 12)):
            low.append((bar * 4 + j * 1.33, 1.3, root + off - 12, 46))
    parts = [(0, MUSIC_BOX, 110, 64, box), (1, CELESTA, 60, 70, low)]
    return bpm, bars * 4, parts


def end_music():
    """The way out: a choir and strings that at last reach a major chord, and a slow piano over it."""
    bpm = 60
    choir, strings, piano = [], [], []
    prog = [[57, 60, 64], [55, 59, 62], [53, 57, 60], [52, 56, 59], [53, 57, 60], [55, 59, 62], [57, 61, 64],
            [57, 61, 64]]
    for i, keys in enumerate(prog):
        choir += chord(i * 4, 4.5, keys, 55 + 4 * i)
        strings += chord(i * 4, 4.5, [k - 12 for k in keys], 50)
        piano.append((i * 4 + 1, 3, keys[-1] + 12, 50))
    return bpm, 36, [(0, CHOIR, 100, 50, choir), (1, SLOW_STRINGS, 90, 80, strings), (2, PIANO, 90, 64, piano)]


def menu_theme():
    """The title screen: an organ-like pad under a solitary piano figure that never quite resolves."""
    bpm, bars = 64, 12
    pad, piano, oohs = [], [], []
    prog = [[45, 52, 57, 60], [44, 52, 56, 59], [41, 48, 53, 57], [40, 47, 52, 56]] * 3
    for i, keys in enumerate(prog):
        pad += chord(i * 4, 4.2, keys, 40)
        oohs.append((i * 4, 4.2, keys[-1] + 12, 40))
    figure = [69, 72, 76, 75, 72, 69, 68, 71]
    for bar in range(bars):
        for j, k in enumerate(figure[:4] if bar % 2 == 0 else figure[4:]):
            piano.append((bar * 4 + j, 1.2, k, 52))
    return bpm, bars * 4, [(0, PAD_BOWED, 90, 64, pad), (1, VOICE_OOHS, 70, 40, oohs), (2, PIANO, 100, 80, piano)]


PIECES = {
    # name: (composer, loops)
    "music_house": (house_music, True),
    "music_hunt": (hunt_music, True),
    "music_teddy": (teddy_music, True),
    "music_end": (end_music, False),
    "music_menu": (menu_theme, True),
}


def build(work):
    made = {}
    for name, (compose, loops) in PIECES.items():
        bpm, beats, parts = compose()
        loop_seconds = beats * 60.0 / bpm
        if loops:
            # play everything once more so that the seam carries the ringing notes of the bar before it
            extra = [(ch, p, v, pan, notes + [(b + beats, l, k, vel) for b, l, k, vel in notes if b < 8])
                     for ch, p, v, pan, notes in parts]
            parts = extra
        mid = os.path.join(work, name + ".mid")
        wav = os.path.join(work, name + ".render.wav")
        write_midi(mid, bpm, parts)
        x = render(mid, wav)
        if loops:
            # the note-on tails from beyond the loop fold into its start
            x = loop_fold(x, loop_seconds, fold_seconds=min(6.0, 8 * 60.0 / bpm))
        else:
            x = x[: n_of(loop_seconds + 6)]
            ramp = np.linspace(1, 0, n_of(3.0))[:, None]
            x[-len(ramp):] *= ramp
        write_float_wav(os.path.join(work, name + ".wav"), x)
        made[name] = "music"
    return made
