/*
 * Converts between Euler degrees, directions and quaternions, and measures or limits the angle
 * between rotations. The two Euler functions are a pair: both rely on the product qy * qx * qz, so
 * changing the order in one means changing the other.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace vt {

Quat eulerDegrees(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), kRight);
    const Quat qy = glm::angleAxis(glm::radians(y), kUp);
    const Quat qz = glm::angleAxis(glm::radians(z), kForward);
    return glm::normalize(qy * qx * qz);
}

static float wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Snaps angles just below a full turn to 0: -0.0001 becomes 359.9999 above and then 0, not a
    // jump to the far end.
    if (d >= 359.9995f) d = 0;
    return d;
}

Vec3 toEulerDegrees(Quat q) {
    // Inverse of qy * qx * qz.
    const Mat4 m = glm::mat4_cast(glm::normalize(q));
    // In this product, element [2][1] is minus the sine of x. Rounding can push it slightly past
    // 1, where asin would give NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart,
        // so the whole turn goes into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat lookRotation(Vec3 dir, Vec3 up) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = dir / len;
    Vec3 r = glm::cross(up, f);
    // dir parallel to up gives no sideways axis. Looking straight up, the substitute -z gives r =
    // (1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float angleDegrees(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float angleDegrees(Vec3 a, Vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleDegrees(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, this moves a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace vt
