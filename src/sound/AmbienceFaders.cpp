/*
 * Moves the volume of ambience sources a little at a time, by a rate per second times the frame
 * time. Flags ask for a fade and update() carries it out; backgroundSound and FadeNightSound drop
 * the flag once the target is reached. PlayMusic differs: it has no update(), so its caller has to
 * repeat the call each frame for a smooth fade.
 */
#include "sound/AmbienceFaders.h"

#include "platform/core/Registry.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::sourceOf;

namespace {
constexpr float kAmbienceCeiling = 0.1f;
constexpr float kAmbienceRate = 0.3f;
constexpr float kNightHigh = 0.4f, kNightLow = 0.15f, kNightRate = 0.4f, kNightStartRate = 0.05f;
constexpr float kCricketRate = 0.2f, kCricketDelay = 7;
constexpr float kHandFadeRate = 0.2f;
}  // namespace

void backgroundSound::update() {
    AudioSource& s = sourceOf(*this);
    const float dt = deltaTime();
    if (fadeUp) {
        s.volume += kAmbienceRate * dt;
        // Crossing the ceiling snaps to it, so a source that starts above 0.1 drops to 0.1 at the
        // first step.
        if (s.volume > kAmbienceCeiling) {
            fadeUp = false;
            s.volume = kAmbienceCeiling;
        }
    }
    if (fadeDown) {
        s.volume -= kAmbienceRate * dt;
        // The exact comparison works because the volume is clamped at 0.
        if (s.volume == 0.0f) fadeDown = false;
    }
    if (fadeUp) fadeDown = false;
}

void backgroundSound::buttonClick() { sound::playOnSource(*this, knappLjud, "knappLjud"); }

void FadeNightSound::start() { gameStart = true; }

void FadeNightSound::update() {
    AudioSource& s = sourceOf(*this);
    const float dt = deltaTime();
    if (soundHigh && s.volume < kNightHigh) {
        s.volume += kNightRate * dt;
        if (s.volume > kNightHigh) {
            soundHigh = false;
            s.volume = kNightHigh;
        }
    }
    // The <= lets a fall start from exactly 0.4, the level where a rise ends.
    if (soundLow && s.volume <= kNightHigh) {
        s.volume -= kNightRate * dt;
        if (s.volume < kNightLow) {
            soundLow = false;
            s.volume = kNightLow;
        }
    }
    // Low is tested first, and clearing soundHigh keeps the next line from clearing soundLow in
    // turn.
    if (soundLow) soundHigh = false;
    if (soundHigh) soundLow = false;
    if (gameStart) {
        // From silence this takes 0.4 / 0.05 = 8 seconds.
        s.volume += kNightStartRate * dt;
        if (s.volume >= kNightHigh) {
            gameStart = false;
            s.volume = kNightHigh;
        }
    }
}

void FadeNightSound::fadeUp() { soundHigh = true; }
void FadeNightSound::fadeDown() { soundLow = true; }
void FadeNightSound::stopAudio() { sourceOf(*this).stop(); }

void fadecrickers::start() { startSequence(waitThenFade()); }

Sequence fadecrickers::waitThenFade() {
    co_await seconds(kCricketDelay);
    startFade = true;
}

void fadecrickers::update() {
    // Nothing here clears startFade; the clamp at 1 ends the rise, 5 seconds after it began from
    // silence.
    if (startFade) sourceOf(*this).volume += kCricketRate * deltaTime();
}

void PlayMusic::start() { sourceOf(*this).play(); }
void PlayMusic::fadeUp() { sourceOf(*this).volume += kHandFadeRate * deltaTime(); }
void PlayMusic::fadeDown() { sourceOf(*this).volume -= kHandFadeRate * deltaTime(); }
void PlayMusic::stopAudio() { sourceOf(*this).stop(); }

VT_COMPONENT(backgroundSound) {
    d.field("fadeUp", &backgroundSound::fadeUp);
    d.field("fadeDown", &backgroundSound::fadeDown);
    d.field("knappLjud", &backgroundSound::knappLjud);
    d.op("buttonClick", &backgroundSound::buttonClick);
}

VT_COMPONENT(FadeNightSound) {
    d.field("soundHigh", &FadeNightSound::soundHigh);
    d.field("soundLow", &FadeNightSound::soundLow);
    d.field("gameStart", &FadeNightSound::gameStart);
    d.op("fadeUp", &FadeNightSound::fadeUp);
    d.op("fadeDown", &FadeNightSound::fadeDown);
    d.op("stopAudio", &FadeNightSound::stopAudio);
}

VT_COMPONENT(fadecrickers) { d.field("startFade", &fadecrickers::startFade); }

VT_COMPONENT(PlayMusic) {
    d.op("fadeUp", &PlayMusic::fadeUp);
    d.op("fadeDown", &PlayMusic::fadeDown);
    d.op("stopAudio", &PlayMusic::stopAudio);
}

}  // namespace vt
