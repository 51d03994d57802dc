"""Ambience beds, looped without a seam: noise and tones made here, shaped
with sox (filters, rooms), and their overhang folded into the loop's start."""
import os

import numpy as np

from common import (RATE, decay, fade, glide, loop_fold, mix, n_of, noise, rng, shape, swell, t_of, tone, unit,
                    wander, write_float_wav)


def wind(seconds, r, centre, q, gust_rate, floor):
    body = shape(noise(seconds, r), "bandpass", centre, q, "lowpass", centre * 2)
    return unit(body) * wander(seconds, gust_rate, r, floor)


def creak(r, seconds=0.8, body=500):
    """A board or beam giving a little: stick-slip clicks through a wooden body."""
    n = n_of(seconds)
    x = np.zeros(n)
    rate = np.linspace(30 + 20 * r.random(), 70 + 40 * r.random(), n)
    phase = np.cumsum(rate / RATE)
    ticks = np.nonzero(np.diff(np.floor(phase)) > 0)[0]
    x[ticks] = r.uniform(0.5, 1.0, len(ticks))
    x = shape(x, "bandpass", body, "4q", "bandpass", body * 2.3, "3q")
    return unit(x) * swell(seconds, 0.5)


def house(seconds=40.0):
    r = rng("ambience_house")
    total = seconds + 3
    x = 0.5 * unit(shape(noise(total, r), "lowpass", "160", "lowpass", "300")) * wander(total, 0.2, r, 0.6)
    x += 0.08 * tone(total, 50) * wander(total, 0.1, r, 0.3)  # the fridge, somewhere
    for at in (3.1, 11.7, 19.4, 27.9, 35.2):
        x = mix(x, creak(r, 0.6 + r.random() * 0.7, 350 + 300 * r.random()), at, 0.25 + 0.2 * r.random())
    for k in range(int(total)):  # a slow clock in another room
        x = mix(x, unit(shape(noise(0.03, r) * decay(0.03, 0.006), "bandpass", "2500", "3q")), k + 0.4, 0.04)
    x = shape(x, "reverb", "40", "50", "60")
    return loop_fold(x, seconds)


def yard(seconds=40.0):
    r = rng("ambience_yard")
    total = seconds + 3
    x = 0.8 * wind(total, r, 420, "0.6q", 0.25, 0.2) + 0.4 * wind(total, r, 1600, "1q", 0.5, 0.0)
    for at in np.sort(r.uniform(0, seconds, 6)):  # leaves skittering over the gravel
        g = shape(noise(1.2, r) * swell(1.2, 2), "highpass", "2500", "lowpass", "7000")
        x = mix(x, unit(g), at, 0.12)
    return loop_fold(x, seconds)


def loft(seconds=30.0):
    r = rng("ambience_loft")
    total = seconds + 3
    x = np.zeros(n_of(total))
    # wind whistling through the roof boards: narrow, wandering resonances
    for centre in (520, 780, 1150):
        w = noise(total, r) * wander(total, 0.3, r, 0.05)
        x += unit(shape(w, "bandpass", centre, "18q")) * 0.45
    x += 0.6 * wind(total, r, 300, "0.7q", 0.2, 0.3)
    for at in (4.0, 13.5, 22.2):  # the roof shifting
        x = mix(x, creak(r, 1.2, 260), at, 0.4)
    for at in np.sort(r.uniform(0, seconds, 5)):  # a loose tile
        x = mix(x, unit(shape(noise(0.05, r) * decay(0.05, 0.01), "bandpass", "1800", "2q")), at, 0.2)
    x = shape(x, "reverb", "55", "40", "80")
    return loop_fold(x, seconds)


def owl(r):
    out = np.zeros(0)
    for i, (f, d) in enumerate(((420, 0.35), (390, 0.2), (400, 0.55))):
        h = tone(d, f) * swell(d, 0.7) + 0.2 * tone(d, f * 2) * swell(d, 1)
        out = mix(out, h, i * 0.42 + (0.25 if i == 2 else 0), 1)
    return out


