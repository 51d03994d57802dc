#pragma once
// The hand holder and the player's body: the held models trail the camera's
// turns, and the player's capsule shoves the loose bodies it walks into.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

// Keeps a fixed world-space offset from goFollow and turns towards its rotation
// a little each frame, so the models in the hand lag behind the view.
class handObjectMoves : public Component {
public:
    Ref<Object> goFollow;  // the camera
    Vec3 vectOffset{0, 0, 0};  // taken when the component starts
    float speed = 3.0f;

    void start() override;
    // After the look has turned the camera for this frame.
    void lateUpdate() override;
};

// On the player: a loose body touched by the character controller is given the
// walking direction's horizontal part as its velocity.
class pushRigidbody : public Component {
public:
    static constexpr float kUnderFeet = 0.7f;  // a contact facing up more than this is stood on
    float pushPower = 2.0f;

    void onControllerColliderHit(const ControllerHit& hit) override;
};

// Draws its renderers just after the ordinary opaque ones.
class InvinsibleObj : public Component {
public:
    static constexpr int kQueue = 2002;
    void awake() override;
};

}  // namespace vt
