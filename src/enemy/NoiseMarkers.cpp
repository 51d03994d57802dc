/*
 * Carries out the steps a noise needs: setting Vettra's brain to react to it, creating the marker
 * object, and renaming a fallen piece.
 */
#include "enemy/NoiseMarkers.h"

#include "platform/core/World.h"
#include "player/Outside.h"

namespace vt::noise {

namespace {

constexpr std::string_view kBrain = "EnemyAIVettra";

// The brain sits on the enemy object; a rig may carry it one level down.
Object* brainHolder(Object& vettra) {
    // Searches depth first through all levels; the first brain found wins, and null means none.
    if (vettra.getByType(kBrain)) return &vettra;
    for (Object* c : vettra.children())
        if (Object* found = brainHolder(*c)) return found;
    return nullptr;
}

}  // namespace

void tellVettra(const Component& from, Object& vettra) {
    Object* holder = brainHolder(vettra);
    // Without a brain the enemy object itself stands in, so the calls below still have a target.
    const Ref<Object> ref(holder ? holder : &vettra);
    outside::set(from, ref, "Vettra", kBrain, "vettraHearObject", "true");
    outside::set(from, ref, "Vettra", kBrain, "startTimerSearch", "false");
    outside::set(from, ref, "Vettra", kBrain, "VettraSearching", "false");
    outside::set(from, ref, "Vettra", kBrain, "timerSearch", "0");
}

Object* placeMarker(World& world, const TemplateRef& tpl, const Object& at) {
    if (!tpl) throwMissingReference("noise marker template");
    return world.instantiate(*tpl.tpl, at.position(), at.rotation());
}

// Appends on every call: "Vase" marked twice becomes "Vase(Clone)(Clone)", so callers must see to
// it that a piece is marked once.
void markFallen(Object& piece) { piece.setName(piece.name() + std::string(kFallen)); }

}  // namespace vt::noise
