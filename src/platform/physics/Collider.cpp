/*
 * Describes the collider components to the registry, signs them in and out of the physics engine,
 * and turns their fields into triangles and shape keys. Each shape supplies localTriangles();
 * worldTriangles() places those points in the world and worldBounds() measures them, so neither
 * needs a physics engine. engine_ is null outside a physics world, hence the test before each use.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/detail/Engine.h"
#include "platform/physics/detail/Geometry.h"

namespace vt {

VT_COMPONENT(BoxCollider) {
    d.field("isTrigger", &BoxCollider::isTrigger);
    d.field("center", &BoxCollider::center);
    d.field("size", &BoxCollider::size);
}

VT_COMPONENT(SphereCollider) {
    d.field("isTrigger", &SphereCollider::isTrigger);
    d.field("center", &SphereCollider::center);
    d.field("radius", &SphereCollider::radius);
}

VT_COMPONENT(CapsuleCollider) {
    d.field("isTrigger", &CapsuleCollider::isTrigger);
    d.field("center", &CapsuleCollider::center);
    d.field("radius", &CapsuleCollider::radius);
    d.field("height", &CapsuleCollider::height);
    d.field("direction", &CapsuleCollider::direction);
}

VT_COMPONENT(MeshCollider) {
    d.field("isTrigger", &MeshCollider::isTrigger);
    d.field("center", &MeshCollider::center);
    d.field("shape", &MeshCollider::shape);
    d.field("size", &MeshCollider::size);
    d.field("steps", &MeshCollider::steps);
    d.field("triangles", &MeshCollider::triangles);
}

// ---------------------------------------------------------------- lifecycle

Collider::~Collider() {
    // The derived part is already gone here, so localTriangles() and shapeKey() can no longer be
    // called on this collider. Disabling and destroying pass true instead.
    if (engine_) engine_->removeCollider(*this, false);
}

void Collider::onEnable() {
    if (auto* s = world().system<PhysicsSystem>()) s->engine().addCollider(*this);
}

void Collider::onDisable() {
    if (engine_) engine_->removeCollider(*this, true);
}

void Collider::onDestroy() {
    if (engine_) engine_->removeCollider(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const { return engine_ ? engine_->attachedBody(*this) : nullptr; }

// ---------------------------------------------------------------- geometry

void Collider::worldTriangles(std::vector<Vec3>& out) const {
    // Points already in out belong to the caller and must not be transformed: with 36 there, work
    // starts at index 36.
    const std::size_t first = out.size();
    localTriangles(out);
    const Mat4 m = object().localToWorld();
    for (std::size_t i = first; i < out.size(); ++i) out[i] = Vec3(m * Vec4(out[i], 1));
}

Bounds Collider::worldBounds() const {
    std::vector<Vec3> tris;
    worldTriangles(tris);
    // A mesh with no triangles gives a box of zero size at the object's position.
    if (tris.empty()) {
        const Vec3 p = object().position();
        return {p, p};
    }
    // Starting from a real point keeps the world origin from being drawn into the box.
    Bounds b{tris[0], tris[0]};
    for (const Vec3& p : tris) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void BoxCollider::localTriangles(std::vector<Vec3>& out) const {
    physics_detail::boxTriangles(center - size * 0.5f, center + size * 0.5f, out);
}

ColliderShapeKey BoxCollider::shapeKey() const { return {1, {size.x, size.y, size.z}, 0}; }

void SphereCollider::localTriangles(std::vector<Vec3>& out) const {
    // A sphere is a capsule whose straight part has length 0.
    physics_detail::capsuleTriangles(center, 1, radius, 0, out);
}

ColliderShapeKey SphereCollider::shapeKey() const { return {2, {radius}, 0}; }

void CapsuleCollider::localTriangles(std::vector<Vec3>& out) const {
    // The helper takes half the straight part: height 2 and radius 0.5 give 0.5. Height 0.8 would
    // give -0.1, so it is held at 0 and the shape becomes a sphere.
    physics_detail::capsuleTriangles(center, direction, radius, std::max(height * 0.5f - radius, 0.0f), out);
}

ColliderShapeKey CapsuleCollider::shapeKey() const {
    return {3, {radius, height, float(direction)}, 0};
}

void MeshCollider::localTriangles(std::vector<Vec3>& out) const {
    const Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    if (shape == "stairs") {
        physics_detail::stairsTriangles(lo, hi, std::max(steps, 1), out);
    } else if (shape == "wedge") {
        physics_detail::wedgeTriangles(lo, hi, out);
    } else {
        if (!shape.empty()) {
            // Shared by all mesh colliders, so only the first unknown shape in a run is logged.
            static bool told = false;
            if (!told) log("MeshCollider: unknown shape '", shape, "', using its triangles");
            told = true;
        }
        // Drops an incomplete last triangle: 7 points give 6.
        const std::size_t n = triangles.size() / 3 * 3;
        for (std::size_t i = 0; i < n; ++i) out.push_back(triangles[i] + center);
    }
}

ColliderShapeKey MeshCollider::shapeKey() const {
    // Kinds keep shapes with equal numbers apart. An unknown name shares 4 with the empty one,
    // matching the fallback in localTriangles().
    const int kind = shape == "stairs" ? 5 : shape == "wedge" ? 6 : 4;
    return {kind, {size.x, size.y, size.z, float(steps)}, triangles.size()};
}

}  // namespace vt
