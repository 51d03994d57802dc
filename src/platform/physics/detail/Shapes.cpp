// Building Bullet shapes and objects from the collider and body fields.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/physics/detail/Engine.h"
#include "platform/physics/detail/Geometry.h"

namespace vt::physics_detail {

namespace {

// A floor for sizes, so that a collider with a zero size or scale still gets a shape with some
// extent.
constexpr float kMinSize = 1e-3f;
constexpr float kPi = std::numbers::pi_v<float>;

float maxOf(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Bullet keeps a margin inside a box; a thin box (a wall panel) needs a thinner one.
std::unique_ptr<btCollisionShape> makeBox(Vec3 half) {
    half = glm::max(half, Vec3(kMinSize));
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // The margin is at most half of the smallest half extent: a panel with a half thickness of
    // 0.02 gets 0.01, while a cube with half extents of 0.5 keeps 0.04.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

// cylinder is the length between the centres of the two caps, as Bullet expects, not the full
// height.
std::unique_ptr<btCollisionShape> makeCapsule(int axis, float radius, float cylinder) {
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

// The common per-second drag turned into Bullet's damping, which is applied as
// v *= (1 - damping)^dt: both give the same speed after one physics step.
float bulletDamping(float drag) {
    if (drag <= 0) return 0;
    const float dt = Time::kFixedStep;
    // This solves (1 - damping)^dt = 1 / (1 + drag * dt) for the damping. With a step of 0.02 and
    // a drag of 1 it is 1 - (1 / 1.02)^50, about 0.63.
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

// Callers must set p.scale first, as the sizes are built from it. forBody decides whether a mesh
// becomes a convex hull or keeps its exact triangles. rebuildBody uses the volume as the part's
// weight when it looks for the centre of mass.
void Engine::buildPartShape(Part& p, bool forBody) {
    Collider& c = *p.collider;
    const Vec3 s = glm::abs(p.scale);
    p.mesh.reset();
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        const Vec3 half = glm::abs(box->size) * s * 0.5f;
        p.shape = makeBox(half);
        // The same floor as in makeBox, so the volume fits the box that was really built.
        p.volume = 8 * std::max(half.x, kMinSize) * std::max(half.y, kMinSize) * std::max(half.z, kMinSize);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        const float r = std::max(std::abs(sphere->radius) * maxOf(s), kMinSize);
        p.shape = std::make_unique<btSphereShape>(r);
        p.volume = 4.0f / 3.0f * kPi * r * r * r;
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
        const int axis = std::clamp(cap->direction, 0, 2);
        // The radius follows the larger scale of the two axes across the capsule, which are z and
        // x when it stands on y.
        const float r = std::max(std::abs(cap->radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]), kMinSize);
        // height includes both caps, so a height of 2 with a radius of 0.5 leaves a cylinder of 1.
        // A height below the diameter leaves 0, which makes a ball.
        const float cylinder = std::max(std::abs(cap->height) * s[axis] - 2 * r, 0.0f);
        p.shape = makeCapsule(axis, r, cylinder);
        p.volume = kPi * r * r * (cylinder + 4.0f / 3.0f * r);
    } else {
        std::vector<Vec3> tris;
        c.localTriangles(tris);
        // Vertices are taken relative to the centre because the shape's origin is later placed at
        // the transformed centre.
        for (auto& v : tris) v = (v - c.center) * p.scale;
        if (tris.empty()) {
            // Nothing to collide with; a body still needs a convex shape to move.
            if (forBody) p.shape = std::make_unique<btSphereShape>(kMinSize);
            else p.shape = std::make_unique<btEmptyShape>();
            p.volume = 0;
        } else if (forBody) {
            // Bullet moves only convex shapes: a moving mesh collides as its hull.
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which is then done once below instead of
            // for each point.
            for (const auto& v : tris) hull->addPoint(toBt(v), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            btVector3 lo, hi;
            hull->getAabb(btTransform::getIdentity(), lo, hi);
            const Vec3 ext = glm::max(toVec(hi - lo), Vec3(kMinSize));
            // The bounding box stands in for the hull's true volume, as a rough weight.
            p.volume = ext.x * ext.y * ext.z;
            p.shape = std::move(hull);
        } else {
            // The Bullet shape only points to this mesh, so the part has to own it for as long as
            // the shape is in use. The loop bound drops an incomplete last triangle.
            p.mesh = std::make_unique<btTriangleMesh>();
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                p.mesh->addTriangle(toBt(tris[i]), toBt(tris[i + 1]), toBt(tris[i + 2]), false);
            p.shape = std::make_unique<btBvhTriangleMeshShape>(p.mesh.get(), true);
            p.volume = 0;
        }
    }
}

void Engine::buildStatic(Entry& e) {
    Part& p = e.parts[0];
    Collider& c = *p.collider;
    Object& o = *e.owner;
    p.key = c.shapeKey();
    p.center = c.center;
    p.scale = o.lossyScale();
    // The object is made once and kept over later rebuilds, so pointers to it stay valid.
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserPointer(&e);
    }
    buildPartShape(p, false);
    e.object->setCollisionShape(p.shape.get());
    int flags = e.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // This flag stops the pushing but not the contacts, which scanTriggers reads.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->forceActivationState(e.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.layer = o.layer();
    e.watch.capture(o, nullptr);
    placeStatic(e);
}

void Engine::placeStatic(Entry& e) {
    const Part& p = e.parts[0];
    e.object->setWorldTransform(toBt(e.owner->transformPoint(p.center), e.owner->rotation()));
    // The bounds are refreshed at once, so a query made before the next step finds the object in
    // its new place.
    if (e.inWorld) world_->updateSingleAabb(e.object.get());
}

void Engine::buildController(Entry& e) {
    Part& p = e.parts[0];
    auto& cc = static_cast<CharacterController&>(*p.collider);
    Object& o = *e.owner;
    p.key = cc.shapeKey();
    p.center = cc.center;
    p.scale = o.lossyScale();
    const Vec3 s = glm::abs(p.scale);
    // The capsule stands on y, so the x and z scales set its radius and the y scale its height.
    const float r = std::max(std::abs(cc.radius) * std::max(s.x, s.z), 0.01f);
    const float cylinder = std::max(std::abs(cc.height) * s.y - 2 * r, 0.0f);
    if (!e.object) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setUserPointer(&e);
    }
    p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    e.object->setCollisionShape(p.shape.get());
    e.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    e.object->forceActivationState(DISABLE_DEACTIVATION);
    e.layer = o.layer();
    e.watch.capture(o, nullptr);
    // The owner's rotation moves the centre but does not tilt the capsule.
    e.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(o.transformPoint(cc.center))));
}

void Engine::rebuildBody(Entry& e) {
    releaseJoints(e);  // their frames are in the body's frame, which may move
    // The body stays out of the world until the last line. applyBodyFields puts back only a body
    // that it found there, so this one is not added before placeBody has set its pose.
    removeFromWorld(e);
    Object& owner = *e.owner;
    const Vec3 bodyPos = owner.position();
    const Quat toBody = glm::conjugate(owner.rotation());

    // Each part's place in the body's frame; the centre of mass is where the
    // volume is.
    std::vector<btTransform> places;
    Vec3 com(0);
    float volume = 0;
    for (auto& p : e.parts) {
        Collider& c = *p.collider;
        Object& co = c.object();
        p.key = c.shapeKey();
        p.center = c.center;
        p.scale = co.lossyScale();
        p.watch.capture(co, &owner);
        buildPartShape(p, true);
        const Vec3 at = toBody * (co.transformPoint(c.center) - bodyPos);
        places.push_back(toBt(at, toBody * co.rotation()));
        // Parts of volume 1 at x = 0 and volume 3 at x = 4 put the centre at 12 / 4, so x = 3.
        com += at * p.volume;
        volume += p.volume;
    }
    std::unique_ptr<btCollisionShape> shape;
    if (e.parts.empty()) {
        // A body without colliders still falls; it just touches nothing.
        shape = std::make_unique<btSphereShape>(0.05f);
        e.offsetPosition = Vec3(0);
        e.offsetRotation = Quat(1, 0, 0, 0);
    } else if (e.parts.size() == 1) {
        // One part is the body itself: Bullet sweeps only such convex bodies
        // against walls when they move fast.
        e.offsetPosition = toVec(places[0].getOrigin());
        e.offsetRotation = toQuat(places[0].getRotation());
        // Ownership moves on to e.compound below, which leaves the part's own shape pointer null.
        shape = std::move(e.parts[0].shape);
    } else {
        // If no part has any volume, the owner's origin is used, which avoids a division by zero.
        e.offsetPosition = volume > 0 ? com / volume : Vec3(0);
        e.offsetRotation = Quat(1, 0, 0, 0);
        auto compound = std::make_unique<btCompoundShape>(e.parts.size() > 8);
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            // Bullet takes a body's origin as its centre of mass, so the parts are shifted back by
            // the offset that placeBody adds to the body's position.
            places[i].setOrigin(places[i].getOrigin() - toBt(e.offsetPosition));
            // The compound only points to its children, so the parts must go on owning their
            // shapes.
            compound->addChildShape(places[i], e.parts[i].shape.get());
        }
        shape = std::move(compound);
    }
    e.ownerScale = owner.lossyScale();

