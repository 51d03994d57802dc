"""Effects for the player's sounds, the weapons, the hiding places, the fixtures
and the scares: struck, scraped and broken things made from noise and damped
tones, shaped with sox."""
import os

import numpy as np

from common import RATE, decay, fade, glide, mix, n_of, noise, rng, shape, swell, t_of, tone, unit, write_float_wav


def thump(r, f0=110, f1=50, tau=0.1, length=0.5, lp=700):
    body = glide(length, f0, f1, 0.5) * decay(length, tau)
    puff = shape(noise(length, r) * decay(length, tau * 0.4), "lowpass", lp)
    return unit(body) * 0.8 + unit(puff) * 0.5


def click(r, f=3000, tau=0.01, length=0.08):
    x = noise(length, r) * decay(length, tau * 0.5)
    ping = tone(length, f) * decay(length, tau)
    return unit(shape(x, "highpass", "1500")) * 0.6 + ping * 0.5


def metal(r, freqs, length=1.0, tau=0.3):
    x = np.zeros(n_of(length))
    for i, f in enumerate(freqs):
        x += tone(length, f * (1 + 0.003 * r.standard_normal())) * decay(length, tau / (1 + 0.4 * i)) / (1 + i * 0.5)
    return unit(x)


def rustle(r, length, centre=2500):
    x = noise(length, r) * (0.3 + 0.7 * (r.random(n_of(length)) > 0.97).astype(float).cumsum() % 2)
    return unit(shape(x, "bandpass", centre, "0.8q", "lowpass", "6000")) * swell(length, 0.7)


def wood_creak(r, length=0.7, body=500, rate0=40, rate1=90):
    n = n_of(length)
    x = np.zeros(n)
    rate = np.linspace(rate0, rate1, n) * (1 + 0.2 * np.sin(np.linspace(0, 9, n)))
    ticks = np.nonzero(np.diff(np.floor(np.cumsum(rate / RATE))) > 0)[0]
    x[ticks] = r.uniform(0.5, 1, len(ticks))
    return unit(shape(x, "bandpass", body, "5q", "bandpass", body * 2.1, "3q")) * swell(length, 0.4)


def room(x, wet="30"):
    return shape(np.concatenate([x, np.zeros(n_of(0.4))]), "reverb", wet, "50", "40")


# ---------------------------------------------------------------- recipes

def caught_sting(r):
    """The catch: a shriek of strings sliding down over a blow and a low boom."""
    x = np.zeros(n_of(2.6))
    for f in (880, 932, 1245, 1318):
        s = glide(2.2, f, f * 0.7, 2) * swell(2.2, 0.3) * decay(2.2, 1.2, 0.02)
        x = mix(x, s * (1 + 0.5 * np.sin(2 * np.pi * 13 * t_of(2.2))), 0, 0.25)
    x = shape(x, "overdrive", "10")
    x = mix(x, thump(r, 90, 35, 0.4, 2.0, 300), 0, 1.0)
    x = mix(x, unit(shape(noise(0.3, r) * decay(0.3, 0.05), "lowpass", "2000")), 0, 0.6)
    return room(x, "50")


def caught_bed(r):
    """Found under the bed: the bed heaved aside, and the sting."""
    x = wood_creak(r, 0.5, 300, 60, 140) * 0.8
    return mix(x, caught_sting(r), 0.25, 1.0)


def mannequin_sting(r):
    x = np.zeros(n_of(2.0))
    for f in (1661, 1760, 2349):
        x = mix(x, tone(1.6, f) * decay(1.6, 0.6, 0.005), 0, 0.3)
    x = mix(x, shape(noise(1.5, r) * decay(1.5, 0.5), "bandpass", "3000", "2q"), 0, 0.4)
    x = mix(x, thump(r, 70, 40, 0.3, 1.2, 300), 0, 0.7)
    return room(shape(x, "overdrive", "6"), "60")


def exit_door_open(r):
    x = wood_creak(r, 1.6, 320, 25, 60)
    x = mix(x, metal(r, [310, 730, 1240], 1.0, 0.25), 0.0, 0.4)
    x = mix(x, thump(r, 80, 45, 0.12, 0.6), 1.4, 0.8)
    return room(x, "40")


def player_hit(r):
    x = thump(r, 140, 45, 0.08, 0.6, 1200)
    x = mix(x, unit(shape(noise(0.15, r) * decay(0.15, 0.03), "bandpass", "900", "1q")), 0, 0.7)
    # a gasp
    gasp = shape(noise(0.35, r) * swell(0.35, 0.6), "bandpass", "1200", "2q", "bandpass", "2600", "2q")
    return room(mix(x, unit(gasp), 0.08, 0.5), "20")


