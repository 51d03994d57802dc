#pragma once
// Collider components. Their shapes are plain fields set by the scene; the
// physics layer (Bullet) brings them to life while they are enabled and a
// PhysicsSystem is installed. Without one they are inert data (the scene
// checker, the map picture and the navmesh builder still read them).
//
// A collider moves with the nearest enabled Rigidbody on its object or above
// it; without one it follows its own object every physics step (a door
// animated by a clip carries its collider along). A collider on an object
// marked static is taken at its word: it is placed once and never watched.
// Its shape follows the object's scale (non-uniform scale of a rotated child
// is approximated, as the scale along its own axes).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

class Rigidbody;
namespace physics_detail {
class Engine;
struct Entry;
}  // namespace physics_detail

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

// The values a collider's shape is built from; the physics layer rebuilds the
// shape when they change.
struct ColliderShapeKey {
    int kind = 0;
    float v[5]{};
    std::size_t count = 0;
    bool operator==(const ColliderShapeKey&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's local space

    ~Collider() override;

    // The shape as world-space triangles (three points each), for the navmesh
    // builder and the map picture. Winding is counter-clockwise seen from
    // outside: cross(b - a, c - a) points out of the shape.
    virtual void worldTriangles(std::vector<Vec3>& out) const;
    virtual Bounds worldBounds() const;
    // The same triangles in the object's local space, centre offset included.
    virtual void localTriangles(std::vector<Vec3>& out) const = 0;
    virtual ColliderShapeKey shapeKey() const = 0;

    // The rigid body this collider moves with, or null (static, or not in a physics world).
    Rigidbody* attachedRigidbody() const;
    // In a physics world right now.
    bool simulated() const { return engine_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    physics_detail::Engine* physicsEngine() const { return engine_; }

private:
    friend class physics_detail::Engine;
    physics_detail::Engine* engine_ = nullptr;
    physics_detail::Entry* entry_ = nullptr;  // the engine's record this collider is part of
    int part_ = 0;                // index within that record
    std::uint64_t physicsId_ = 0;  // stable order for trigger pairs; 0 until first registered
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    void localTriangles(std::vector<Vec3>& out) const override;
    ColliderShapeKey shapeKey() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void localTriangles(std::vector<Vec3>& out) const override;
    ColliderShapeKey shapeKey() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // axis: 0 x, 1 y, 2 z
    void localTriangles(std::vector<Vec3>& out) const override;
    ColliderShapeKey shapeKey() const override;
};

// A triangle mesh: an explicit list of local-space triangles, or a generated
// shape fitted into the box of `size` around the centre:
//   "stairs"  `steps` steps climbing towards +z, the top step at the full height;
//   "wedge"   a ramp from the bottom at -z up to the full height at +z.
// On a static object it is exact; on a moving body it collides as its convex hull.
class MeshCollider : public Collider {
public:
    std::string shape;  // "", "stairs", "wedge"
    Vec3 size{1, 1, 1};
    int steps = 8;
    std::vector<Vec3> triangles;  // local space, three points per triangle
    void localTriangles(std::vector<Vec3>& out) const override;
    ColliderShapeKey shapeKey() const override;
};

}  // namespace vt
