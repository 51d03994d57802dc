// The character controller's move: lift by the step height, slide sideways,
// come down again, with Bullet convex sweeps of the capsule for every leg.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/physics/detail/Engine.h"

namespace vt::physics_detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kGroundNormalY = 0.05f;  // anything facing up at least this much is ground

struct Touch {
    Ref<Collider> collider;
    Vec3 point, normal;
    float travelled;
};

struct MoveResult {
    Vec3 center{0};
    int flags = CollisionFlags::None;
    bool landedSteep = false;  // ended on ground steeper than the slope limit
    bool stuck = false;        // a sweep started inside something
    float lowestBlock = std::numeric_limits<float>::max();  // height of the lowest wall contact
    float landing = -std::numeric_limits<float>::max();     // height of the contact it came to stand on
    std::vector<Touch> touches;
};

// How far a move got along the ground in the direction asked for.
float progress(Vec3 from, Vec3 to, Vec3 motion) {
    const Vec3 flat(motion.x, 0, motion.z);
    const float len = glm::length(flat);
    return len > 0 ? glm::dot(to - from, flat / len) : 0.0f;
}

enum class Leg { Up, Side, Down };

class Mover {
public:
    Mover(Engine& engine, Entry& self, const CharacterController& cc)
        : engine_(engine), self_(self), shape_(static_cast<const btCapsuleShape&>(*self.parts[0].shape)),
          skin_(std::max(cc.skinWidth, 1e-3f)), stepOffset_(std::max(cc.stepOffset, 0.0f)),
          walkableY_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)))) {}

    // The highest edge a step can get onto, from the capsule at `center` (which
    // floats a skin above the ground it stands on).
    float stepTop(Vec3 center) const {
        return center.y - shape_.getHalfHeight() - shape_.getRadius() - skin_ + stepOffset_ + 0.01f;
    }

    MoveResult run(Vec3 start, Vec3 motion, float stepHeight) {
        MoveResult r;
        start_ = start;
        stepTop_ = stepTop(start);
        r.center = start;
        const Vec3 side(motion.x, 0, motion.z);
        float lifted = 0;
        if (const float up = stepHeight + std::max(motion.y, 0.0f); up > 0) {
            const float went = slide(r, Vec3(0, up, 0), Leg::Up);
            lifted = std::min(went, stepHeight);
            if (motion.y > 0 && went < up - 1e-5f) r.flags |= CollisionFlags::Above;
            // A ceiling met only while lifting for a step is not something the walker hit.
            else r.touches.clear();
        }
        slide(r, side, Leg::Side);
        if (const float down = lifted + std::max(-motion.y, 0.0f); down > 0) slide(r, Vec3(0, -down, 0), Leg::Down);
        r.landedSteep = lifted > 0 && r.landedSteep && r.center.y > start.y + 1e-4f;
        return r;
    }

    // Walking off a step: come down onto ground up to `depth` below instead of floating a step.
    void snapDown(MoveResult& r, float depth) {
        const float reach = depth + skin_;
        const SweepHit h = engine_.sweep(self_, shape_, r.center, r.center - Vec3(0, reach, 0));
        if (!h.hit || !(h.normal.y >= walkableY_ || walkableUnder(r.center, h))) return;
        r.center.y -= std::max(h.fraction * reach - skin_, 0.0f);
        r.flags |= CollisionFlags::Below;
        note(r, h);
    }