def crouch_down(r):
    x = rustle(r, 0.45, 1800) * 0.7
    return mix(x, thump(r, 80, 50, 0.05, 0.3, 400), 0.3, 0.5)


def stand_up(r):
    x = rustle(r, 0.5, 2200) * 0.7
    return mix(x, wood_creak(r, 0.35, 650), 0.15, 0.4)


def bed_under(r):
    x = rustle(r, 0.9, 1400) * 0.6
    x = mix(x, wood_creak(r, 0.6, 380, 50, 120), 0.1, 0.6)
    return mix(x, thump(r, 70, 45, 0.06, 0.3, 300), 0.75, 0.5)


def bed_out(r):
    x = wood_creak(r, 0.6, 420, 70, 40) * 0.6
    return mix(x, rustle(r, 0.8, 1600), 0.2, 0.6)


def crossbow_shoot(r):
    twang = metal(r, [180, 365, 540], 0.6, 0.12)
    x = twang * 0.8 + unit(shape(noise(0.6, r) * decay(0.6, 0.03), "highpass", "2000")) * 0.6
    return mix(x, unit(shape(noise(0.4, r) * swell(0.4), "bandpass", "3500", "1q")), 0.05, 0.3)


def crossbow_load(r):
    x = np.zeros(n_of(0.9))
    x = mix(x, wood_creak(r, 0.5, 900, 80, 200), 0, 0.6)
    return mix(x, click(r, 2600, 0.02, 0.15), 0.55, 0.9)


def coffin_in(r):
    x = wood_creak(r, 0.9, 260, 30, 70)
    x = mix(x, thump(r, 90, 40, 0.18, 0.8, 300), 0.8, 1.0)
    return room(x, "55")


def coffin_out(r):
    x = thump(r, 60, 40, 0.08, 0.3, 300) * 0.5
    return room(mix(x, wood_creak(r, 1.2, 240, 70, 25), 0.1, 0.9), "55")


def land_hard(r):
    x = thump(r, 120, 35, 0.2, 0.9, 600)
    x = mix(x, unit(shape(noise(0.3, r) * decay(0.3, 0.04), "bandpass", "1500", "0.8q")), 0, 0.6)
    return mix(x, wood_creak(r, 0.4, 300), 0.05, 0.4)


def land_soft(r):
    return thump(r, 90, 50, 0.08, 0.45, 400) * 0.8 + 0.3 * rustle(r, 0.45, 1200)


def floor_collapse(r):
    x = np.zeros(n_of(2.2))
    x = mix(x, wood_creak(r, 0.5, 400, 120, 300), 0, 0.7)
    for k in range(9):
        x = mix(x, unit(shape(noise(0.1, r) * decay(0.1, 0.02), "bandpass", 800 + 1500 * r.random(), "3q")),
                0.35 + 0.12 * k * r.random() * 3, 0.5)
    x = mix(x, thump(r, 100, 35, 0.35, 1.4, 500), 0.9, 1.0)
    return room(x, "50")


def painting_piece(r):
    x = click(r, 1900, 0.03, 0.25)
    return mix(x, thump(r, 200, 120, 0.03, 0.2, 1200), 0.02, 0.5)


def shotgun_shot(r):
    x = unit(shape(noise(0.9, r) * decay(0.9, 0.09, 0.0005), "lowpass", "5000")) * 0.8
    x = mix(x, thump(r, 90, 40, 0.25, 1.2, 400), 0, 1.0)
    x = shape(np.concatenate([x, np.zeros(n_of(1.2))]), "overdrive", "8", "reverb", "60", "40", "100", "100", "30")
    return x


def shotgun_load(r):
    x = np.zeros(n_of(0.9))
    x = mix(x, click(r, 2200, 0.02, 0.12), 0.0, 0.7)
    x = mix(x, metal(r, [1450, 2900], 0.2, 0.05), 0.25, 0.4)
    return mix(x, click(r, 1700, 0.03, 0.2), 0.55, 1.0)


def shotgun_empty(r):
    return click(r, 2900, 0.008, 0.12) * 0.9


def shotgun_pickup_loaded(r):
    x = rustle(r, 0.35, 2000) * 0.4
    return mix(x, click(r, 2000, 0.02, 0.2), 0.2, 0.8)


def car_in(r):
    x = np.zeros(n_of(1.6))
    x = mix(x, click(r, 1200, 0.03, 0.2), 0, 0.6)
    x = mix(x, rustle(r, 0.6, 1200), 0.2, 0.4)
    return mix(x, thump(r, 110, 55, 0.12, 0.7, 500) + 0.2 * metal(r, [410, 980], 0.7, 0.15), 0.85, 1.0)


