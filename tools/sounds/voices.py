"""Voices: Vettra's lines and the menu's line in the five languages of the
language picker, her laugh, and the second figure's breath and screams.

espeak-ng speaks each line twice, once voiced and once whispered, with its old
woman's variant; sox drops the voice, slows it, lets it shake and crackle and
puts it in a small hard room, and the whisper lies under it as breath.
"""
import os
import subprocess

import numpy as np

from common import RATE, fade, mix, n_of, noise, read_audio, rng, shape, swell, t_of, unit, wander, write_float_wav

ESPEAK_VOICE = {"en": "en-gb", "ar": "ar", "fr": "fr-fr", "ru": "ru", "es": "es"}

# Three lines per language that she says after a search, and the menu's line.
LINES = {
    "en": ["I can hear you, little one.", "Come out, come out... grandma is waiting.",
           "You will never leave this house."],
    "ar": ["أسمعك يا صغيري.", "اخرج، اخرج... الجدة تنتظرك.", "لن تغادر هذا البيت أبدا."],
    "fr": ["Je t'entends, mon petit.", "Sors, sors de là... grand-mère t'attend.",
           "Tu ne quitteras jamais cette maison."],
    "ru": ["Я тебя слышу, малыш.", "Выходи, выходи... бабушка ждёт.", "Ты никогда не уйдёшь из этого дома."],
    "es": ["Te oigo, pequeño.", "Sal, sal... la abuela te espera.", "Nunca saldrás de esta casa."],
}
MENU_LINE = {
    "en": "Five days... and then you are mine.",
    "ar": "خمسة أيام... ثم تصبح لي.",
    "fr": "Cinq jours... et ensuite, tu es à moi.",
    "ru": "Пять дней... а потом ты мой.",
    "es": "Cinco días... y después serás mío.",
}


def speak(text, lang, variant, speed, pitch, path):
    voice = ESPEAK_VOICE[lang] + "+" + variant
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", "160", "-g", "4",
                    "-w", path, text], check=True, capture_output=True)
    x, rate = read_audio(path)
    x = x[:, 0]
    return shape(x, "rate", "-v", RATE, rate=rate)


def old_woman(text, lang, name, work):
    """A cracked, trembling old voice over its own whisper, in a bare room."""
    tmp = os.path.join(work, name + ".espeak.wav")
    voiced = speak(text, lang, "grandma", 118, 38, tmp)
    whisper = speak(text, lang, "whisperf", 118, 38, tmp)
    voiced = shape(voiced, "pitch", "-320", "tempo", "-s", "0.86", "tremolo", "6.3", "38", "overdrive", "6", "8",
                   "highpass", "140", "equalizer", "2600", "1q", "5", "lowpass", "6200")
    whisper = shape(whisper, "pitch", "-150", "tempo", "-s", "0.86", "highpass", "900", "lowpass", "7000")
    r = rng(name)
    out = np.zeros(n_of(0.25))
    out = mix(out, unit(voiced), 0.25, 0.85)
    out = mix(out, unit(whisper), 0.25, 0.45)
    # a rasping breath in before she speaks and after
    breath = shape(noise(0.5, r) * swell(0.5, 1.5), "bandpass", "1400", "1.5q", "lowpass", "4000")
    out = mix(out, unit(breath), 0.0, 0.25)
    out = mix(out, unit(breath[::-1]), len(out) / RATE, 0.2)
    out = np.concatenate([out, np.zeros(n_of(0.8))])
    out = shape(out, "reverb", "38", "55", "45", "100", "12")
    return fade(out, 0.01, 0.3)


def laugh(name, work):
    tmp = os.path.join(work, name + ".espeak.wav")
    x = speak("heh heh heh... hah hah haaah", "en", "grandma", 130, 70, tmp)
    w = speak("heh heh heh... hah hah haaah", "en", "whisperf", 130, 70, tmp)
    x = shape(x, "pitch", "-200", "tremolo", "9", "55", "overdrive", "10", "10", "highpass", "160")
    w = shape(w, "highpass", "900")
    out = mix(unit(x) * 0.8, unit(w), 0.0, 0.4)
    out = np.concatenate([out, np.zeros(n_of(0.8))])
    return fade(shape(out, "reverb", "45", "50", "60", "100", "15"), 0.01, 0.3)


