#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

class CharacterController;
class Joystick;
class Object;

// The player's walking, head bob, airborne motion, deadly falls and the older
// look path (a look pad or the tilt of the phone). Runs in the physics step.
class FPSControllerNEW : public Component {
public:
    static constexpr float kDeadlyFall = 0.5f;  // seconds of counted airborne time
    static constexpr float kGroundProbe = 5;
    static constexpr int kPlayerLayer = 8;
    static constexpr float kStillSpeed = 0.001f;  // m/s: slower is standing still

    Ref<Joystick> moveTouchPad;
    Ref<Joystick> rotateTouchPad;
    Ref<Object> cameraPivot;
    float forwardSpeed = 4;
    float backwardSpeed = 1;
    float sidestepSpeed = 1;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    Vec2 rotationSpeed{50, 25};
    float tiltPositiveYAxis = 0.6f;
    float tiltNegativeYAxis = 0.4f;
    float tiltXAxisMinimum = 0.1f;
    Ref<Object> thisTransform;
    Ref<CharacterController> character;
    Vec3 velocity{0, 0, 0};
    bool canJump = true;
    Ref<Object> footstepScriptHolder;
    Ref<Object> headBobAnimHolder;
    bool day2 = false;
    bool day3 = false;
    bool playerCrouch = false;
    bool PlayerIsGrounded = true;
    bool fallTimerStarted = false;
    float timeInAir = 0;
    Ref<Object> soundHolder;
    Ref<Object> FallsoundHolder;
    Ref<Object> vettra;
    Ref<Object> Player;
    Ref<Object> checkGround;

    void start() override;
    void fixedUpdate() override;
    void OnEndGame();

    // Step 4 of the movement: the move vector for this stick and the head-bob
    // speed to give the clip (negative: leave it as it is).
    struct Stride {
        Vec3 move{0, 0, 0};
        float headBob = -1;
    };
    Stride stride(Vec3 direction, float h, float v) const;

private:
    void setHeadBobSpeed(float speed);
    void tryJump();
    void landed();
    void deadlyLanding();
    void airborne(float dt);
    void legacyLook(float dt);
    Vec2 tiltLook() const;
    void updateFootsteps();
    void probeGround();
};

}  // namespace vt
