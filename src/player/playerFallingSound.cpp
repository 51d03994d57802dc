/*
 * Fades a wind sound in and out around a fall, and starts the fall timer when the player enters a
 * trigger. playerFalling() and playerFallingNot() set flags, and update() moves the volume from
 * them frame by frame. The trigger is independent of the wind: it sets fallTimerStarted on
 * FPSControllerNEW and crossfades two background sounds.
 */
#include "player/playerFallingSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "player/FPSControllerNEW.h"
#include "player/Outside.h"

namespace vt {

VT_COMPONENT(playerFallingSound) {
    d.field("fallWindSound", &playerFallingSound::fallWindSound);
    d.field("soundPlaying", &playerFallingSound::soundPlaying);
    d.field("fadingSound", &playerFallingSound::fadingSound);
    d.op("playerFalling", &playerFallingSound::playerFalling);
    d.op("playerFallingNot", &playerFallingSound::playerFallingNot);
}

VT_COMPONENT(stratFallTimer) {
    d.field("player", &stratFallTimer::player).required();
    d.field("Sound1", &stratFallTimer::Sound1).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("Sound2", &stratFallTimer::Sound2).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
}

void playerFallingSound::playerFalling() {
    // Repeated calls during one fall must not restart the clip.
    if (soundPlaying) return;
    if (auto* audio = object().get<AudioSource>()) {
        audio->clip = fallWindSound;
        audio->play();
    }
    soundPlaying = true;
    fadingSound = true;
}

void playerFallingSound::playerFallingNot() { soundPlaying = false; }

void playerFallingSound::update() {
    auto* audio = object().get<AudioSource>();
    if (!audio) return;
    const float dt = deltaTime();
    // At 2 per second, full volume sinks to silence in half a second; the source is not stopped
    // here.
    if (!soundPlaying) audio->volume -= 2 * dt;
    if (fadingSound) {
        audio->volume += 2.2f * dt;
        if (audio->volume >= 1) fadingSound = false;
    }
}

void stratFallTimer::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // A player without the controller still gets the sound change.
    if (auto* controller = player->get<FPSControllerNEW>()) controller->fallTimerStarted = true;
    outside::set(*this, Sound1, "Sound1", "backgroundSound", "fadeDown", "true");
    outside::set(*this, Sound2, "Sound2", "backgroundSound", "fadeUp", "true");
}

}  // namespace vt
