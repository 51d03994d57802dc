/*
 * Lends the audio system a probe that counts the objects standing between listener and sound, from
 * start() until the component is destroyed.
 */
#include "sound/SoundOcclusion.h"

#include <set>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

void soundOcclusion::start() {
    if (auto* audio = world().system<AudioSystem>())
        audio->setOcclusionProbe([this](Vec3 listener, Vec3 source) { return wallsBetween(listener, source); });
}

void soundOcclusion::onDestroy() {
    // The probe captured this component's pointer, so it must be emptied before the component goes
    // away.
    if (auto* audio = world().system<AudioSystem>()) audio->setOcclusionProbe({});
}

float soundOcclusion::wallsBetween(Vec3 listener, Vec3 source) const {
    const Vec3 offset = source - listener;
    const float length = glm::length(offset) - sourceGap;
    // With the default gap, a sound 0.5 away gives -0.1 and counts no walls. The negated test also
    // catches NaN, and returning here avoids dividing by a zero distance.
    if (!(length > 0)) return 0;
    auto* physics = world().system<PhysicsSystem>();
    if (!physics) return 0;
    // A set, so an object hit through several colliders counts once.
    std::set<const Object*> walls;
    for (const auto& hit : physics->raycastAll(listener, offset / glm::length(offset), length, ~passLayers)) {
        // Kinematic bodies still count as walls.
        const bool loose = hit.rigidbody && !hit.rigidbody->isKinematic;
        if (!loose && hit.object) walls.insert(hit.object);
    }
    return float(walls.size());
}

VT_COMPONENT(soundOcclusion) {
    d.field("passLayers", &soundOcclusion::passLayers);
    d.field("sourceGap", &soundOcclusion::sourceGap);
}

}  // namespace vt
