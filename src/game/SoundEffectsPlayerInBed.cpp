/*
 * Plays startText through the AudioSource on the same object when startTextSound() is called;
 * without a source it logs the object's name and returns.
 */
#include "game/SoundEffectsPlayerInBed.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"

namespace vt {

void SoundEffectsPlayerInBed::startTextSound() {
    auto* source = object().get<AudioSource>();
    if (!source) {
        log("SoundEffectsPlayerInBed: '", object().name(), "' has no AudioSource");
        return;
    }
    // Assigned on each call, so a clip set there earlier is replaced.
    source->clip = startText;
    source->play();
}

VT_COMPONENT(SoundEffectsPlayerInBed) {
    d.field("startText", &SoundEffectsPlayerInBed::startText);
    d.op("startTextSound", &SoundEffectsPlayerInBed::startTextSound);
}

}  // namespace vt
