/*
 * Hands physics queries, settings and frame hooks to the Engine that each PhysicsSystem owns, so
 * that callers need no Bullet types. The overlap queries do some work first: they build a
 * temporary Bullet shape, keep its radius above zero and pass it on with a placement. The free
 * functions at the end look up the PhysicsSystem of the current world at each call and go through
 * its methods, falling back to an empty or default answer when there is none.
 */
#include "platform/physics/PhysicsSystem.h"


#include "platform/physics/detail/Engine.h"

namespace vt {

using physics_detail::toBt;

PhysicsSystem::PhysicsSystem(World* world) : engine_(std::make_unique<physics_detail::Engine>(world)) {}

// Defined here rather than in the header, where Engine is only declared: the unique_ptr needs the
// complete type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::beginFrame() { engine_->sync(); }

void PhysicsSystem::fixedStep(float dt) { engine_->step(dt); }

bool PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                            bool hitTriggers) {
    return engine_->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                                  bool hitTriggers) {
    return engine_->raycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsSystem::overlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers) {
    // A radius of zero or less becomes 0.0001, so Bullet gets a shape with some size. The shape
    // lives on the stack and lasts for this query.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return engine_->overlap(sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsSystem::overlapCapsule(Vec3 a, Vec3 b, float radius, int layerMask, bool hitTriggers) {
    const Vec3 axis = b - a;
    const float length = glm::length(axis);
    // Two ends that coincide have no direction: axis / length below would divide by almost
    // nothing, and the capsule is a sphere anyway.
    if (length < 1e-6f) return overlapSphere(a, radius, layerMask, hitTriggers);
    // Bullet measures a capsule's height between the centres of its end spheres, so the length
    // goes in as it is. Ends at (0,0,0) and (0,2,0) with radius 0.5 give height 2, 3 with the
    // caps, centred on (0,1,0).
    btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    // Bullet's capsule lies along y.
    const Quat turn(Vec3(0, 1, 0), axis / length);
    return engine_->overlap(capsule, toBt((a + b) * 0.5f, turn), layerMask, hitTriggers);
}

Vec3 PhysicsSystem::gravity() const { return engine_->gravity(); }
void PhysicsSystem::setGravity(Vec3 g) { engine_->setGravity(g); }

void PhysicsSystem::ignoreCollision(Collider& a, Collider& b, bool ignore) { engine_->ignoreCollision(a, b, ignore); }
bool PhysicsSystem::collisionIgnored(const Collider& a, const Collider& b) const {
    return engine_->collisionIgnored(a, b);
}
void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) { engine_->ignoreLayerCollision(a, b, ignore); }
bool PhysicsSystem::layerCollisionIgnored(int a, int b) const { return engine_->layerCollisionIgnored(a, b); }

void PhysicsSystem::syncTransforms() { engine_->sync(); }

std::size_t PhysicsSystem::bulletObjectCount() { return engine_->objectCount(); }

// ---------------------------------------------------------------- free functions

namespace physics {

namespace {
PhysicsSystem* current() {
    World* w = World::current();
    return w ? w->system<PhysicsSystem>() : nullptr;
}
}  // namespace

bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask, bool hitTriggers) {
    auto* s = current();
    // Without a system the ray misses and `hit` is left untouched.
    return s && s->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

bool raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return raycast(origin, direction, maxDistance, hit, layerMask, false);
}

std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool hitTriggers) {
    auto* s = current();
    return s ? s->raycastAll(origin, direction, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers) {
    auto* s = current();
    return s ? s->overlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

Vec3 gravity() {
    auto* s = current();
    return s ? s->gravity() : kDefaultGravity;
}

void setGravity(Vec3 g) {
    // Without a system the value is dropped, not kept for one installed later.
    if (auto* s = current()) s->setGravity(g);
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (auto* s = current()) s->ignoreCollision(a, b, ignore);
}

}  // namespace physics

}  // namespace vt
