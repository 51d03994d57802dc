/*
 * Exposes a body's fields to the registry and carries its calls to the Bullet body that the Engine
 * looks after. Enabling registers the component with the world's PhysicsSystem, and the engine
 * sets engine_ and entry_; disabling or destroying takes it out again. While engine_ is set,
 * velocities live in Bullet, otherwise in the two members. Calls fetch the body through
 * Engine::bulletBody, which first applies pending changes, so a force sent right after a field
 * write already works with the new value.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/Engine.h"

namespace vt {

using physics_detail::toBt;
using physics_detail::toVec;

VT_COMPONENT(Rigidbody) {
    d.field("mass", &Rigidbody::mass).range(1e-4, 1e6);
    d.field("drag", &Rigidbody::drag).range(0, 1e4);
    d.field("angularDrag", &Rigidbody::angularDrag).range(0, 1e4);
    d.field("useGravity", &Rigidbody::useGravity);
    d.field("isKinematic", &Rigidbody::isKinematic);
    d.field("freezeRotation", &Rigidbody::freezeRotation);
    d.op("wakeUp", &Rigidbody::wakeUp);
}

namespace {

// The Bullet body when it can be pushed around; forces and velocities on a
// kinematic body are ignored, as its object moves it.
btRigidBody* dynamicBody(physics_detail::Engine* engine, Rigidbody& b) {
    btRigidBody* rb = engine ? engine->bulletBody(b) : nullptr;
    return rb && !b.isKinematic ? rb : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // False lets the body's colliders go instead of putting them back as static ones. After
    // onDisable or onDestroy engine_ is already null and nothing is left to do.
    if (engine_) engine_->removeBody(*this, false);
}

void Rigidbody::onEnable() {
    // With no system installed yet the body stays unsimulated; the Engine constructor picks up
    // enabled bodies later.
    if (auto* s = world().system<PhysicsSystem>()) s->engine().addBody(*this);
}

void Rigidbody::onDisable() {
    if (engine_) engine_->removeBody(*this, true);
}

void Rigidbody::onDestroy() {
    if (engine_) engine_->removeBody(*this, true);
}

Vec3 Rigidbody::velocity() const {
    // The cast is needed because even a read can change things: bulletBody rebuilds and updates a
    // body with pending changes before returning it.
    auto* self = const_cast<Rigidbody*>(this);
    if (btRigidBody* rb = engine_ ? engine_->bulletBody(*self) : nullptr) return toVec(rb->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    // One part that is NaN, infinite or beyond 1e6 drops the whole call, as such a value would
    // spread through the simulation.
    if (!physics::isSane(v)) return;
    if (!engine_) {
        velocity_ = v;
    } else if (btRigidBody* rb = dynamicBody(engine_, *this)) {
        rb->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so a new velocity would do nothing until something
        // else woke it.
        rb->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    auto* self = const_cast<Rigidbody*>(this);
    if (btRigidBody* rb = engine_ ? engine_->bulletBody(*self) : nullptr) return toVec(rb->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (!physics::isSane(w)) return;
    if (!engine_) {
        angularVelocity_ = w;
    } else if (btRigidBody* rb = dynamicBody(engine_, *this)) {
        rb->setAngularVelocity(toBt(w));
        rb->activate(true);
    }
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!physics::isSane(force)) return;
    btRigidBody* rb = dynamicBody(engine_, *this);
    if (!rb) return;
    // Bullet stores the inverse mass, zero for a body that cannot be pushed. A mass of 0 then
    // turns the mass-free modes into no push instead of dividing by zero.
    const float m = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
    // For a mass of 2, a value of 10 and a step of 0.02 s, the speed gained is 0.1 for Force, 0.2
    // for Acceleration, 5 for Impulse and 10 for VelocityChange.
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(toBt(force)); break;
        case ForceMode::Acceleration: rb->applyCentralForce(toBt(force * m)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(toBt(force)); break;
        case ForceMode::VelocityChange: rb->applyCentralImpulse(toBt(force * m)); break;
    }
    rb->activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!physics::isSane(force) || !physics::isSane(worldPoint)) return;
    btRigidBody* rb = dynamicBody(engine_, *this);
    if (!rb) return;
    const float m = rb->getInvMass() > 0 ? 1.0f / rb->getInvMass() : 0.0f;
    // Bullet takes the point as an offset from the centre of mass in world axes. A force of 10
    // along z at an offset of 2 along x gives a torque of -20 about y.
    const btVector3 arm = toBt(worldPoint) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb->applyForce(toBt(force), arm); break;
        case ForceMode::Acceleration: rb->applyForce(toBt(force * m), arm); break;
        case ForceMode::Impulse: rb->applyImpulse(toBt(force), arm); break;
        case ForceMode::VelocityChange: rb->applyImpulse(toBt(force * m), arm); break;
    }
    rb->activate(true);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!physics::isSane(torque)) return;
    btRigidBody* rb = dynamicBody(engine_, *this);
    if (!rb) return;
    // The mass-free modes scale by the body's inertia about its axes.
    const btVector3 t = toBt(torque);
    const btMatrix3x3 inertiaWorld = rb->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(t); break;
        case ForceMode::Acceleration: rb->applyTorque(inertiaWorld * t); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: rb->applyTorqueImpulse(inertiaWorld * t); break;
    }
    rb->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    auto* self = const_cast<Rigidbody*>(this);
    if (btRigidBody* rb = engine_ ? engine_->bulletBody(*self) : nullptr) return toVec(rb->getCenterOfMassPosition());
    // With no Bullet body there is no computed centre, so the object's own position stands in.
    return object().position();
}

bool Rigidbody::isSleeping() const {
    auto* self = const_cast<Rigidbody*>(this);
    btRigidBody* rb = engine_ ? engine_->bulletBody(*self) : nullptr;
    // A body that is kinematic or not simulated counts as awake, and so does one that Bullet is
    // merely about to put to sleep.
    return rb && !isKinematic && rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* rb = dynamicBody(engine_, *this)) rb->activate(true);
}

}  // namespace vt
