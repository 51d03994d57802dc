#pragma once
// A view into the scene. The one drawn is the enabled camera with the highest
// `depth` on an active object; views switch by switching objects on and off.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

class World;

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 150;
    float depth = 0;
    Color backgroundColor{0, 0, 0, 1};  // used when fog is off

    // The camera that draws now, or null.
    static Camera* active(const World& world);

    Mat4 viewMatrix() const;  // world to view (GL convention, looking down −z)
    Mat4 projectionMatrix(float aspect) const;
    // Screen pixels (bottom-left origin) and depth in metres; z < 0 behind.
    Vec3 worldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
};

}  // namespace vt