    if (!e.object) {
        // The mass of 1 is provisional. applyBodyFields sets the real mass and inertia before the
        // body joins the world.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get());
        e.object = std::make_unique<btRigidBody>(info);
        e.object->setUserPointer(&e);
    } else {
        // The object gets its new shape before the assignment to e.compound below frees the old
        // one.
        e.object->setCollisionShape(shape.get());
    }
    e.compound = std::move(shape);

    btRigidBody& rb = *e.rigid();
    btVector3 lo, hi;
    e.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const float smallest = std::max(0.0f, std::min({hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z()}) * 0.5f);
    // Fast small things (a dart, a dropped key) are swept so they do not pass through walls.
    rb.setCcdMotionThreshold(e.parts.empty() ? 0 : smallest);
    // For a shape of 0.1 by 0.1 by 0.4, smallest is 0.05 and the swept sphere's radius 0.04, so
    // the sphere is thinner than the shape.
    rb.setCcdSweptSphereRadius(smallest * 0.8f);

    e.layer = owner.layer();
    e.watch.capture(owner, nullptr);
    // A value that differs from any non-negative mass makes applyBodyFields take its mass branch.
    e.applied.mass = -1;  // inertia belongs to the new shape
    applyBodyFields(e);
    placeBody(e);
    addToWorld(e);
}

