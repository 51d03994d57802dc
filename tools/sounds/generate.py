#!/usr/bin/env python3
"""Synthesises the game's sound effects into assets/sounds/ (16-bit mono WAV, 22050 Hz).

    python3 tools/sounds/generate.py [OUTPUT_DIR] [--only NAME ...]

Standard library only. Every sound has its own fixed seed, so a run always
writes the same files. The loops (ambience_house, music_drone) wrap without a
click: their tones are periodic over the loop and their noise is cross-faded.
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 22050
NYQUIST = RATE / 2
TAU = 2 * math.pi


# ---------------------------------------------------------------- basics

def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def add(dst, src, at=0.0, gain=1.0):
    """Mixes src into dst starting at `at` seconds, growing dst if needed."""
    start = samples(at)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def scale(x, gain):
    return [v * gain for v in x]


def multiply(x, env):
    return [a * b for a, b in zip(x, env)]


def normalise(x, peak):
    top = max((abs(v) for v in x), default=0.0)
    return scale(x, peak / top) if top > 0 else x


def unit(x):
    """Peak 1: narrow resonances ring far quieter than what strikes them, so parts are
    levelled before they are mixed at the gains the recipes give."""
    return normalise(x, 1.0)


def fade(x, fade_in=0.002, fade_out=0.01):
    n_in, n_out = samples(fade_in), samples(fade_out)
    out = list(x)
    for i in range(min(n_in, len(out))):
        out[i] *= i / n_in
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= i / n_out
    return out


def soft_clip(x, drive=1.5):
    norm = math.tanh(drive)
    return [math.tanh(v * drive) / norm for v in x]


# ---------------------------------------------------------------- envelopes

def decay_env(seconds, tau, attack=0.002):
    n, a = samples(seconds), max(samples(attack), 1)
    return [min(i / a, 1.0) * math.exp(-(i / RATE) / tau) for i in range(n)]


def swell_env(seconds, shape=1.0):
    """Rises and falls once (a sine hump), `shape` > 1 makes it narrower."""
    n = samples(seconds)
    return [math.sin(math.pi * i / n) ** shape for i in range(n)]


def smooth_random(seconds, rate_hz, rng, floor=0.0):
    """A slowly wandering value in floor..1: random points eased together."""
    n = samples(seconds)
    step = max(int(RATE / rate_hz), 1)
    points = [rng.random() for _ in range(n // step + 2)]
    out = []
    for i in range(n):
        k, f = divmod(i, step)
        t = f / step
        t = t * t * (3 - 2 * t)
        out.append(floor + (1 - floor) * (points[k] * (1 - t) + points[k + 1] * t))
    return out


# ---------------------------------------------------------------- sources

def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def sine(seconds, freq, phase=0.0):
    w = TAU * freq / RATE
    return [math.sin(phase + w * i) for i in range(samples(seconds))]


def sweep(seconds, f_start, f_end, curve=1.0):
    """A sine gliding from f_start to f_end."""
    n = samples(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = (i / n) ** curve
        phase += TAU * (f_start + (f_end - f_start) * t) / RATE
        out.append(math.sin(phase))
    return out


def partials(seconds, freqs, amps, taus, rng=None, attack=0.001):
    """Struck-object sound: damped sines, each with its own decay."""
    n = samples(seconds)
    out = [0.0] * n
    a = max(samples(attack), 1)
    for f, amp, tau in zip(freqs, amps, taus):
        if f >= NYQUIST * 0.95:
            continue
        w = TAU * f / RATE
        phase = rng.random() * TAU if rng else 0.0
        k = math.exp(-1.0 / (tau * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(phase + w * i) * min(i / a, 1.0)
            g *= k
            if g < 1e-5:
                break
    return out


def harmonic_tone(seconds, freq, harmonics, rolloff=1.0, vibrato=0.0, vib_rate=5.0):
    """A band-limited buzz (saw-like for rolloff 1) with optional vibrato."""
    n = samples(seconds)
    out = []
    phase = 0.0
    count = max(1, min(harmonics, int(NYQUIST * 0.9 / freq)))
    weights = [1.0 / (k ** rolloff) for k in range(1, count + 1)]
    for i in range(n):
        f = freq * (1 + vibrato * math.sin(TAU * vib_rate * i / RATE))
        phase += TAU * f / RATE
        out.append(sum(wk * math.sin(k * phase) for k, wk in enumerate(weights, 1)))
    return out


def impulse_train(freq_at, seconds, rng, jitter=0.0, shimmer=0.0):
    """Clicks at a varying rate: the excitation of creaks and of the voice."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = freq_at(i / RATE)
        phase += f * (1 + jitter * rng.uniform(-1, 1)) / RATE
        if phase >= 1.0:
            phase -= 1.0
            frac = phase * RATE / max(f, 1.0)  # how far past the tick this sample is
            amp = 1 - shimmer * rng.random()
            out[i] += amp * (1 - min(frac, 1.0))
            if i + 1 < n:
                out[i + 1] += amp * min(frac, 1.0)
    return out