private:
    // Moves along `want` as far as it goes, sliding along what it meets; returns the distance covered.
    float slide(MoveResult& r, Vec3 want, Leg leg) {
        const Vec3 original = want;
        float covered = 0;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float len = glm::length(want);
            if (len < 1e-6f) break;
            const Vec3 dir = want / len;
            // Looking a skin further than the move sees what we would end up touching.
            const float reach = len + skin_;
            const SweepHit h = engine_.sweep(self_, shape_, r.center, r.center + dir * reach);
            if (!h.hit) {
                r.center += want;
                covered += len;
                break;
            }
            if (h.fraction <= 0) r.stuck = true;
            // Stop where a skin's width is left between us and the surface; if we
            // started closer than that, step back out along its normal.
            const float approach = std::max(-glm::dot(dir, h.normal), 1e-3f);
            const float distance = h.fraction * reach;
            const float travel = std::clamp(distance - skin_ / approach, 0.0f, len);
            r.center += dir * travel;
            covered += travel;
            if (const float gap = (distance - travel) * approach; gap < skin_) {
                // Coming down onto an edge, back off upwards: along its slanted
                // normal would push the walker back down the stairs.
                if (leg == Leg::Down && h.normal.y >= 0.5f) r.center.y += (skin_ - gap) / h.normal.y;
                else r.center += h.normal * (skin_ - gap);
            }
            Vec3 rest = dir * (len - travel);
            Vec3 plane = h.normal;
            const bool ground = h.normal.y >= walkableY_;
            switch (leg) {
                case Leg::Up:
                    note(r, h);
                    return covered;  // the ceiling stops the lift
                case Leg::Side:
                    // The round foot meets a step's edge at a slant that looks walkable:
                    // an edge is stepped onto, only a real slope is walked up.
                    if (!ground || onEdge(r.center, h)) {
                        // Too steep to walk up: a wall, whatever its slant.
                        const Vec3 flat(h.normal.x, 0, h.normal.z);
                        if (glm::length(flat) > 1e-4f) plane = glm::normalize(flat);
                        r.flags |= CollisionFlags::Sides;
                        r.lowestBlock = std::min(r.lowestBlock, h.point.y);
                    }
                    note(r, h);
                    break;
                case Leg::Down: {
                    // On the edge of a step the capsule's contact normal leans
                    // out; what counts is the surface it rests on.
                    const bool standing = ground || walkableUnder(r.center, h);
                    if (h.normal.y > kGroundNormalY) {
                        r.flags |= CollisionFlags::Below;
                        r.landedSteep = !standing;
                    }
                    note(r, h);
                    if (!standing) break;
                    r.landing = h.point.y;
                    return covered;  // no sliding down what can be stood on
                }
            }
            rest -= plane * glm::dot(rest, plane);
            if (glm::dot(rest, original) <= 0) break;  // sliding would turn us back
            want = rest;
        }
        return covered;
    }

    // The surface right under a contact point, a hair further from the capsule's
    // axis so that an edge shows its top.
    bool surfaceUnder(Vec3 center, const SweepHit& h, Vec3& normal) {
        Vec3 out(h.point.x - center.x, 0, h.point.z - center.z);
        const float len = glm::length(out);
        out = len > 1e-5f ? out / len : Vec3(0);
        const Vec3 from = h.point + out * 0.01f + Vec3(0, 0.05f, 0);
        return engine_.probe(self_, from, from - Vec3(0, 0.1f, 0), normal);
    }

    // Whether the capsule rests on an edge no higher than a step whose top is
    // flat enough to stand on.
    bool walkableUnder(Vec3 center, const SweepHit& h) {
        if (h.normal.y <= kGroundNormalY || h.point.y > stepTop_) return false;
        Vec3 n;
        return surfaceUnder(center, h, n) && n.y >= walkableY_;
    }

    // Whether a contact is on an edge rather than on a face: the surface under
    // it is flatter than the contact's slant.
    bool onEdge(Vec3 center, const SweepHit& h) {
        Vec3 n;
        return surfaceUnder(center, h, n) && n.y > h.normal.y + 0.05f;
    }

    void note(MoveResult& r, const SweepHit& h) {
        for (const auto& t : r.touches)
            if (t.collider.tryGet() == h.collider) return;
        r.touches.push_back({Ref<Collider>(h.collider), h.point, h.normal, glm::distance(start_, r.center)});
    }

    Engine& engine_;
    Entry& self_;
    const btCapsuleShape& shape_;
    float skin_;
    float stepOffset_;
    float walkableY_;
    float stepTop_ = 0;  // the highest edge a move may step onto
    Vec3 start_{0};
};

}  // namespace

int Engine::moveController(CharacterController& cc, Vec3 motion) {
    flush();
    Entry& e = *cc.entry_;
    syncController(e);
    Object& o = *e.owner;
    const float dt = o.world().time.delta();
    const float length = glm::length(motion);
    if (!(length > 0) || length < cc.minMoveDistance) {
        cc.velocity_ = Vec3(0);
        return cc.flags_ = CollisionFlags::None;
    }

    const Vec3 start = o.transformPoint(cc.center);
    Vec3 from = start;
    // The sweeps keep a skin's gap: only a teleport, a new shape or something
    // moving into the capsule can make it overlap.
    if (e.recover) depenetrate(e, from);
    Mover mover(*this, e, cc);
    MoveResult r = mover.run(from, motion, 0);
    // Blocked low down while walking on the ground: try again lifted by a step. A
    // step that ends on ground too steep to stand on was a slope, not a step.
    if (cc.grounded_ && cc.stepOffset > 0 && (r.flags & CollisionFlags::Sides) && r.lowestBlock <= mover.stepTop(from)) {
        MoveResult stepped = mover.run(from, motion, cc.stepOffset);
        // The round foot would roll onto edges a little higher than the step:
        // what it comes to stand on must be no higher than one.
        if (!stepped.landedSteep && stepped.landing <= mover.stepTop(from) &&
            progress(from, stepped.center, motion) > progress(from, r.center, motion) + 1e-4f)
            r = std::move(stepped);
    }
    if (cc.grounded_ && motion.y <= 0 && cc.stepOffset > 0 && !(r.flags & CollisionFlags::Below))
        mover.snapDown(r, cc.stepOffset);
    e.recover = r.stuck;

    o.setPosition(o.position() + (r.center - start));
    e.watch.capture(o, nullptr);
    e.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(r.center)));
    if (e.inWorld) world_->updateSingleAabb(e.object.get());
    cc.velocity_ = dt > 0 ? (r.center - start) / dt : Vec3(0);
    cc.flags_ = r.flags;
    cc.grounded_ = (r.flags & CollisionFlags::Below) != 0;

    const Vec3 direction = motion / length;
    const Ref<CharacterController> self(&cc);
    for (const auto& t : r.touches) {
        Collider* c = t.collider.tryGet();
        if (!c || !self) continue;
        const ControllerHit hit{&cc, c, c->attachedRigidbody(), &c->object(), t.point, t.normal, direction, t.travelled};
        std::vector<Ref<Component>> listeners;
        for (auto& comp : o.components()) listeners.emplace_back(comp.get());
        for (auto& ref : listeners)
            if (Component* comp = ref.tryGet(); comp && self && t.collider)
                o.world().call(*comp, "onControllerColliderHit", [&] { comp->onControllerColliderHit(hit); });
    }
    return r.flags;
}

}  // namespace vt::physics_detail