void Engine::applyBodyFields(Entry& e) {
    Rigidbody& b = *e.body;
    btRigidBody* rb = e.rigid();
    if (!rb) return;  // not built yet: the build applies them
    auto& a = e.applied;
    const bool wasKinematic = a.kinematic;
    if (a.mass != b.mass || a.kinematic != b.isKinematic) {
        const bool wasIn = e.inWorld;
        removeFromWorld(e);  // Bullet wants mass and kind changed outside the world
        if (b.isKinematic) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setMassProps(0, btVector3(0, 0, 0));
            rb->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // Bullet treats a mass of 0 as static, so a dynamic body is kept above it.
            const float mass = std::max(b.mass, 1e-4f);
            btVector3 inertia(0, 0, 0);
            e.compound->calculateLocalInertia(mass, inertia);
            rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setMassProps(mass, inertia);
            // The state must be forced, because a plain setActivationState does not leave the
            // DISABLE_DEACTIVATION that a kinematic body has.
            rb->forceActivationState(ACTIVE_TAG);
            rb->setDeactivationTime(0);
        }
        rb->updateInertiaTensor();
        if (wasKinematic != b.isKinematic) {
            // Let go of (or take over from) Bullet's own kinematic velocity.
            rb->setLinearVelocity(btVector3(0, 0, 0));
            rb->setAngularVelocity(btVector3(0, 0, 0));
            rb->setInterpolationWorldTransform(rb->getWorldTransform());
        }
        a.mass = b.mass;
        a.kinematic = b.isKinematic;
        if (wasIn) addToWorld(e);
    }
    a.gravity = b.useGravity;
    // Bullet gives a dynamic body the world's gravity whenever it is added, unless this flag is
    // set.
    if (b.useGravity) rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // This comes after setMassProps because Bullet turns the acceleration into a force with the
    // current mass.
    rb->setGravity(b.useGravity && !b.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
    a.drag = b.drag;
    a.angularDrag = b.angularDrag;
    rb->setDamping(bulletDamping(b.drag), bulletDamping(b.angularDrag));
    a.freezeRotation = b.freezeRotation;
    rb->setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    // A zero angular factor stops new spin but leaves the spin the body already has.
    if (b.freezeRotation) rb->setAngularVelocity(btVector3(0, 0, 0));
    if (!b.isKinematic) rb->activate(true);
}

void Engine::placeBody(Entry& e) {
    btRigidBody* rb = e.rigid();
    if (!rb) return;
    const Quat q = e.owner->rotation();
    // The stored offset is turned with the owner: with the owner at x = 10, unrotated, and an
    // offset of 3 on x, the body sits at x = 13.
    const btTransform t = toBt(e.owner->position() + q * e.offsetPosition, q * e.offsetRotation);
    rb->setWorldTransform(t);
    // A kinematic body keeps its old interpolation transform, since Bullet works out its velocity
    // from the difference between that and the new pose.
    if (e.dynamic()) {
        rb->setInterpolationWorldTransform(t);
        rb->activate(true);
    }
    if (e.inWorld) world_->updateSingleAabb(rb);
}

}  // namespace vt::physics_detail