# ---------------------------------------------------------------- filters

class Biquad:
    """Second-order filter from the audio-EQ cookbook formulas."""

    def __init__(self, kind, freq, q=0.707):
        freq = min(max(freq, 10.0), NYQUIST * 0.98)
        w = TAU * freq / RATE
        cw, alpha = math.cos(w), math.sin(w) / (2 * q)
        if kind == "low":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        elif kind == "high":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        else:  # band-pass, 0 dB at the centre
            b = [alpha, 0.0, -alpha]
        a0 = 1 + alpha
        self.b = [v / a0 for v in b]
        self.a = [-2 * cw / a0, (1 - alpha) / a0]

    def run(self, x):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = []
        for v in x:
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out.append(y)
        return out


def lowpass(x, f, q=0.707):
    return Biquad("low", f, q).run(x)


def highpass(x, f, q=0.707):
    return Biquad("high", f, q).run(x)


def bandpass(x, f, q=1.0):
    return Biquad("band", f, q).run(x)


def resonate(x, modes):
    """Parallel band-passes: (frequency, q, gain) per mode of a body."""
    out = [0.0] * len(x)
    for f, q, g in modes:
        for i, v in enumerate(bandpass(x, f, q)):
            out[i] += g * v
    return out


def reverb(x, wet=0.25, room=0.78, damp=0.35, tail=0.8):
    """A small room: four damped combs and two all-passes."""
    x = x + [0.0] * samples(tail)
    combs = [557, 593, 641, 677]
    mixed = [0.0] * len(x)
    for d in combs:
        buf, idx, lp = [0.0] * d, 0, 0.0
        for i, v in enumerate(x):
            y = buf[idx]
            lp = y * (1 - damp) + lp * damp
            buf[idx] = v + lp * room
            idx = (idx + 1) % d
            mixed[i] += y * 0.25
    for d in (278, 112):
        buf, idx = [0.0] * d, 0
        for i, v in enumerate(mixed):
            y = buf[idx]
            buf[idx] = v + y * 0.5
            mixed[i] = y - v * 0.5
            idx = (idx + 1) % d
    return [dry * (1 - wet) + w * wet * 3 for dry, w in zip(x, mixed)]


def loop_crossfade(x, loop_seconds):
    """x is longer than the loop; its overhang is blended into the start."""
    n, f = samples(loop_seconds), len(x) - samples(loop_seconds)
    out = x[:n]
    for i in range(f):
        t = i / f
        out[i] = x[i] * math.sqrt(t) + x[n + i] * math.sqrt(1 - t)
    return out


# ---------------------------------------------------------------- building blocks

def click(rng, freq=3000.0, tau=0.012, gain=1.0):
    """A latch or handle click: a tick of noise and a short metal ping."""
    tick = multiply(highpass(noise(0.004, rng), 2000), decay_env(0.004, 0.001))
    ping = partials(0.08, [freq, freq * 1.47, freq * 2.09], [1.0, 0.5, 0.3], [tau, tau * 0.7, tau * 0.5], rng)
    return scale(add(ping, tick, 0, 0.8), gain)


