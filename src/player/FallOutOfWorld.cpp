/*
 * Checks the object's position each physics step and hands over to putBack when it cannot stand.
 * putBack moves the object and also clears the motion state kept in FPSControllerNEW, if the
 * object has one.
 */
#include "player/FallOutOfWorld.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "player/FPSControllerNEW.h"

namespace vt {

VT_COMPONENT(FallOutOfWorld) {
    d.field("resetPlace", &FallOutOfWorld::resetPlace).required();
    d.field("lowestY", &FallOutOfWorld::lowestY).range(-1e5, 1e5);
    d.field("timesPutBack", &FallOutOfWorld::timesPutBack);
    d.op("putBack", &FallOutOfWorld::putBack);
}

void FallOutOfWorld::fixedUpdate() {
    const Vec3 p = object().position();
    // A NaN height compares false with lowestY, so the height test alone would miss it.
    const bool lost = !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z);
    if (lost || p.y < lowestY) putBack();
}

void FallOutOfWorld::putBack() {
    // Without a reset place nothing moves and timesPutBack stays as it was; the next step tries
    // again.
    Object* place = resetPlace.tryGet();
    if (!place) {
        log("FallOutOfWorld: no reset place on '", object().path(), "'");
        return;
    }
    object().setPosition(place->position());
    // Still, and not falling: the fall out of the world is not a deadly landing.
    if (auto* fps = object().get<FPSControllerNEW>()) {
        fps->velocity = Vec3(0);
        fps->timeInAir = 0;
        fps->fallTimerStarted = false;
    }
    ++timesPutBack;
}

}  // namespace vt
