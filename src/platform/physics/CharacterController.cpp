#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/detail/Engine.h"
#include "platform/physics/detail/Geometry.h"

namespace vt {

VT_COMPONENT(CharacterController) {
    d.field("center", &CharacterController::center);
    d.field("height", &CharacterController::height).range(0.05, 20);
    d.field("radius", &CharacterController::radius).range(0.01, 10);
    d.field("slopeLimit", &CharacterController::slopeLimit).range(0, 90);
    d.field("stepOffset", &CharacterController::stepOffset).range(0, 10);
    d.field("skinWidth", &CharacterController::skinWidth).range(0, 1);
    d.field("minMoveDistance", &CharacterController::minMoveDistance).range(0, 1);
}

int CharacterController::move(Vec3 motion) {
    // A move that is not finite would make the position NaN; one longer than
    // any step of play is cut to that.
    if (!physics::isSane(motion)) return flags_ = CollisionFlags::None;
    if (const float length = glm::length(motion); length > physics::kMaxMovePerStep)
        motion *= physics::kMaxMovePerStep / length;
    if (auto* engine = physicsEngine()) return engine->moveController(*this, motion);
    // Nothing to collide with: the object just goes there.
    const float dt = world().time.delta();
    object().translate(motion);
    velocity_ = dt > 0 ? motion / dt : Vec3(0);
    grounded_ = false;
    return flags_ = CollisionFlags::None;
}

void CharacterController::localTriangles(std::vector<Vec3>& out) const {
    physics_detail::capsuleTriangles(center, 1, radius, std::max(height * 0.5f - radius, 0.0f), out);
}

ColliderShapeKey CharacterController::shapeKey() const { return {8, {radius, height}, 0}; }

}  // namespace vt