def creak(seconds, rng, rate_from=40.0, rate_to=90.0, body=600.0, rough=0.15):
    """Wood or hinge creak: stick-slip clicks at a wandering rate through a resonant body."""
    wobble = rng.uniform(0, TAU)

    def rate(t):
        hump = math.sin(math.pi * min(t / seconds, 1.0))
        return rate_from + (rate_to - rate_from) * hump + 8 * math.sin(wobble + 7.3 * t)

    ex = impulse_train(rate, seconds, rng, jitter=rough, shimmer=0.5)
    ex = add(ex, scale(noise(seconds, rng), 0.02))
    modes = [(body, 14, 1.0), (body * 1.93, 16, 0.7), (body * 3.1, 18, 0.45), (body * 4.6, 20, 0.25)]
    out = unit(lowpass(resonate(ex, modes), 5000))
    return multiply(out, swell_env(seconds, 0.6))


def thump(rng, f_start=110.0, f_end=60.0, tau=0.09, noise_lp=700.0, length=0.4):
    """A blunt impact: a falling low tone and a puff of dull noise."""
    tone = multiply(sweep(length, f_start, f_end, 0.4), decay_env(length, tau, 0.003))
    puff = multiply(lowpass(noise(length, rng), noise_lp), decay_env(length, tau * 0.4, 0.001))
    return add(tone, puff, 0, 0.8)


def rustle(seconds, rng, centre=2500.0, density=12.0):
    """Cloth or paper: band-passed noise in uneven bursts."""
    grains = smooth_random(seconds, density, rng)
    grains = [g ** 3 for g in grains]
    body = bandpass(noise(seconds, rng), centre, 0.8)
    return multiply(multiply(body, grains), swell_env(seconds, 0.5))


def shards(seconds, rng, count, f_low, f_high, decay_scale=1.0):
    """Broken ceramic: many small pieces, each ringing briefly, thinning out."""
    out = silence(seconds)
    for _ in range(count):
        t = seconds * 0.85 * rng.random() ** 2
        amp = (1 - t / seconds) ** 1.5 * rng.uniform(0.3, 1.0)
        f = rng.uniform(f_low, f_high)
        ping = partials(0.12, [f, f * rng.uniform(1.3, 1.8), f * rng.uniform(2.1, 2.9)], [1.0, 0.6, 0.3],
                        [x * decay_scale for x in (0.04, 0.025, 0.015)], rng)
        add(out, ping, t, amp)
        if rng.random() < 0.4:
            tick = multiply(highpass(noise(0.01, rng), 3000), decay_env(0.01, 0.002))
            add(out, tick, t, amp * 0.6)
    return out[:samples(seconds)]


# ---------------------------------------------------------------- the sounds

def door_open(rng):
    out = click(rng, 2600, 0.01, 0.3)
    add(out, creak(1.15, rng, 35, 95, 520, 0.12), 0.08, 1.0)
    add(out, creak(0.35, rng, 70, 120, 880, 0.2), 0.85, 0.3)
    return reverb(out, 0.18, tail=0.4)


def door_close(rng):
    out = scale(creak(0.35, rng, 80, 140, 640, 0.15), 0.6)
    add(out, thump(rng, 95, 55, 0.11, 500, 0.5), 0.32, 1.2)
    add(out, click(rng, 2300, 0.02, 0.8), 0.34)
    add(out, unit(resonate(multiply(noise(0.3, rng), decay_env(0.3, 0.05)), [(180, 6, 1.0), (420, 8, 0.5)])), 0.32, 0.5)
    return reverb(out, 0.22, tail=0.5)


def door_locked(rng):
    out = silence(0.75)
    for t in (0.0, 0.08, 0.17, 0.27, 0.36, 0.47):
        gain = rng.uniform(0.6, 1.0)
        add(out, click(rng, rng.uniform(1700, 2300), 0.02, 0.7), t, gain)
        knock = multiply(noise(0.12, rng), decay_env(0.12, 0.03))
        add(out, unit(resonate(knock, [(210, 5, 1.0), (470, 7, 0.6), (1200, 9, 0.25)])), t, gain * 0.9)
    return reverb(out, 0.15, tail=0.3)


def footstep_wood(rng):
    out = thump(rng, rng.uniform(120, 150), rng.uniform(70, 85), 0.05, 900, 0.3)
    boards = multiply(noise(0.3, rng), decay_env(0.3, 0.035))
    add(out, unit(resonate(boards, [(rng.uniform(280, 360), 7, 1.0), (rng.uniform(700, 850), 9, 0.4)])), 0, 0.6)
    toe = thump(rng, 160, 100, 0.025, 1200, 0.15)
    add(out, toe, rng.uniform(0.07, 0.1), 0.35)
    if rng.random() < 0.5:
        add(out, creak(0.18, rng, 90, 130, 700, 0.2), 0.06, 0.15)
    return reverb(out, 0.12, tail=0.2)