def car_out(r):
    x = np.zeros(n_of(1.4))
    x = mix(x, click(r, 1200, 0.03, 0.2), 0, 0.7)
    x = mix(x, metal(r, [300, 720], 0.5, 0.2) * 0.4 + wood_creak(r, 0.5, 700) * 0.3, 0.1, 0.6)
    return mix(x, thump(r, 110, 55, 0.12, 0.7, 500), 0.8, 0.9)


def button_click(r):
    return click(r, 1500, 0.012, 0.09) * 0.8 + 0.3 * thump(r, 220, 160, 0.01, 0.09, 900)


def generator_start(r):
    x = np.zeros(n_of(2.2))
    for k in range(3):  # the pull cord, twice, then it catches
        x = mix(x, unit(shape(noise(0.35, r) * swell(0.35), "bandpass", "600", "1q")), k * 0.55, 0.5)
        t = t_of(0.4)
        cough = np.sign(np.sin(2 * np.pi * (18 + 8 * k) * t)) * decay(0.4, 0.15)
        x = mix(x, shape(cough, "lowpass", "600"), k * 0.55 + 0.3, 0.6)
    t = t_of(0.7)
    run = np.sign(np.sin(2 * np.pi * 29.5 * t)) * swell(0.7, 0.3)
    return mix(x, shape(run, "lowpass", "900", "overdrive", "6"), 1.5, 0.7)


def record_scare(r):
    """The gramophone: scratching, then a warped old tune slowing down to a groan."""
    x = unit(shape(noise(3.5, r), "highpass", "1500", "lowpass", "4500")) * 0.15
    crackle = (r.random(n_of(3.5)) > 0.9993).astype(float)
    x += unit(shape(crackle, "highpass", "1000")) * 0.5
    melody = np.zeros(0)
    for i, f in enumerate((659, 622, 587, 523, 494, 440)):
        melody = mix(melody, tone(0.45, f) * decay(0.45, 0.3, 0.01) + 0.3 * tone(0.45, f * 2) * decay(0.45, 0.2), i * 0.4)
    t = t_of(len(melody) / RATE)
    warp = np.interp(np.cumsum(np.linspace(1.0, 0.45, len(melody))), np.arange(len(melody)), melody)
    x = mix(x, shape(warp, "lowpass", "2500", "highpass", "300"), 0.4, 0.7)
    return shape(x, "reverb", "30")


def sword_swing(r):
    return unit(shape(noise(0.45, r) * swell(0.45, 2), "bandpass", "1800", "1q")) * 0.9


def sword_hit(r):
    x = metal(r, [820, 1970, 3300, 4700], 1.2, 0.35)
    return mix(x, unit(shape(noise(0.1, r) * decay(0.1, 0.02), "highpass", "2000")), 0, 0.7)


def cable_cut(r):
    x = click(r, 3400, 0.006, 0.1)
    return mix(x, metal(r, [2100, 4300], 0.4, 0.08), 0.01, 0.5)


def plank_remove(r):
    x = wood_creak(r, 0.8, 600, 60, 220)
    return mix(x, thump(r, 130, 70, 0.06, 0.4, 700), 0.75, 0.7)


def safe_open(r):
    x = np.zeros(n_of(1.4))
    for k in range(3):
        x = mix(x, click(r, 2400 - 300 * k, 0.01, 0.08), k * 0.18, 0.5)
    return mix(x, metal(r, [180, 470, 910], 1.0, 0.3) * wood_creak(r, 1.0, 300) * 3, 0.6, 0.6)


def trap_snap(r):
    x = metal(r, [640, 1520, 2700], 0.8, 0.15)
    x = mix(x, unit(shape(noise(0.08, r) * decay(0.08, 0.01), "highpass", "1200")), 0, 0.9)
    return mix(x, thump(r, 150, 60, 0.05, 0.3, 900), 0, 0.6)


def trap_open(r):
    x = wood_creak(r, 0.7, 1300, 60, 30) * 0.4
    return mix(x, metal(r, [700, 1640], 0.5, 0.1), 0.6, 0.6)


def guillotine_drop(r):
    x = unit(shape(noise(0.6, r) * swell(0.6, 2) , "bandpass", "2600", "1.5q")) * 0.5
    x = mix(x, metal(r, [410, 1180, 2230], 1.4, 0.4), 0.55, 1.0)
    x = mix(x, thump(r, 100, 45, 0.2, 0.8, 500), 0.55, 0.9)
    return room(x, "40")


def bell_ring(r):
    x = np.zeros(n_of(3.0))
    for k in range(3):
        x = mix(x, metal(r, [523, 1240, 1660, 2710], 2.2, 0.9), k * 0.5, 0.8)
    return shape(x, "reverb", "60")


