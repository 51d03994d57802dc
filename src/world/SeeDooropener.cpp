/*
 * Casts one ray of at most 4 m per frame and switches the prompt: on for a "dooropener", off for
 * an "Untagged" object or when nothing is hit.
 */
#include "world/SeeDooropener.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

// Anything else it rests on leaves the prompt as it was.
void SeeDooropener::update() {
    RaycastHit hit;
    if (!physics::raycast(yellowRay1->position(), yellowRay1->forward(), kReach, hit, layers::kDefaultRaycast)) {
        hitDoorButton->setActive(false);
        return;
    }
    if (hit.object->compareTag("dooropener"))
        hitDoorButton->setActive(true);
    else if (hit.object->compareTag("Untagged"))
        hitDoorButton->setActive(false);
}

VT_COMPONENT(SeeDooropener) {
    // Both references are required because update() uses them without a test for null.
    d.field("yellowRay1", &SeeDooropener::yellowRay1).required();
    d.field("hitDoorButton", &SeeDooropener::hitDoorButton).required();
}

}  // namespace vt