def footstep_gravel(rng):
    length = 0.4
    out = silence(length)
    for cluster, (start, span, count) in enumerate(((0.0, 0.12, 90), (0.09, 0.16, 70))):
        for _ in range(count):
            t = start + span * rng.random() ** 1.6
            grain = multiply(noise(0.003, rng), decay_env(0.003, 0.0008, 0.0002))
            grain = bandpass(grain, rng.uniform(1800, 6000), 1.5)
            add(out, grain, t, rng.uniform(0.2, 1.0) * (1.0 if cluster == 0 else 0.7))
    crunch = multiply(lowpass(noise(length, rng), 600), decay_env(length, 0.06, 0.004))
    add(out, crunch, 0, 0.5)
    return out[:samples(length)]


def pickup(rng):
    out = rustle(0.25, rng, 2200, 18)
    add(out, click(rng, 1900, 0.012, 0.8), 0.05)
    return out


def pickup_key(rng):
    out = silence(0.7)
    for t in (0.0, 0.05, 0.12, 0.2):
        base = rng.uniform(2600, 3300)
        freqs = [base, base * 1.41, base * 1.93, base * 2.57]
        ring = partials(0.5, freqs, [1.0, 0.7, 0.5, 0.3], [0.18, 0.12, 0.09, 0.06], rng)
        add(out, ring, t, rng.uniform(0.5, 1.0))
    add(out, rustle(0.2, rng, 2500, 20), 0, 0.4)
    return out


def drop(rng):
    out = thump(rng, 140, 80, 0.06, 1200, 0.4)
    add(out, unit(resonate(multiply(noise(0.3, rng), decay_env(0.3, 0.04)), [(320, 6, 1), (760, 8, 0.5)])), 0, 0.6)
    add(out, thump(rng, 170, 110, 0.03, 1500, 0.2), 0.17, 0.35)
    add(out, thump(rng, 190, 120, 0.02, 1800, 0.15), 0.27, 0.12)
    return reverb(out, 0.18, tail=0.3)


def vase_crash(rng):
    out = thump(rng, 130, 70, 0.07, 1500, 0.5)
    burst = multiply(highpass(noise(0.25, rng), 1200), decay_env(0.25, 0.05, 0.001))
    add(out, burst, 0, 0.8)
    add(out, shards(1.4, rng, 70, 1600, 6500), 0.005, 0.9)
    add(out, multiply(bandpass(noise(1.0, rng), 3500, 0.7), decay_env(1.0, 0.25)), 0.02, 0.15)
    return reverb(out, 0.25, tail=0.6)


def plate_crash(rng):
    out = partials(0.8, [1150, 1730, 2610, 3390], [1.0, 0.7, 0.5, 0.35], [0.18, 0.12, 0.08, 0.05], rng)
    out = scale(out, 0.5)
    burst = multiply(highpass(noise(0.15, rng), 2500), decay_env(0.15, 0.03, 0.001))
    add(out, burst, 0, 0.9)
    add(out, shards(1.0, rng, 60, 2500, 9000, 0.7), 0.003, 0.9)
    return reverb(out, 0.22, tail=0.5)


def thud(rng):
    out = thump(rng, 85, 42, 0.16, 350, 0.8)
    add(out, unit(resonate(multiply(noise(0.5, rng), decay_env(0.5, 0.06)), [(140, 5, 1), (330, 7, 0.4)])), 0, 0.5)
    add(out, thump(rng, 100, 60, 0.05, 500, 0.3), 0.16, 0.3)
    return reverb(soft_clip(out, 1.3), 0.22, tail=0.6)


def heartbeat(rng):
    out = silence(0.85)

    def beat(f0, f1, gain):
        tone = multiply(sweep(0.3, f0, f1, 0.5), decay_env(0.3, 0.065, 0.008))
        body = multiply(lowpass(noise(0.3, rng), 150), decay_env(0.3, 0.04, 0.006))
        return scale(soft_clip(add(tone, body, 0, 0.6), 2.0), gain)

    add(out, beat(62, 38, 1.0), 0.0)
    add(out, beat(72, 45, 0.7), 0.27)
    return lowpass(out[:samples(0.85)], 400)