def cam_hit(r):
    x = unit(shape(noise(0.5, r) * decay(0.5, 0.05), "highpass", "2500")) * 0.6
    x = mix(x, metal(r, [1800, 3100], 0.5, 0.06), 0, 0.5)
    buzz = np.sign(np.sin(2 * np.pi * 100 * t_of(0.4))) * decay(0.4, 0.15)
    return mix(x, shape(buzz, "lowpass", "3000"), 0.1, 0.3)


def battery_place(r):
    return mix(thump(r, 160, 90, 0.05, 0.35, 800) * 0.8, click(r, 2100, 0.02, 0.15), 0.12, 0.6)


def crank_place(r):
    return mix(metal(r, [520, 1310], 0.4, 0.1), click(r, 1600, 0.02, 0.15), 0.1, 0.8)


def melon_place(r):
    return thump(r, 130, 80, 0.06, 0.4, 500)


def ice_pick_pull(r):
    x = metal(r, [900, 2600], 0.6, 0.2) * 0.5
    return mix(x, wood_creak(r, 0.5, 1500, 120, 300), 0, 0.7)


def car_start(r):
    x = np.zeros(n_of(3.5))
    for k in range(3):
        t = t_of(0.5)
        crank = np.sign(np.sin(2 * np.pi * 11 * t)) * swell(0.5, 0.5)
        x = mix(x, shape(crank + 0.3 * noise(0.5, r), "lowpass", "500"), k * 0.6, 0.6)
    t = t_of(1.6)
    engine = np.sign(np.sin(2 * np.pi * (22 + 10 * t) * t)) * swell(1.6, 0.3)
    return mix(x, shape(engine, "lowpass", "700", "overdrive", "5"), 1.8, 0.8)


def heartbeat_fast(r):
    x = np.zeros(n_of(3.0))
    for k in range(6):
        x = mix(x, thump(r, 60, 38, 0.06, 0.25, 150), k * 0.5, 1.0)
        x = mix(x, thump(r, 55, 36, 0.05, 0.2, 150), k * 0.5 + 0.16, 0.6)
    return x


RECIPES = {
    # name: (recipe, group)
    "caught_sting": (caught_sting, "sting"),
    "caught_bed": (caught_bed, "sting"),
    "mannequin_sting": (mannequin_sting, "sting"),
    "exit_door_open": (exit_door_open, "effect"),
    "player_hit": (player_hit, "impact"),
    "crouch_down": (crouch_down, "quiet"),
    "stand_up": (stand_up, "quiet"),
    "bed_under": (bed_under, "quiet"),
    "bed_out": (bed_out, "quiet"),
    "crossbow_shoot": (crossbow_shoot, "effect"),
    "crossbow_load": (crossbow_load, "effect"),
    "coffin_in": (coffin_in, "effect"),
    "coffin_out": (coffin_out, "effect"),
    "land_hard": (land_hard, "impact"),
    "land_soft": (land_soft, "effect"),
    "floor_collapse": (floor_collapse, "impact"),
    "painting_piece": (painting_piece, "effect"),
    "shotgun_shot": (shotgun_shot, "impact"),
    "shotgun_load": (shotgun_load, "effect"),
    "shotgun_empty": (shotgun_empty, "effect"),
    "shotgun_pickup_loaded": (shotgun_pickup_loaded, "effect"),
    "car_in": (car_in, "effect"),
    "car_out": (car_out, "effect"),
    "button_click": (button_click, "ui"),
    "generator_start": (generator_start, "machine"),
    "record_scare": (record_scare, "sting"),
    "sword_swing": (sword_swing, "effect"),
    "sword_hit": (sword_hit, "impact"),
    "cable_cut": (cable_cut, "effect"),
    "plank_remove": (plank_remove, "effect"),
    "safe_open": (safe_open, "effect"),
    "trap_snap": (trap_snap, "impact"),
    "trap_open": (trap_open, "effect"),
    "guillotine_drop": (guillotine_drop, "impact"),
    "bell_ring": (bell_ring, "effect"),
    "cam_hit": (cam_hit, "effect"),
    "battery_place": (battery_place, "effect"),
    "crank_place": (crank_place, "effect"),
    "melon_place": (melon_place, "effect"),
    "ice_pick_pull": (ice_pick_pull, "effect"),
    "car_start": (car_start, "machine"),
    "heartbeat_fast": (heartbeat_fast, "effect"),
}


def build(work):
    made = {}
    for name, (recipe, group) in RECIPES.items():
        write_float_wav(os.path.join(work, name + ".wav"), fade(recipe(rng(name))))
        made[name] = group
    return made
