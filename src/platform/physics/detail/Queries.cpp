// Ray casts, overlap tests and the controller's sweeps.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/Engine.h"

namespace vt::physics_detail {

namespace {

// Cap for endless rays: with an infinite maxDistance the end point, origin + dir * maxDistance,
// would not be finite.
constexpr float kMaxRayLength = 1e6f;

// The mask is shifted as unsigned, so -1 has every layer's bit set, and & 31 keeps the shift in
// range: layer 33 tests bit 1.
bool inMask(int layer, int mask) { return (std::uint32_t(mask) >> std::uint32_t(layer & 31)) & 1u; }

const Entry* entryOfProxy(const btBroadphaseProxy* p) {
    return Engine::entryOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

// Which colliders a query wants to see.
struct QueryFilter {
    int mask;
    bool triggers;

    // The coarse pass of the filter, run on a whole entry before its shape is tested. The empty
    // check has to come first because parts[0] is read below.
    bool wants(const Entry& e) const {
        if (e.parts.empty() || (e.trigger && !triggers)) return false;
        // A body's parts may sit on different layers: they are checked one by one.
        return e.kind == Kind::Body || inMask(e.parts[0].collider->object().layer(), mask);
    }
    // The fine pass, made once the part that was hit is known. Null means that there is no
    // collider for it or that its layer is not in the mask.
    Collider* collider(const btCollisionObject* o, int childIndex) const {
        Collider* c = Engine::colliderOf(o, childIndex);
        return c && inMask(c->object().layer(), mask) ? c : nullptr;
    }
};

// Bullet passes a compound's child index in m_triangleIndex and gives no shape info for a plain
// convex shape, which then counts as part 0.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : 0; }

// A ray against a box, exactly and several times cheaper than Bullet's general
// convex cast. Gives the fraction along from..to where it enters and the world
// normal there; like Bullet, a ray that starts inside misses.
bool rayBox(const btVector3& from, const btVector3& to, const btTransform& box, const btVector3& half,
            btScalar& fraction, btVector3& normal) {
    // A slab test in the box's own frame, where the faces line up with the axes. enter and leave
    // bound the stretch of the ray that is inside all slabs seen so far. With a half extent of 1
    // on x, a ray from x = -3 to x = 1 gives t1 = 0.5 and t2 = 1, so it enters halfway, with the
    // local normal (-1, 0, 0).
    const btTransform inv = box.inverse();
    const btVector3 a = inv(from), d = inv(to) - a;
    btScalar enter = 0, leave = 1, sign = 0;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces, so there is no crossing to divide for: it
        // is between them for its whole length or misses the box.
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - a[i]) / d[i], t2 = (half[i] - a[i]) / d[i];
        btScalar s = -1;  // going up the axis, it enters through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        // The second condition lets a ray that starts exactly on a face hit at fraction 0, which
        // t1 > enter alone would turn away.
        if (t1 > enter || (axis < 0 && t1 >= enter)) {
            enter = t1;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // No face was crossed at or after the start, so the ray began inside the box or has no length.
    if (axis < 0) return false;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    normal = box.getBasis() * n;
    fraction = enter;
    return true;
}

// Boxes (most of a house) are answered here; other shapes go on to Bullet's own test.
template <class Take>
bool boxOrBullet(const btBroadphaseProxy* proxy, const btVector3& from, const btVector3& to, const QueryFilter& filter,
                 Take take) {
    // The result is true only when Bullet should run its own test. False covers both a
    // filtered-out entry and a box already dealt with, whose hit, if there was one, has gone to
    // take. A body of several parts is a compound, so boxes among them go to Bullet.
    const Entry* e = entryOfProxy(proxy);
    if (!e || !filter.wants(*e)) return false;
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = obj->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    btScalar fraction;
    btVector3 normal;
    if (rayBox(from, to, obj->getWorldTransform(), static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(),
               fraction, normal))
        if (Collider* c = filter.collider(obj, 0)) take(c, obj, fraction, normal);
    return false;
}

RaycastHit makeHit(Collider& c, const btVector3& point, btVector3 normal, float distance) {
    if (normal.length2() > 0) normal.normalize();
    return {&c, &c.object(), c.attachedRigidbody(), toVec(point), toVec(normal), distance};
}

// Hits come by two routes, boxes from needsCollision and other shapes from addSingleResult. Both
// end in take, so a single m_closestHitFraction decides between them.
class ClosestRay : public btCollisionWorld::RayResultCallback {
public:
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f) : from_(from), to_(to), filter_(f) {
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Bullet asks this of every candidate; boxes are settled right here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet declares this hook const, yet a box hit has to be stored from here.
        auto* self = const_cast<ClosestRay*>(this);
        return boxOrBullet(proxy, from_, to_, filter_,
                           [self](Collider* c, const btCollisionObject* o, btScalar f, const btVector3& n) {
                               self->take(c, o, f, n);
                           });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = filter_.collider(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
        if (c)
            take(c, r.m_collisionObject, r.m_hitFraction,
                 normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // Bullet takes the returned fraction as the new limit of its search. For a filtered-out
        // part it is unchanged, so things behind that part can still be hit.
        return m_closestHitFraction;
    }
    void take(Collider* c, const btCollisionObject* o, btScalar fraction, const btVector3& n) {
        if (fraction >= m_closestHitFraction) return;
        m_closestHitFraction = fraction;
        m_collisionObject = o;
        best = c;
        normal = n;
        point = from_.lerp(to_, fraction);
    }
    Collider* best = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};

private:
    btVector3 from_, to_;
    QueryFilter filter_;
};

// Unlike ClosestRay, this leaves m_closestHitFraction as it is, so Bullet goes on reporting hits
// along the whole ray. They arrive in no useful order, possibly several for one collider, and
// raycastAll sorts and thins them.
class AllRay : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    AllRay(const btVector3& from, const btVector3& to, QueryFilter f) : from_(from), to_(to), filter_(f) {
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* self = const_cast<AllRay*>(this);
        return boxOrBullet(proxy, from_, to_, filter_,
                           [self](Collider* c, const btCollisionObject* o, btScalar f, const btVector3& n) {
                               self->m_collisionObject = o;
                               self->hits.push_back({c, float(f), n});
                           });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = filter_.collider(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
        if (!c) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({c, float(r.m_hitFraction), n});
        return m_closestHitFraction;
    }
    std::vector<Hit> hits;

private:
    btVector3 from_, to_;
    QueryFilter filter_;
};

// Collects the colliders a probe shape overlaps.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject* probe, QueryFilter f) : probe_(probe), filter_(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Entry* e = entryOfProxy(proxy);
        return e && filter_.wants(*e);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance is a gap: Bullet also reports points that are merely close.
        if (cp.getDistance() > 0) return 0;
        // The probe may be on either side of a contact, so the other object and its child index
        // are picked together.
        const bool probeFirst = w0->getCollisionObject() == probe_;
        Collider* c = filter_.collider(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                       probeFirst ? i1 : i0);
        // One collider can give several contact points but is listed once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    std::vector<Collider*> found;

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
};

// What a character controller collides with: solid things on layers that meet its own.
bool controllerMeets(const Engine& engine, const Entry& self, const Entry* e) {
    // Layers are compared for whole entries here, not part by part as in QueryFilter, so a body's
    // parts all meet the controller or none do.
    return e && e != &self && !e->trigger && !e->parts.empty() && engine.layersCollide(self.layer, e->layer) &&
           !engine.pairIgnored(self, *e);
}

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const Engine& engine, const Entry& self, const btVector3& motion)
        : engine_(engine), self_(self), motion_(motion.normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return controllerMeets(engine_, self_, entryOfProxy(proxy));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Unit length makes the threshold below a test of angle: dropping straight onto a floor
        // gives -1 and blocks, gliding along it gives 0 and is let through.
        if (n.length2() > 0) n.normalize();
        // Touching something we are moving away from (or along) is no obstacle.
        if (n.dot(motion_) > -1e-3f || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const Entry* e = Engine::entryOf(r.m_hitCollisionObject);
        // On a static mesh the index names a triangle, not a part, so it is used for bodies alone.
        const int child = e && e->kind == Kind::Body ? childIndexOf(r.m_localShapeInfo) : 0;
        Collider* c = Engine::colliderOf(r.m_hitCollisionObject, child);
        if (!c) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = {true, float(r.m_hitFraction), toVec(r.m_hitPointLocal), toVec(n), c};
        return r.m_hitFraction;
    }
    SweepHit hit;

private:
    const Engine& engine_;
    const Entry& self_;
    btVector3 motion_;
};

class ProbeRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ProbeRay(const Engine& engine, const Entry& self, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), engine_(engine), self_(self) {
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return controllerMeets(engine_, self_, entryOfProxy(proxy));
    }

private:
    const Engine& engine_;
    const Entry& self_;
};