def scare_sting(rng):
    length = 2.2
    out = silence(length)
    for f in (740.0, 784.0, 831.0, 1108.0, 1175.0):
        voice = harmonic_tone(length, f * rng.uniform(0.995, 1.005), 12, 1.0, vibrato=0.012,
                              vib_rate=rng.uniform(5.5, 7.5))
        add(out, multiply(voice, decay_env(length, 0.7, 0.015)), 0, 0.16)
    out = lowpass(out, 6000)
    add(out, thump(rng, 70, 35, 0.25, 300, 1.2), 0, 1.4)
    add(out, multiply(highpass(noise(0.6, rng), 3000), decay_env(0.6, 0.12, 0.005)), 0, 0.25)
    return reverb(soft_clip(out, 1.2), 0.35, room=0.84, tail=1.0)


def ambience_house(rng):
    loop, extra = 6.0, 0.6
    length = loop + extra
    out = silence(length)
    # Mains hum: whole cycles over the loop, so it wraps by itself.
    for f, g in ((50.0, 1.0), (100.0, 0.45), (150.0, 0.2), (200.0, 0.08)):
        add(out, sine(length, f), 0, g * 0.12)
    room = multiply(lowpass(noise(length, rng), 260), smooth_random(length, 0.7, rng, 0.5))
    add(out, room, 0, 0.9)
    wind = multiply(bandpass(noise(length, rng), 520, 3.0), smooth_random(length, 0.5, rng, 0.1))
    add(out, wind, 0, 0.35)
    for t, body in ((1.6, 430), (4.1, 560)):
        far = lowpass(creak(0.7, rng, 30, 70, body, 0.2), 1800)
        add(out, far, t, 0.2)
    out = reverb(out, 0.3, tail=0.0)
    return loop_crossfade(out, loop)


def music_drone(rng):
    loop, extra = 8.0, 0.8
    length = loop + extra
    out = silence(length)
    # Every tone and swell repeats a whole number of times in 8 s.
    voices = ((73.375, 0.5, 0.125), (73.625, 0.5, 0.25), (110.0, 0.3, 0.375), (155.625, 0.18, 0.5),
              (220.125, 0.08, 0.625))
    for f, g, lfo in voices:
        tone = harmonic_tone(length, f, 8, 1.6)
        swell = [0.6 + 0.4 * math.sin(TAU * lfo * i / RATE + f) for i in range(samples(length))]
        add(out, multiply(tone, swell), 0, g)
    out = lowpass(out, 900)
    breath = multiply(bandpass(noise(length, rng), 380, 2.0), smooth_random(length, 0.4, rng, 0.2))
    add(out, breath, 0, 0.5)
    return loop_crossfade(out, loop)


def day_title(rng):
    f = 98.0
    ratios = (0.5, 1.0, 1.183, 1.506, 2.0, 2.514, 2.662, 3.011, 4.166, 5.433)
    amps = (0.7, 1.0, 0.55, 0.45, 0.5, 0.3, 0.25, 0.2, 0.12, 0.08)
    taus = (1.5, 1.2, 0.9, 0.75, 0.65, 0.5, 0.45, 0.35, 0.28, 0.2)
    bell = partials(5.0, [f * r for r in ratios], amps, taus, rng, attack=0.004)
    beat = partials(5.0, [f * r * 1.003 for r in ratios[:5]], [a * 0.5 for a in amps[:5]], taus[:5], rng,
                    attack=0.004)
    out = fade(add(bell, beat), 0.0, 0.8)
    add(out, multiply(lowpass(noise(0.05, rng), 1500), decay_env(0.05, 0.01)), 0, 0.5)
    return reverb(out, 0.3, room=0.82, tail=1.0)


