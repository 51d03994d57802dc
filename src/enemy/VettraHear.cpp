/*
 * Turns the player's step into the trigger into a noise she follows. The brain enters investigate
 * first, then the markers are sorted out by name: a current one becomes the old one and a new one
 * is placed here with its sound, while an old one alone is just removed.
 */
#include "enemy/VettraHear.h"

#include "enemy/EnemyAIVettra.h"
#include "enemy/NoiseMarkers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace vt {

void VettraHear::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    EnemyAIVettra& brain = EnemyAIVettra::of(Vettra);
    brain.enter(VettraMode::investigate);

    World& w = world();
    if (Object* current = w.find(noise::kMarker)) {
        // The current marker gives up its name before the new one is made, so the two are not
        // confused in later lookups.
        current->setName(std::string(noise::kOldMarker));
    } else if (Object* old = w.find(noise::kOldMarker)) {
        // She is already on her way to the old one: it goes, and no new one is made.
        old->destroy();
        return;
    }
    if (!spawnObject) throwMissingReference("noise marker template");
    w.instantiate(*spawnObject.tpl, object().position(), object().rotation());
    // The sound is optional: without a source or a clip the marker still stands.
    if (auto* source = object().get<AudioSource>(); source && PlayerLjud) source->playOneShot(PlayerLjud, 1);
}

VT_COMPONENT(VettraHear) {
    d.field("Vettra", &VettraHear::Vettra).required();
    d.field("spawnObject", &VettraHear::spawnObject).required();
    d.field("PlayerLjud", &VettraHear::PlayerLjud);
}

}  // namespace vt
