#pragma once
// The walker's capsule: always upright, moved only by move(), which sweeps it
// through the world and slides it along what it meets, climbs steps up to
// stepOffset and slopes up to slopeLimit. Dynamic bodies feel it as a moving
// wall; triggers see it enter and leave like any body.
#include "platform/physics/Collider.h"

namespace vt {

class CharacterController;

// Bits of what move() touched.
struct CollisionFlags {
    static constexpr int None = 0;
    static constexpr int Sides = 1;
    static constexpr int Above = 2;
    static constexpr int Below = 4;
};

// Sent as onControllerColliderHit to every component on the controller's object,
// once per collider touched by a move.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
    Object* object = nullptr;        // the collider's object
    Vec3 point{0}, normal{0};
    Vec3 moveDirection{0};  // the whole move asked for, normalised
    float moveLength = 0;   // how far the capsule had come when it touched
};

class CharacterController : public Collider {
public:
    float height = 2;     // end to end, caps included
    float radius = 0.5f;
    float slopeLimit = 45;  // degrees: steeper ground is a wall
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;  // gap kept to everything touched
    float minMoveDistance = 0.001f;

    // Moves by motion (world units) and returns CollisionFlags bits. Without a
    // physics world it just moves the object.
    int move(Vec3 motion);
    bool isGrounded() const { return grounded_; }
    Vec3 velocity() const { return velocity_; }  // of the last move
    int collisionFlags() const { return flags_; }

    void localTriangles(std::vector<Vec3>& out) const override;
    ColliderShapeKey shapeKey() const override;

private:
    friend class physics_detail::Engine;
    bool grounded_ = false;
    int flags_ = CollisionFlags::None;
    Vec3 velocity_{0};
};

}  // namespace vt