def get_up(rng):
    out = rustle(1.4, rng, 1800, 9)
    out = scale(out, 0.6)
    for t, (f0, f1) in ((0.1, (820, 1040)), (0.45, (960, 760)), (0.8, (880, 1120))):
        squeak = multiply(sweep(0.16, f0, f1), swell_env(0.16, 0.8))
        squeak = add(squeak, scale(multiply(sweep(0.16, f0 * 2.01, f1 * 2.01), swell_env(0.16, 0.8)), 0.3))
        add(out, bandpass(squeak, (f0 + f1) / 2, 2.0), t, 0.25)
    add(out, creak(0.5, rng, 45, 85, 380, 0.2), 0.25, 0.5)
    add(out, thump(rng, 90, 60, 0.06, 400, 0.3), 1.15, 0.5)
    return reverb(out, 0.15, tail=0.3)


def vettra_step(rng):
    out = thump(rng, rng.uniform(85, 100), 52, 0.08, 600, 0.45)
    boards = multiply(noise(0.4, rng), decay_env(0.4, 0.05))
    add(out, unit(resonate(boards, [(rng.uniform(230, 280), 6, 1.0), (rng.uniform(560, 640), 8, 0.4)])), 0, 0.6)
    scrape = multiply(bandpass(noise(0.3, rng), 1100, 1.2), swell_env(0.3, 1.2))
    add(out, scrape, 0.12, 0.18)
    if rng.random() < 0.6:
        add(out, creak(0.3, rng, 50, 90, 480, 0.2), 0.08, 0.3)
    return reverb(out, 0.2, tail=0.4)


def vettra_laugh(rng):
    # "heh-heh-heh-hah": aspirated syllables, each voiced by a rough, falling pulse train
    # through an old voice's formants.
    syllables = ((0.00, 0.13, 245, (560, 1850, 2600)),
                 (0.20, 0.13, 236, (560, 1850, 2600)),
                 (0.39, 0.13, 228, (570, 1800, 2550)),
                 (0.58, 0.14, 218, (620, 1600, 2500)),
                 (0.80, 0.55, 205, (720, 1150, 2450)))
    out = silence(1.6)
    for start, dur, f0, formants in syllables:
        def pitch(t, f0=f0, dur=dur):
            fall = 1 - 0.25 * (t / dur) ** 1.5
            return f0 * fall * (1 + 0.03 * math.sin(TAU * 6.5 * t))

        voiced = impulse_train(pitch, dur, rng, jitter=0.08, shimmer=0.35)
        voiced = add(voiced, scale(noise(dur, rng), 0.15))  # breathiness
        f1, f2, f3 = formants
        voice = resonate(voiced, [(f1, 8, 1.0), (f2, 12, 0.6), (f3, 14, 0.3), (3400, 14, 0.12)])
        voice = multiply(unit(lowpass(voice, 3800)), decay_env(dur, dur * 0.45, 0.02))
        aspiration = resonate(lowpass(noise(0.05, rng), 4000), [(f1, 4, 0.5), (f2, 6, 0.8), (f3, 8, 0.5)])
        aspiration = multiply(unit(aspiration), swell_env(0.05, 1.0))
        add(out, aspiration, start, 0.35)
        add(out, voice, start + 0.035, 1.0)
    # A second, slightly lower voice under the first makes it uncanny.
    doubled = resample(out, 0.94)
    add(out, doubled, 0.012, 0.35)
    return reverb(out, 0.3, room=0.8, tail=0.8)


def resample(x, factor):
    """Plays x slower (factor < 1) or faster by linear interpolation."""
    n = int(len(x) / factor)
    out = []
    for i in range(n):
        p = i * factor
        k = int(p)
        f = p - k
        a = x[k] if k < len(x) else 0.0
        b = x[k + 1] if k + 1 < len(x) else 0.0
        out.append(a * (1 - f) + b * f)
    return out


def caught_hit(rng):
    out = multiply(bandpass(noise(0.15, rng), 900, 0.8), [(i / samples(0.15)) ** 3 for i in range(samples(0.15))])
    out = scale(out, 0.3)  # the swing
    hit_at = 0.15
    add(out, multiply(highpass(noise(0.01, rng), 1500), decay_env(0.01, 0.002, 0.0005)), hit_at, 1.0)
    add(out, soft_clip(thump(rng, 110, 48, 0.12, 800, 0.5), 2.5), hit_at, 1.2)
    ring = multiply(sine(0.9, 2900), decay_env(0.9, 0.35, 0.05))
    add(out, ring, hit_at + 0.05, 0.05)
    return reverb(out, 0.2, tail=0.5)


