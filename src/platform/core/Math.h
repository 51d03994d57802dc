#pragma once
// Vector and rotation types used everywhere. Rotations are quaternions;
// the Euler helpers take and give degrees (pitch x, yaw y, roll z),
// applied in the order z, x, y like most level editors.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

Quat eulerDegrees(float x, float y, float z);
inline Quat eulerDegrees(Vec3 e) { return eulerDegrees(e.x, e.y, e.z); }
Vec3 toEulerDegrees(Quat q);  // each angle in [0, 360)
// Rotation whose forward (+z) looks along dir with the given up.
Quat lookRotation(Vec3 dir, Vec3 up = Vec3(0, 1, 0));
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angleDegrees(Quat a, Quat b);
float angleDegrees(Vec3 a, Vec3 b);

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

}  // namespace vt