def madman(text, name, work, speed=120, pitch=20, drop="-500", drive="14"):
    tmp = os.path.join(work, name + ".espeak.wav")
    x = speak(text, "en", "croak", speed, pitch, tmp)
    x = shape(x, "pitch", drop, "overdrive", drive, "10", "tremolo", "11", "30", "highpass", "90", "lowpass", "5000")
    out = np.concatenate([unit(x), np.zeros(n_of(0.6))])
    return fade(shape(out, "reverb", "30", "50", "40", "100", "8"), 0.01, 0.2)


def scream(name, work, text="aaaaaaaaaaahhhh", pitch_shift="300"):
    tmp = os.path.join(work, name + ".espeak.wav")
    x = speak(text, "en", "croak", 70, 95, tmp)
    r = rng(name)
    raw = shape(noise(len(x) / RATE, r), "bandpass", "2200", "0.7q")
    x = unit(x) + 0.35 * unit(raw) * np.abs(unit(x))
    x = shape(x, "pitch", pitch_shift, "overdrive", "25", "15", "tremolo", "14", "35", "highpass", "200")
    out = np.concatenate([unit(x), np.zeros(n_of(0.8))])
    return fade(shape(out, "reverb", "50", "40", "70", "100", "20"), 0.01, 0.3)


def breathing(name, period, seconds, rough):
    """Heavy breathing through the teeth, as a loop of whole breaths."""
    r = rng(name)
    out = np.zeros(n_of(seconds))
    t = 0.0
    while t < seconds - 0.01:
        inhale = period * 0.42
        exhale = period * 0.5
        a = shape(noise(inhale, r) * swell(inhale, 0.8), "bandpass", "1900", "2q", "bandpass", "700", "1q")
        b = shape(noise(exhale, r) * swell(exhale, 0.6) * (1 + rough * np.sin(2 * np.pi * 38 * t_of(exhale))),
                  "bandpass", "900", "1.2q", "lowpass", "2500")
        out = mix(out, unit(a), t, 0.55)
        out = mix(out, unit(b), t + inhale, 0.9)
        t += period * (0.95 + 0.1 * r.random())
    out = out[:n_of(seconds)]
    # the overhang of the last breath is already cut; ease the seam
    return fade(out, 0.01, 0.01)


def build(work):
    """Writes every voice clip to work/NAME.wav; returns {name: group}."""
    made = {}

    def put(name, x, group):
        write_float_wav(os.path.join(work, name + ".wav"), x)
        made[name] = group

    for lang, lines in LINES.items():
        for i, text in enumerate(lines, 1):
            name = "vettra_line_%s%d" % (lang, i)
            put(name, old_woman(text, lang, name, work), "voice")
    for lang, text in MENU_LINE.items():
        name = "voice_menu_" + lang
        put(name, old_woman(text, lang, name, work), "voice")
    put("vettra_laugh", laugh("vettra_laugh", work), "voice")
    put("maniac_breath_slow", breathing("maniac_breath_slow", 2.6, 10.4, 0.3), "breath")
    put("maniac_breath_fast", breathing("maniac_breath_fast", 0.9, 7.2, 0.6), "breath")
    put("maniac_hurt", madman("aaugh! ugh... uhhh", "maniac_hurt", work, speed=100, pitch=40), "voice")
    put("maniac_freeze", madman("hhhhh... hhhh", "maniac_freeze", work, speed=60, pitch=10, drop="-300"), "breath")
    put("maniac_see", madman("THERE you are! heh heh heh!", "maniac_see", work, speed=150, pitch=60, drop="-350",
                             drive="20"), "voice")
    put("maniac_scream", scream("maniac_scream", work), "sting")
    put("pallith_pain", madman("aagh! aaah!", "pallith_pain", work, speed=110, pitch=60, drop="-250"), "voice")
    put("pallith_die", scream("pallith_die", work, "aaaaaahhhh uuuuhhh", "-100"), "voice")
    return made
