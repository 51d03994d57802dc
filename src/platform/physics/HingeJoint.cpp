/*
 * Describes the hinge to the registry and keeps it signed in with the physics engine while it is
 * enabled. Without a PhysicsSystem in the world, enabling does nothing.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/Engine.h"

namespace vt {

VT_COMPONENT(HingeJoint) {
    d.field("connectedBody", &HingeJoint::connectedBody).optional("without one the joint holds its body to the world");
    d.field("anchor", &HingeJoint::anchor);
    d.field("axis", &HingeJoint::axis);
    d.field("useLimits", &HingeJoint::useLimits);
    d.field("minAngle", &HingeJoint::minAngle);
    d.field("maxAngle", &HingeJoint::maxAngle);
}

HingeJoint::~HingeJoint() {
    // Covers a joint deleted while engine_ is still set, so that the engine keeps no pointer to
    // it.
    if (engine_) engine_->removeJoint(*this);
}

void HingeJoint::onEnable() {
    if (auto* s = world().system<PhysicsSystem>()) s->engine().addJoint(*this);
}

void HingeJoint::onDisable() {
    if (engine_) engine_->removeJoint(*this);
}

void HingeJoint::onDestroy() {
    if (engine_) engine_->removeJoint(*this);
}

// Outside an engine there is no hinge to measure, hence 0.
float HingeJoint::angle() const { return engine_ ? engine_->jointAngle(*this) : 0.0f; }

}  // namespace vt
