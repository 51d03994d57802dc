/*
 * Picks the camera to draw with and builds the matrices that take a world point to view, clip and
 * screen space. worldToScreenPoint() chains the two matrix methods, so a change to either also
 * moves projected points. Nothing is cached: each call reads the object's current pose and fields.
 */
#include "platform/render/Camera.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

Camera* Camera::active(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : world.findComponents<Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    // On equal depth the first camera found wins, because the comparison is strict.
    return best;
}

Mat4 Camera::viewMatrix() const {
    const Mat4 pose = glm::translate(Mat4(1), object().position()) * glm::mat4_cast(object().rotation());
    // Our objects look along +z; GL cameras look along −z.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 p, int width, int height) const {
    const Vec4 view = viewMatrix() * Vec4(p, 1);
    const Vec4 clip = projectionMatrix(float(width) / float(height > 0 ? height : 1)) * view;
    const float depth = -view.z;
    // Such a point lies in the camera's own plane, where the divide below has no result.
    if (clip.w == 0) return {0, 0, depth};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * float(width), (ndc.y * 0.5f + 0.5f) * float(height), depth};
}

VT_COMPONENT(Camera) {
    d.field("fieldOfView", &Camera::fieldOfView);
    d.field("nearClip", &Camera::nearClip);
    d.field("farClip", &Camera::farClip);
    d.field("depth", &Camera::depth);
    d.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace vt
