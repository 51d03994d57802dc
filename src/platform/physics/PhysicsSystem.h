#pragma once
// The physics world (Bullet): install with world.addSystem<PhysicsSystem>().
// Each physics step it follows moved objects, steps the bodies, writes their
// places back to their objects and sends trigger enter/stay/exit.
//
// Layers: every object has a layer 0..31; a layer mask has bit i for layer i.
// All layers collide with each other unless ignoreLayerCollision says otherwise.
//
// Triggers: a trigger collider reports every collider overlapping it that
// moves (a body, kinematic or not, the character controller, or a collider
// whose object has moved at least once, like an animated door); two resting
// things never do. Enter comes in the step the overlap begins, stay in each
// later step, exit in the step it ends, or at once when either collider is
// disabled, its object deactivated or destroyed. Callbacks go to every
// component (enabled or not) of both objects; a collider on a body's child also
// tells the body's object. The argument is always the other side's collider.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace vt {

namespace physics_detail {
class Engine;
}

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;        // the collider's object
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
    Vec3 point{0}, normal{0};
    float distance = 0;
};

namespace layers {
constexpr int kIgnoreRaycast = 2;
constexpr int kAll = ~0;
// What a ray sees when nobody says otherwise: everything but the ignore-ray layer.
constexpr int kDefaultRaycast = ~(1 << kIgnoreRaycast);
}  // namespace layers

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World* world = World::current());
    ~PhysicsSystem() override;

    void beginFrame() override;
    void fixedStep(float dt) override;

    // Rays start outside what they hit: a collider around the origin is not seen.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask = layers::kAll,
                 bool hitTriggers = false);
    // Every collider along the ray once, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask = layers::kAll,
                                       bool hitTriggers = false);
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask = layers::kAll,
                                         bool hitTriggers = false);
    // A capsule between the centres of its two end spheres.
    std::vector<Collider*> overlapCapsule(Vec3 a, Vec3 b, float radius, int layerMask = layers::kAll,
                                          bool hitTriggers = false);

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    // The pair stops (or starts again) colliding and triggering. Colliders that
    // are parts of one body share the body's setting. Forgotten when either
    // collider is disabled.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool collisionIgnored(const Collider& a, const Collider& b) const;
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool layerCollisionIgnored(int layerA, int layerB) const;

    // Brings the physics world up to date with moved objects now (it happens on
    // its own at the start of each frame and of each physics step).
    void syncTransforms();

    // Bullet objects alive in the world (tests and diagnostics).
    std::size_t bulletObjectCount();
    // The physics layer's own workings (its components register here).
    physics_detail::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<physics_detail::Engine> engine_;
};

// The same for game code, on the current world; harmless without a PhysicsSystem
// (rays miss, gravity reads the usual value).
namespace physics {
constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
// No body is pushed by more than this, nor moves further in one call.
constexpr float kMaxMagnitude = 1e6f;
constexpr float kMaxMovePerStep = 100;
// Finite and within kMaxMagnitude in every part.
inline bool isSane(Vec3 v) {
    for (int i = 0; i < 3; ++i)
        if (!(v[i] >= -kMaxMagnitude && v[i] <= kMaxMagnitude)) return false;
    return true;
}
bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask = layers::kAll,
             bool hitTriggers = false);
bool raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask = layers::kAll);
std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask = layers::kAll,
                                   bool hitTriggers = false);
std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask = layers::kAll, bool hitTriggers = false);
Vec3 gravity();
void setGravity(Vec3 g);
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
}  // namespace physics

}  // namespace vt
