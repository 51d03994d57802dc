#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

class GuiTexture;
class Object;

// The crouch button: a tap crouches or stands the player up.
class playerCrawl : public Component {
public:
    static constexpr float kStandHeight = 2.76f, kCrouchHeight = 1.8f;
    static constexpr Vec3 kStandHead{0, 0.786f, 0}, kCrouchHead{0, 0.016f, 0};

    Ref<Object> player;      // carries the character controller and FPSControllerNEW
    Ref<Object> playerHead;  // the camera's parent
    Ref<Object> soundHolder; // carries soundEffects
    bool PlayerHukarSig = false;
    std::string standTexture = "white";
    std::string crouchTexture = "white";
    Ref<GuiTexture> button;  // the image that shows the posture

    void start() override;
    void update() override;
    // Forces standing (the catch and the deadly fall).
    void standUp();
    void crouch();
};

}  // namespace vt