// The deepest overlap of a controller with static or kinematic things.
class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const Engine& engine, const Entry& self) : engine_(engine), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Entry* e = entryOfProxy(proxy);
        // Dynamic bodies are pushed by the capsule, not the other way round.
        return controllerMeets(engine_, self_, e) && !e->dynamic();
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float d = cp.getDistance();
        // Overlaps have negative distances, so the smaller value is the deeper one.
        if (d >= deepest) return 0;
        deepest = d;
        // The normal points from the second object to the first.
        const bool selfFirst = w0->getCollisionObject() == self_.object.get();
        // The sign is flipped when needed, so that out points from the obstacle towards the
        // controller.
        out = toVec(selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        return 0;
    }
    // Starting just below 0 ignores overlaps of up to 0.0001. depenetrate reads an unchanged value
    // as nothing left to push out of.
    float deepest = -1e-4f;
    Vec3 out{0};

private:
    const Engine& engine_;
    const Entry& self_;
};

// The checks are written as !(x > y) so that NaN fails them too. On success dir has unit length,
// which lets the callers turn a hit fraction into a distance.
bool prepareRay(Vec3& dir, float& maxDistance) {
    const float len = glm::length(dir);
    if (!(len > 1e-8f) || !(maxDistance > 0) || !std::isfinite(len)) return false;
    dir /= len;
    maxDistance = std::min(maxDistance, kMaxRayLength);
    return true;
}

}  // namespace

