#pragma once
// Inside the physics layer only: the Bullet world and the records that tie
// colliders, bodies and controllers to Bullet objects. Game code includes
// PhysicsSystem.h and never this file.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt::physics_detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }

// Remembers the local transforms of an object and of its parents up to (not
// including) `stop`, so that a move anywhere in the chain is seen without
// building matrices every step.
class TransformWatch {
public:
    enum class Change { None, Moved, Reparented };
    void capture(const Object& from, const Object* stop);
    Change check(const Object& from, const Object* stop) const;

private:
    struct Link {
        const Object* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Link> links_;
};

enum class Kind { Static, Body, Controller };

// One collider's share of an entry.
struct Part {
    Collider* collider = nullptr;
    ColliderShapeKey key;
    Vec3 center{0};
    Vec3 scale{1};
    TransformWatch watch;  // from the collider's object up to the entry's owner
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // the triangles a static mesh shape points at
    float volume = 0;
};

// One Bullet object: a collider of its own (static or moving, solid or trigger),
// a rigid body made of the solid colliders below it, or a character controller.
struct Entry {
    Kind kind = Kind::Static;
    Object* owner = nullptr;     // the object this entry follows (or, for a dynamic body, drives)
    Rigidbody* body = nullptr;   // Kind::Body
    Rigidbody* riding = nullptr;  // Kind::Static trigger carried by a body
    std::vector<Part> parts;     // Body: its solid colliders in compound order; else exactly one
    std::unique_ptr<btCollisionShape> compound;  // Body: the shape made of the parts
    std::unique_ptr<btCollisionObject> object;   // a btRigidBody for bodies
    TransformWatch watch;                        // the owner up to the root
    // Body: where the Bullet body sits in the owner's frame (position unscaled):
    // the centre of mass, turned like the only part when there is just one.
    Vec3 offsetPosition{0};
    Quat offsetRotation{1, 0, 0, 0};
    Vec3 ownerScale{1};  // Body: the owner's scale its parts were built at
    int layer = 0;
    bool trigger = false;
    bool moving = false;  // Kind::Static that has moved: kinematic from then on
    bool settled = false;  // looked at by a sync since it joined
    bool inWorld = false;
    bool dirty = false;  // Body: parts changed; rebuilt before the next use
    bool recover = true;  // Controller: may overlap something; push out before the next move
    std::uint64_t freshUntil = 0;  // its pairs are new until this step has looked at them
    std::size_t slot = 0;
    // Body fields as last applied to Bullet.
    struct Applied {
        float mass = -1, drag = -1, angularDrag = -1;
        bool kinematic = false, gravity = true, freezeRotation = false;
    } applied;

    bool dynamic() const { return kind == Kind::Body && !applied.kinematic; }
    // Moves on its own or is moved by game code: worth testing against static things.
    bool active() const { return kind != Kind::Static || moving; }
    Rigidbody* carrier() const { return kind == Kind::Body ? body : riding; }
    btRigidBody* rigid() const { return kind == Kind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

// What the controller's sweeps meet.
struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vec3 point{0}, normal{0};
    Collider* collider = nullptr;
};

class Engine {
public:
    explicit Engine(World* world);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- components (from their onEnable/onDisable/onDestroy; notify false in destructors)
    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool notify);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b, bool notify);
    // The body's Bullet object with its fields applied, or null.
    btRigidBody* bulletBody(Rigidbody& b);
    Rigidbody* attachedBody(const Collider& c) const;
    int moveController(CharacterController& cc, Vec3 motion);
    void addJoint(HingeJoint& j);
    void removeJoint(HingeJoint& j);
    float jointAngle(const HingeJoint& j);

    // --- frame
    void sync();
    void step(float dt);

