/*
 * Starts, stops and remembers the holder's music, and pauses or resumes audio for the whole world
 * through one time flag.
 */
#include "sound/MusicSwitches.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::sourceOf;

void stopMusik::start() {
    if (sound::musicSwitchedOn()) sourceOf(*this).play();
    else sourceOf(*this).stop();
}

void stopMusik::turnOn() {
    musicOnOff = true;
    // The stored number runs opposite to the flag: on is saved as 0, off as 1. start() goes by
    // this number, not by musicOnOff, so the choice outlives the scene.
    prefs().setInt("musikOnOff", 0);
    sourceOf(*this).play();
}

void stopMusik::turnOff() {
    musicOnOff = false;
    prefs().setInt("musikOnOff", 1);
    sourceOf(*this).stop();
}

void StopAllSound::stopSounds() { world().time.audioPaused = true; }
void StopAllSound::startSounds() { world().time.audioPaused = false; }

VT_COMPONENT(stopMusik) {
    d.field("musicOnOff", &stopMusik::musicOnOff);
    d.op("turnOn", &stopMusik::turnOn);
    d.op("turnOff", &stopMusik::turnOff);
}

VT_COMPONENT(StopAllSound) {
    d.op("stopSounds", &StopAllSound::stopSounds);
    d.op("startSounds", &StopAllSound::startSounds);
}

}  // namespace vt
