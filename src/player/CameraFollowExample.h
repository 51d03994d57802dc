#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Object;

// The look: "Mouse X" turns the body, "Mouse Y" pitches the head, both at the
// stored sensitivity. Sits on "Main Camera".
class CameraFollowExample : public Component {
public:
    static constexpr float kPitchLimit = 80;

    float PitchSpeed = 10;
    float YawSpeed = 10;
    Ref<Object> player;       // turned for yaw
    Ref<Object> playerHead;   // pitched
    float rotationx = 0;      // accumulated pitch, degrees, up is positive
    Ref<Object> playerActive; // while inactive the view cannot pitch

    void start() override;
    void update() override;

    // Puts the head at the pitch rotationx holds.
    void applyPitch();
};

}  // namespace vt
