#include "platform/nav/NavMeshObstacle.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationSystem.h"

namespace vt {

VT_COMPONENT(NavMeshObstacle) {
    d.field("center", &NavMeshObstacle::center);
    d.field("size", &NavMeshObstacle::size);
    d.field("carve", &NavMeshObstacle::carve);
    d.field("moveThreshold", &NavMeshObstacle::moveThreshold);
}

void NavMeshObstacle::onEnable() {
    if (auto* nav = world().system<NavigationSystem>()) nav->add(*this);
}

// Detour turns carved boxes about the vertical axis only, so a tilted box is
// carved as the smallest upright box around it.
CarveBox NavMeshObstacle::worldBox() const {
    const Object& o = object();
    Vec3 axis = o.transformDirection(kRight);
    if (axis.x * axis.x + axis.z * axis.z < 1e-6f) axis = o.transformDirection(kForward);
    const float yaw = std::atan2(-axis.z, axis.x);
    const float c = std::cos(yaw), s = std::sin(yaw);

    const Vec3 half = size * 0.5f;
    Vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const Vec3 w = o.transformPoint(corner);
        // Into the box's upright frame: x along its turned x axis.
        const Vec3 local(c * w.x - s * w.z, w.y, s * w.x + c * w.z);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    const Vec3 mid = (lo + hi) * 0.5f;
    CarveBox box;
    box.center = Vec3(c * mid.x + s * mid.z, mid.y, -s * mid.x + c * mid.z);
    box.halfExtents = (hi - lo) * 0.5f;
    box.yawRadians = yaw;
    return box;
}

}  // namespace vt
