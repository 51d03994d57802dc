// Hinges: Bullet hinge constraints between a body and the world or another body.
#include <algorithm>

#include "platform/physics/detail/Engine.h"

namespace vt::physics_detail {

// This only files a record and marks the joints dirty. The Bullet constraint is made later by
// buildJoints, because the bodies may not be in the world yet. A joint that already belongs to an
// engine is left alone, so it never gets a second record.
void Engine::addJoint(HingeJoint& j) {
    if (j.engine_) return;
    j.engine_ = this;
    auto r = std::make_unique<JointRecord>();
    r->joint = &j;
    joints_.push_back(std::move(r));
    jointsDirty_ = true;
}

void Engine::removeJoint(HingeJoint& j) {
    if (j.engine_ != this) return;
    j.engine_ = nullptr;
    for (auto& r : joints_)
        if (r->joint == &j) dropConstraint(*r);
    std::erase_if(joints_, [&](const auto& r) { return r->joint == &j; });
}

float Engine::jointAngle(const HingeJoint& j) {
    flush();
    for (auto& r : joints_)
        if (r->joint == &j && r->constraint) return glm::degrees(float(r->constraint->getHingeAngle()));
    return 0;
}

void Engine::dropConstraint(JointRecord& r) {
    // The world holds a raw pointer to the constraint, so it must be taken out before reset frees
    // it.
    if (r.constraint) world_->removeConstraint(r.constraint.get());
    r.constraint.reset();
    r.a = r.b = nullptr;
}

// Joints are matched by rigid body and also by owner and connected body, so one still waiting for
// this body is marked for another try too. The null test on rb matters: unbuilt joints and hinges
// to the world hold null pointers that would otherwise match.
void Engine::releaseJoints(const Entry& body) {
    const btRigidBody* rb = body.rigid();
    for (auto& r : joints_) {
        const bool touches = (rb && (r->a == rb || r->b == rb)) || &r->joint->object() == body.owner ||
                             r->joint->connectedBody.tryGet() == body.body;
        if (!touches) continue;
        dropConstraint(*r);
        jointsDirty_ = true;
    }
}

void Engine::buildJoints() {
    jointsDirty_ = false;
    for (auto& r : joints_)
        if (!r->constraint) buildJoint(*r);
}

void Engine::buildJoint(JointRecord& r) {
    HingeJoint& j = *r.joint;
    const auto usable = [this](Rigidbody* b) -> btRigidBody* {
        return b && b->engine_ == this && b->entry_->inWorld ? b->entry_->rigid() : nullptr;
    };
    btRigidBody* a = usable(j.object().get<Rigidbody>());
    if (!a) return;  // made when its body joins
    Rigidbody* other = j.connectedBody.tryGet();
    btRigidBody* b = usable(other);
    // A connected body that is not ready means wait. Going on would hinge the body to the world
    // instead.
    if (other && !b) return;

    const Object& o = j.object();
    const btVector3 anchor = toBt(o.transformPoint(j.anchor));
    const Vec3 localAxis = glm::length(j.axis) > 1e-6f ? glm::normalize(j.axis) : Vec3(1, 0, 0);
    const btVector3 axis = toBt(glm::normalize(o.rotation() * localAxis));
    // Points need the full inverse transform, directions only the inverse rotation, which is the
    // transposed basis. For an unrotated body at (2, 0, 0) the anchor (2, 1, 0) becomes the pivot
    // (0, 1, 0).
    const auto inFrame = [](const btRigidBody& body, const btVector3& point, const btVector3& dir) {
        const btTransform& t = body.getWorldTransform();
        return std::pair{t.invXform(point), t.getBasis().transpose() * dir};
    };
    const auto [pivotA, axisA] = inFrame(*a, anchor, axis);
    if (b) {
        const auto [pivotB, axisB] = inFrame(*b, anchor, axis);
        r.constraint = std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, axisA, axisB);
    } else {
        r.constraint = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
    }
    if (j.useLimits) r.constraint->setLimit(glm::radians(j.minAngle), glm::radians(j.maxAngle));
    world_->addConstraint(r.constraint.get(), true);
    r.a = a;
    r.b = b;
    a->activate(true);
}

}  // namespace vt::physics_detail