def night(seconds=48.0):
    r = rng("night_outside")
    total = seconds + 4
    x = 0.6 * wind(total, r, 260, "0.6q", 0.12, 0.25)
    x = mix(x, shape(owl(r), "lowpass", "1200"), 9.0, 0.25)
    x = mix(x, shape(owl(r), "lowpass", "900"), 31.0, 0.18)
    # a dog far away
    for at in (20.0, 20.6, 21.5):
        bark = glide(0.18, 700, 420) * decay(0.18, 0.06) + 0.4 * noise(0.18, r) * decay(0.18, 0.03)
        x = mix(x, shape(bark, "bandpass", "800", "1q", "lowpass", "1100"), at, 0.08)
    # branches knocking
    for at in (5.5, 5.9, 40.3):
        x = mix(x, unit(shape(noise(0.08, r) * decay(0.08, 0.02), "bandpass", "600", "3q")), at, 0.15)
    x = shape(x, "reverb", "70", "50", "100", "100", "40")
    return loop_fold(x, seconds)


def crickets(seconds=20.0):
    r = rng("crickets")
    total = seconds + 2
    x = np.zeros(n_of(total))
    for k in range(7):  # a few insects, each with its own pitch and rhythm
        f = 4200 + 900 * r.random()
        period = 0.45 + 0.5 * r.random()
        t = t_of(total)
        chirp = (np.sin(2 * np.pi * t / period * 1.0 + r.random() * 6) > 0.55).astype(float)
        pulses = (np.sin(2 * np.pi * 55 * t) > 0).astype(float)
        env = shape(chirp * pulses, "lowpass", "300")
        x += tone(total, f) * env * (0.3 + 0.7 * r.random()) * wander(total, 0.1, r, 0.4)
    x = shape(x, "highpass", "2500", "reverb", "30")
    return loop_fold(x, seconds)


def forest(seconds=30.0):
    r = rng("forest")
    total = seconds + 3
    x = 0.7 * wind(total, r, 900, "0.5q", 0.3, 0.2) + 0.4 * wind(total, r, 300, "0.7q", 0.15, 0.3)
    for at in np.sort(r.uniform(0, seconds, 8)):  # twigs, something moving out there
        snap = shape(noise(0.04, r) * decay(0.04, 0.008), "bandpass", "1500", "2q")
        x = mix(x, unit(snap), at, 0.2 + 0.2 * r.random())
    for at in (7.0, 21.0):
        x = mix(x, creak(r, 1.8, 200), at, 0.35)  # a trunk leaning in the wind
    x = shape(x, "reverb", "60", "50", "90")
    return loop_fold(x, seconds)


def generator_run(seconds=6.0):
    r = rng("generator_run")
    total = seconds + 1
    t = t_of(total)
    x = np.sign(np.sin(2 * np.pi * 29.5 * t)) * 0.5 + 0.4 * np.sin(2 * np.pi * 59 * t)
    x = x * (1 + 0.3 * np.sin(2 * np.pi * 7.37 * t)) + 0.2 * noise(total, r)
    x = shape(x, "lowpass", "900", "overdrive", "6")
    return loop_fold(x, seconds, 0.5)


def well_crank(seconds=2.4):
    r = rng("well_crank")
    x = np.zeros(n_of(seconds + 0.5))
    for k in range(3):
        x = mix(x, creak(r, 0.7, 420 + 60 * k), k * 0.8, 0.8)
        x = mix(x, unit(shape(noise(0.02, r) * decay(0.02, 0.004), "bandpass", "3000", "4q")), k * 0.8 + 0.6, 0.3)
    return loop_fold(x, seconds, 0.3)


def fall_wind(seconds=4.0):
    r = rng("fall_wind")
    total = seconds + 1
    x = wind(total, r, 700, "0.4q", 2.0, 0.5)
    return loop_fold(x, seconds, 0.8)


BEDS = {
    "ambience_house": (house, "ambience"),
    "ambience_yard": (yard, "ambience"),
    "ambience_loft": (loft, "ambience"),
    "night_outside": (night, "night"),
    "crickets": (crickets, "night"),
    "forest": (forest, "night"),
    "generator_run": (generator_run, "machine"),
    "well_crank": (well_crank, "effect"),
    "fall_wind": (fall_wind, "night"),
}


def build(work):
    made = {}
    for name, (make, group) in BEDS.items():
        write_float_wav(os.path.join(work, name + ".wav"), make())
        made[name] = group
    return made