def vettra_voice(rng):
    # An old woman muttering to herself after a search: a run of low, rough
    # syllables rising and falling like a sing-song, a breath between phrases.
    vowels = ((720, 1150, 2450), (560, 1850, 2600), (450, 900, 2400), (620, 1600, 2500), (380, 2000, 2650))
    out = silence(0.1)
    t = 0.05
    base = rng.uniform(185, 215)
    for phrase in range(rng.randint(1, 2)):
        count = rng.randint(3, 5)
        for k in range(count):
            dur = rng.uniform(0.12, 0.26) if k < count - 1 else rng.uniform(0.35, 0.6)
            f0 = base * (1 + 0.12 * math.sin(1.7 * k + phrase)) * rng.uniform(0.94, 1.06)
            f1, f2, f3 = rng.choice(vowels)

            def pitch(tt, f0=f0, dur=dur, last=(k == count - 1)):
                fall = 1 - (0.3 if last else 0.1) * (tt / dur)
                return f0 * fall * (1 + 0.04 * math.sin(TAU * 5.5 * tt))

            voiced = impulse_train(pitch, dur, rng, jitter=0.1, shimmer=0.4)
            voiced = add(voiced, scale(noise(dur, rng), 0.2))
            voice = resonate(voiced, [(f1, 7, 1.0), (f2, 11, 0.55), (f3, 13, 0.25)])
            voice = multiply(unit(lowpass(voice, 3400)), swell_env(dur, 0.8))
            add(out, voice, t, 0.9)
            t += dur + rng.uniform(0.02, 0.07)
        breath = multiply(bandpass(noise(0.35, rng), 1400, 0.7), swell_env(0.35, 1.0))
        add(out, breath, t + 0.05, 0.12)
        t += rng.uniform(0.45, 0.7)
    doubled = resample(out, 0.95)
    add(out, doubled, 0.015, 0.3)
    return reverb(out, 0.3, room=0.8, tail=0.8)


def cam_beep(rng):
    # The house camera's alarm: a short, thin electronic beep.
    tone = add(sine(0.14, 2350), scale(sine(0.14, 4700), 0.25))
    tone = multiply(tone, [min(1.0, i / samples(0.005), (samples(0.14) - i) / samples(0.02))
                           for i in range(samples(0.14))])
    return reverb(tone, 0.12, tail=0.25)


def floor_creak(rng):
    # A loose floorboard giving under a foot.
    out = creak(rng.uniform(0.45, 0.6), rng, rng.uniform(35, 45), rng.uniform(80, 100), rng.uniform(420, 520), 0.2)
    add(out, thump(rng, 95, 60, 0.05, 500, 0.25), 0.0, 0.25)
    return reverb(out, 0.15, tail=0.3)


def metal_clang(rng):
    # A candlestick or a tin can hitting the boards: a bright ring that rattles once.
    out = partials(1.2, [880, 1340, 2210, 3150, 4270], [1.0, 0.8, 0.55, 0.4, 0.25],
                   [0.35, 0.25, 0.16, 0.1, 0.07], rng)
    add(out, multiply(highpass(noise(0.05, rng), 2000), decay_env(0.05, 0.01, 0.001)), 0, 0.7)
    add(out, scale(partials(0.6, [920, 1400, 2300], [1.0, 0.6, 0.4], [0.18, 0.12, 0.08], rng), 0.45), 0.21)
    add(out, thump(rng, 150, 90, 0.03, 900, 0.2), 0, 0.4)
    return reverb(out, 0.25, tail=0.7)


def frame_fall(rng):
    # A painting coming off the wall: the frame slaps the floor flat, its corner
    # knocks, the glass in it cracks.
    out = thump(rng, 120, 65, 0.05, 900, 0.4)
    slap = multiply(lowpass(noise(0.12, rng), 2500), decay_env(0.12, 0.02, 0.001))
    add(out, slap, 0.01, 0.9)
    add(out, thump(rng, 180, 110, 0.02, 1400, 0.15), rng.uniform(0.06, 0.1), 0.4)
    add(out, shards(0.6, rng, 18, 2800, 7500, 0.6), 0.015, 0.35)
    return reverb(out, 0.22, tail=0.5)