// hit is left untouched on a miss. The ray's ends lie maxDistance apart, so over 10 units a
// fraction of 0.25 becomes a distance of 2.5.
bool Engine::raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit, int mask, bool triggers) {
    if (!prepareRay(dir, maxDistance)) return false;
    flush();
    const btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    ClosestRay cb(from, to, {mask, triggers});
    world_->rayTest(from, to, cb);
    if (!cb.best) return false;
    hit = makeHit(*cb.best, cb.point, cb.normal, cb.m_closestHitFraction * maxDistance);
    return true;
}

std::vector<RaycastHit> Engine::raycastAll(Vec3 origin, Vec3 dir, float maxDistance, int mask, bool triggers) {
    if (!prepareRay(dir, maxDistance)) return {};
    flush();
    const btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    AllRay cb(from, to, {mask, triggers});
    world_->rayTest(from, to, cb);
    // A mesh can be crossed more than once: keep each collider's nearest hit.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    for (const auto& h : cb.hits) {
        // The hits are in order of distance by now, so any later one on the same collider is
        // farther away.
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& r) { return r.collider == h.collider; })) continue;
        out.push_back(makeHit(*h.collider, from.lerp(to, h.fraction), h.normal, h.fraction * maxDistance));
    }
    return out;
}

std::vector<Collider*> Engine::overlap(btConvexShape& shape, const btTransform& where, int mask, bool triggers) {
    flush();
    // The probe is not added to the world. It borrows the caller's shape for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(where);
    OverlapCollector cb(&probe, {mask, triggers});
    world_->contactTest(&probe, cb);
    return cb.found;
}

SweepHit Engine::sweep(const Entry& self, const btConvexShape& shape, Vec3 from, Vec3 to) {
    // So short a motion has no usable direction, and SweepCallback has to normalize it.
    if (glm::distance(from, to) < 1e-7f) return {};
    SweepCallback cb(*this, self, toBt(to - from));
    // Both ends have the identity rotation, so the shape slides without turning, in the same
    // upright pose that buildController and depenetrate give the capsule.
    world_->convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), toBt(from)),
                            btTransform(btQuaternion::getIdentity(), toBt(to)), cb, 0);
    return cb.hit;
}

bool Engine::probe(const Entry& self, Vec3 from, Vec3 to, Vec3& normal) {
    ProbeRay cb(*this, self, toBt(from), toBt(to));
    world_->rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
    if (!cb.hasHit()) return false;
    normal = glm::normalize(toVec(cb.m_hitNormalWorld));
    return true;
}

// Each round pushes out of the deepest overlap and then tests again, since leaving one wall can
// press the capsule into another. Four rounds bound the work, so in a tight spot some overlap may
// remain. center is changed in place.
void Engine::depenetrate(Entry& self, Vec3& center) {
    for (int i = 0; i < 4; ++i) {
        // contactTest takes the pose from the object itself, so the object has to follow center
        // before each test.
        self.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
        PenetrationCallback cb(*this, self);
        world_->contactTest(self.object.get(), cb);
        if (cb.deepest >= -1e-4f) return;
        // The extra 0.0001 ends the push just clear of the surface: a deepest value of -0.05 moves
        // center by 0.0501 along out.
        center += cb.out * (-cb.deepest + 1e-4f);
    }
}

}  // namespace vt::physics_detail
