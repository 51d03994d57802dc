#pragma once
// A rigid body: the colliders on its object and below it (down to the next
// Rigidbody) move together as one body. A dynamic body moves its object every
// physics step; a kinematic body follows its object (animation, game code) and
// pushes dynamic bodies out of the way. The public fields may be changed at any
// time (scene, console, game code); the next physics step or call picks them up.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

namespace physics_detail {
class Engine;
struct Entry;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // mass × distance / s², spread over one physics step
    Impulse,         // mass × distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
    Acceleration,    // distance / s², over one physics step, whatever the mass
};

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;             // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    ~Rigidbody() override;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(Vec3 w);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    Vec3 worldCenterOfMass() const;
    bool isSleeping() const;
    void wakeUp();
    // In a physics world right now.
    bool simulated() const { return engine_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class physics_detail::Engine;
    physics_detail::Engine* engine_ = nullptr;
    physics_detail::Entry* entry_ = nullptr;
    // Kept while not simulated, so game code reads back what it wrote.
    Vec3 velocity_{0}, angularVelocity_{0};
};

}  // namespace vt