def wood_clatter(rng):
    # Wooden furniture toppling: the first hard knock, then the legs and edges
    # settling in quick smaller knocks.
    out = thump(rng, 105, 55, 0.08, 700, 0.5)
    add(out, unit(resonate(multiply(noise(0.4, rng), decay_env(0.4, 0.05)), [(230, 6, 1), (540, 8, 0.5)])), 0, 0.55)
    t = 0.12
    for k in range(rng.randint(3, 5)):
        add(out, thump(rng, rng.uniform(150, 220), rng.uniform(90, 130), 0.025, 1300, 0.15), t, 0.45 / (k + 1))
        t += rng.uniform(0.06, 0.14)
    return reverb(out, 0.2, tail=0.5)


def lamp_crash(rng):
    # A standard lamp going over: the metal stand clangs, the bulb pops, the shade thumps.
    out = scale(metal_clang(rng), 0.55)
    add(out, multiply(highpass(noise(0.08, rng), 3000), decay_env(0.08, 0.015, 0.001)), 0.05, 0.8)
    add(out, shards(0.5, rng, 25, 3000, 8000, 0.5), 0.055, 0.5)
    add(out, thump(rng, 90, 55, 0.06, 500, 0.3), 0.09, 0.5)
    return out


# ---------------------------------------------------------------- catalogue

# name: (builder, peak level)
SOUNDS = {
    "door_open": (door_open, 0.8),
    "door_close": (door_close, 0.9),
    "door_locked": (door_locked, 0.85),
    "footstep_wood1": (footstep_wood, 0.7),
    "footstep_wood2": (footstep_wood, 0.7),
    "footstep_wood3": (footstep_wood, 0.7),
    "footstep_gravel1": (footstep_gravel, 0.6),
    "footstep_gravel2": (footstep_gravel, 0.6),
    "footstep_gravel3": (footstep_gravel, 0.6),
    "pickup": (pickup, 0.6),
    "pickup_key": (pickup_key, 0.6),
    "drop": (drop, 0.8),
    "vase_crash": (vase_crash, 0.9),
    "plate_crash": (plate_crash, 0.9),
    "thud": (thud, 0.9),
    "heartbeat": (heartbeat, 0.9),
    "scare_sting": (scare_sting, 0.9),
    "ambience_house": (ambience_house, 0.45),
    "music_drone": (music_drone, 0.6),
    "day_title": (day_title, 0.85),
    "get_up": (get_up, 0.7),
    "vettra_step1": (vettra_step, 0.85),
    "vettra_step2": (vettra_step, 0.85),
    "vettra_laugh": (vettra_laugh, 0.85),
    "caught_hit": (caught_hit, 0.95),
    "vettra_voice1": (vettra_voice, 0.8),
    "vettra_voice2": (vettra_voice, 0.8),
    "vettra_voice3": (vettra_voice, 0.8),
    "cam_beep": (cam_beep, 0.6),
    "floor_creak": (floor_creak, 0.75),
    "metal_clang": (metal_clang, 0.85),
    "frame_fall1": (frame_fall, 0.85),
    "frame_fall2": (frame_fall, 0.85),
    "wood_clatter": (wood_clatter, 0.85),
    "lamp_crash": (lamp_crash, 0.9),
}

LOOPS = {"ambience_house", "music_drone"}


def render(name):
    builder, peak = SOUNDS[name]
    x = builder(rng_for(name))
    x = normalise(x, peak)
    return x if name in LOOPS else fade(x)


def write_wav(path, x):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in x)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "..", "..", "assets", "sounds")
    only = []
    args = list(argv)
    if "--only" in args:
        i = args.index("--only")
        only, args = args[i + 1:], args[:i]
    if args:
        out_dir = args[0]
    unknown = [n for n in only if n not in SOUNDS]
    if unknown:
        print("unknown sound: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(out_dir, exist_ok=True)
    total = 0
    for name in only or SOUNDS:
        x = render(name)
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, x)
        total += os.path.getsize(path)
        print(f"{name}.wav  {len(x) / RATE:.2f} s")
    print(f"{total / 1e6:.2f} MB in {os.path.normpath(out_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