    // --- queries (Queries.cpp)
    bool raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit, int mask, bool triggers);
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 dir, float maxDistance, int mask, bool triggers);
    std::vector<Collider*> overlap(btConvexShape& shape, const btTransform& where, int mask, bool triggers);
    SweepHit sweep(const Entry& self, const btConvexShape& shape, Vec3 from, Vec3 to);
    // The normal of the first solid surface a controller would meet along from..to.
    bool probe(const Entry& self, Vec3 from, Vec3 to, Vec3& normal);
    // Pushes a controller's capsule centre out of static and kinematic things it overlaps.
    void depenetrate(Entry& self, Vec3& center);

    // --- settings
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);
    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool collisionIgnored(const Collider& a, const Collider& b) const;
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layerCollisionIgnored(int a, int b) const;
    // The broadphase filter: whether Bullet should look at this pair at all.
    bool pairAllowed(const Entry& a, const Entry& b) const;
    bool layersCollide(int a, int b) const;
    bool pairIgnored(const Entry& a, const Entry& b) const;

    std::size_t objectCount();
    // The collider a Bullet hit names (child index of a body's compound).
    static Collider* colliderOf(const btCollisionObject* o, int childIndex);
    static Entry* entryOf(const btCollisionObject* o) { return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr; }

private:
    struct Filter;
    class Dispatcher;

    // Registration without trigger or ignore bookkeeping (re-homing a collider).
    void attach(Collider& c);
    void detach(Collider& c);
    void reattach(Collider& c);
    Rigidbody* findBody(const Collider& c) const;
    void adoptColliders(Rigidbody& b);

    Entry& newEntry(Kind kind, Object& owner);
    void destroyEntry(Entry& e);
    void addToWorld(Entry& e);
    void removeFromWorld(Entry& e);
    void refreshPairs(Entry& e);

    // Shapes.cpp
    void buildPartShape(Part& p, bool forBody);
    void buildStatic(Entry& e);
    void buildController(Entry& e);
    void rebuildBody(Entry& e);
    void applyBodyFields(Entry& e);
    void placeStatic(Entry& e);
    void placeBody(Entry& e);
    void flush();

    // Per-step upkeep.
    void syncStatic(Entry& e, std::vector<Collider*>& rehome);
    void syncBody(Entry& e, std::vector<Collider*>& rehome);
    void syncController(Entry& e);
    void writeBack();

    // Joints.cpp
    struct JointRecord {
        HingeJoint* joint = nullptr;
        std::unique_ptr<btHingeConstraint> constraint;
        const btRigidBody* a = nullptr;
        const btRigidBody* b = nullptr;
    };
    // A body was rebuilt or is going: hinges on it are made again at the next flush.
    void releaseJoints(const Entry& body);
    void dropConstraint(JointRecord& r);
    void buildJoint(JointRecord& r);
    void buildJoints();

    // Triggers.cpp
    enum class TriggerEvent { Enter, Stay, Exit };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct TriggerPair {
        Ref<Collider> trigger, other;
        std::uint64_t seen = 0;
    };
    struct PendingEvent {
        TriggerEvent event;
        PairKey key;
        // Exits only: their pair has left the table by the time they are told.
        Ref<Collider> trigger, other;
        Ref<Object> triggerCarrier, otherCarrier;  // the bodies' objects, when not the colliders' own
    };
    void scanTriggers();
    void dispatchTriggers(const std::vector<PendingEvent>& events);
    PendingEvent makeExit(const PairKey& key, Collider& trigger, Collider& other) const;
    Object* carrierOf(const Collider& c) const;
    void deliver(const PendingEvent& e);
    void tell(TriggerEvent ev, const PairKey* pair, Object* place, const Ref<Collider>& about);

    World* worldRef_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> dirtyBodies_;
    std::vector<std::pair<Collider*, Collider*>> ignored_;
    std::uint32_t layerIgnore_[32]{};
    Vec3 gravity_{0, -9.81f, 0};
    std::uint64_t nextColliderId_ = 0;
    std::uint64_t stepCount_ = 0;  // physics steps taken
    std::map<PairKey, TriggerPair> triggerPairs_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    bool jointsDirty_ = false;
};

}  // namespace vt::physics_detail
