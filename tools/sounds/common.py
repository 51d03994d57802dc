"""Shared pieces of the sound tools: numpy sources and envelopes, sox for the
filters and rooms, and float WAV files in the work folder.

Runs with the system Python (it needs python3-numpy):  /usr/bin/python3 ...
"""
import os
import struct
import subprocess
import zlib

import numpy as np

RATE = 44100


def rng(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def n_of(seconds, rate=RATE):
    return int(round(seconds * rate))


def t_of(seconds, rate=RATE):
    return np.arange(n_of(seconds, rate)) / rate


def silence(seconds):
    return np.zeros(n_of(seconds))


def noise(seconds, r):
    return r.uniform(-1, 1, n_of(seconds))


def tone(seconds, freq, phase=0.0):
    return np.sin(phase + 2 * np.pi * freq * t_of(seconds))


def glide(seconds, f0, f1, curve=1.0):
    t = t_of(seconds)
    f = f0 + (f1 - f0) * (t / max(seconds, 1e-9)) ** curve
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def decay(seconds, tau, attack=0.002):
    t = t_of(seconds)
    return np.minimum(t / max(attack, 1e-6), 1.0) * np.exp(-t / tau)


def swell(seconds, shape=1.0):
    t = t_of(seconds)
    return np.sin(np.pi * t / seconds) ** shape


def wander(seconds, rate_hz, r, floor=0.0):
    """A slowly wandering value in floor..1."""
    n = n_of(seconds)
    k = max(int(seconds * rate_hz) + 2, 2)
    pts = r.random(k)
    x = np.linspace(0, k - 1.001, n)
    i = x.astype(int)
    f = x - i
    f = f * f * (3 - 2 * f)
    return floor + (1 - floor) * (pts[i] * (1 - f) + pts[i + 1] * f)


def mix(dst, src, at=0.0, gain=1.0):
    """src into dst from `at` seconds, growing dst as needed; returns dst."""
    s = n_of(at)
    e = s + len(src)
    if e > len(dst):
        dst = np.concatenate([dst, np.zeros(e - len(dst))])
    dst[s:e] += src * gain
    return dst


def unit(x):
    top = np.max(np.abs(x)) if len(x) else 0
    return x / top if top > 0 else x


def fade(x, fin=0.003, fout=0.02):
    x = np.array(x, dtype=float)
    a, b = min(n_of(fin), len(x)), min(n_of(fout), len(x))
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def shape(x, *effects, channels=1, rate=RATE):
    """Runs x (float, interleaved when stereo) through sox effects and returns the result."""
    cmd = ["sox", "-t", "f32", "-r", str(rate), "-c", str(channels), "-", "-t", "f32", "-"] + [str(e) for e in effects]
    out = subprocess.run(cmd, input=np.asarray(x, dtype="<f4").tobytes(), capture_output=True, check=True).stdout
    return np.frombuffer(out, dtype="<f4").astype(float)


def loop_fold(x, loop_seconds, fold_seconds=2.0):
    """x runs longer than the loop; the overhang is faded into the loop's start so it wraps without a seam.
    Works on mono (1-D) or interleaved-free stereo arrays shaped (n, 2)."""
    n = n_of(loop_seconds)
    body = np.array(x[:n], dtype=float)
    tail = np.array(x[n:n + n_of(fold_seconds)], dtype=float)
    k = len(tail)
    if k:
        ramp = np.linspace(1, 0, k)
        if body.ndim == 2:
            ramp = ramp[:, None]
        body[:k] = body[:k] * (1 - ramp) + tail * ramp
    return body


def write_float_wav(path, x, rate=RATE):
    """32-bit float WAV; x is (n,) mono or (n, 2) stereo."""
    x = np.asarray(x, dtype="<f4")
    channels = 1 if x.ndim == 1 else x.shape[1]
    data = x.tobytes()
    fmt = struct.pack("<HHIIHH", 3, channels, rate, rate * channels * 4, channels * 4, 32)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def read_audio(path):
    """Any file sox reads, as float (n, channels) at its own rate: (array, rate)."""
    info = subprocess.run(["soxi", "-r", path], capture_output=True, text=True, check=True).stdout
    ch = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(float).reshape(-1, ch), int(info)


def work_dir():
    d = os.environ.get("VETTRA_SOUND_WORK", "/tmp/vettra-sounds")
    os.makedirs(d, exist_ok=True)
    return d
