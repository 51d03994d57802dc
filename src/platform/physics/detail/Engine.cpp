/*
 * Keeps a Bullet world in step with the objects' colliders and bodies. Each registered collider
 * belongs to an Entry: solid colliders of a body share the body's entry as parts, while static
 * colliders, triggers and controllers have their own. A step compares fields and transforms with
 * what Bullet was last given, simulates, writes the results back to the objects and then scans the
 * triggers. Changes to a body's parts just queue it in dirtyBodies_, and flush must run before its
 * Bullet body is used. Attaching and detaching can free entries, so no Entry reference may be held
 * across them.
 */
#include "platform/physics/detail/Engine.h"

#include <algorithm>

#include "platform/core/World.h"

namespace vt::physics_detail {

// ---------------------------------------------------------------- watching transforms

void TransformWatch::capture(const Object& from, const Object* stop) {
    // Local values suffice, as a world transform changes only when one of them or the chain itself
    // does. `stop` is left out: a body's parts are watched up to the body's object, so moving the
    // whole body does not make its parts look moved. Null watches up to the root.
    links_.clear();
    for (const Object* o = &from; o && o != stop; o = o->parent())
        links_.push_back({o, o->localPosition(), o->localRotation(), o->localScale()});
}

// Walks the same chain as capture and compares exactly, so the smallest change counts. A different
// chain returns at once and outranks Moved, which is just remembered while the walk goes on.
TransformWatch::Change TransformWatch::check(const Object& from, const Object* stop) const {
    Change change = Change::None;
    std::size_t i = 0;
    for (const Object* o = &from; o && o != stop; o = o->parent(), ++i) {
        if (i >= links_.size() || links_[i].object != o) return Change::Reparented;
        const Link& l = links_[i];
        if (l.position != o->localPosition() || l.rotation != o->localRotation() || l.scale != o->localScale())
            change = Change::Moved;
    }
    // Catches a chain that got shorter: captured as door and room, now the door alone, the loop
    // ends with i at 1 against 2 links.
    return i == links_.size() ? change : Change::Reparented;
}

// ---------------------------------------------------------------- Bullet hooks

struct Engine::Filter : btOverlapFilterCallback {
    const Engine* engine = nullptr;
    // Bullet asks when a pair is about to enter its cache and then keeps the answer while the pair
    // stays there. A change to anything pairAllowed reads must therefore renew the pairs, as
    // refreshPairs and ignoreCollision do.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Entry* ea = entryOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Entry* eb = entryOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        return ea && eb && engine->pairAllowed(*ea, *eb);
    }
};

// Decides which cached pairs get a closer look in each step. Solid pairs follow Bullet's own rule;
// when either side has no contact response, one active or newly joined side is enough.
class Engine::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const Engine& engine) : btCollisionDispatcher(config), engine_(engine) {}
    // Bullet leaves pairs of two resting objects alone, keeping their old contacts:
    // a body asleep inside a trigger stays inside. A new pair must be looked at
    // once, though, or a trigger switched on around a sleeping body would never see it.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (a->hasContactResponse() && b->hasContactResponse()) return btCollisionDispatcher::needsCollision(a, b);
        return a->isActive() || b->isActive() || fresh(a) || fresh(b);
    }

private:
    bool fresh(const btCollisionObject* o) const {
        const Entry* e = entryOf(o);
        // Joining sets freshUntil to stepCount_ + 1, which lasts for one step: joined at count 7
        // it is 8, above 7 during the next step, and no longer above the count of 8 after it.
        return e && e->freshUntil > engine_.stepCount_;
    }
    const Engine& engine_;
};

// ---------------------------------------------------------------- life

Engine::Engine(World* world) : worldRef_(world) {
    // The world keeps raw pointers to the configuration, dispatcher, broadphase and solver, so it
    // is made after them and must not outlive them.
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<Filter>();
    filter_->engine = this;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    // Resting things keep their bounds; moved ones are updated as they move.
    world_->setForceUpdateAllAabbs(false);

    // Components enabled before the system was installed join now: bodies first,
    // so that their colliders go straight into them.
    if (!world) return;
    for (auto& o : world->objects())
        if (o->activeInHierarchy() && !o->destroyPending())
            for (auto* b : o->getAll<Rigidbody>())
                if (b->enabled()) addBody(*b);
    for (auto& o : world->objects())
        if (o->activeInHierarchy() && !o->destroyPending())
            for (auto* c : o->getAll<Collider>())
                if (c->enabled()) addCollider(*c);
}

Engine::~Engine() {
    // Constraints refer to bodies and so go first. Then the components' back pointers are cleared,
    // or their own destructors would later call into a dead engine, and each object leaves
    // Bullet's world before entries_ frees it.
    for (auto& r : joints_) {
        dropConstraint(*r);
        r->joint->engine_ = nullptr;
    }
    joints_.clear();
    for (auto& e : entries_) {
        for (auto& p : e->parts) {
            p.collider->engine_ = nullptr;
            p.collider->entry_ = nullptr;
        }
        if (e->body) {
            e->body->engine_ = nullptr;
            e->body->entry_ = nullptr;
        }
        removeFromWorld(*e);
    }
    entries_.clear();
}

std::size_t Engine::objectCount() {
    // A body waiting for its rebuild has been taken out of Bullet's world and would be missing
    // from the count.
    flush();
    return std::size_t(world_->getNumCollisionObjects());
}

Entry& Engine::newEntry(Kind kind, Object& owner) {
    auto e = std::make_unique<Entry>();
    e->kind = kind;
    e->owner = &owner;
    e->layer = owner.layer();
    // The slot lets destroyEntry find the entry without a search. Entries are held by pointer, so
    // references to them survive the growth of entries_.
    e->slot = entries_.size();
    entries_.push_back(std::move(e));
    return *entries_.back();
}

void Engine::destroyEntry(Entry& e) {
    if (e.kind == Kind::Body) releaseJoints(e);
    removeFromWorld(e);
    // A queued entry must leave the list too, or the next flush would rebuild freed memory.
    std::erase(dirtyBodies_, &e);
    const std::size_t slot = e.slot;
    // The last entry fills the gap, so removal does not shift the rest: of five entries, removing
    // slot 1 moves the one from slot 4 there and corrects its slot. The order of entries_ is
    // therefore not stable, and `e` is gone after the pop.
    if (slot + 1 != entries_.size()) {
        std::swap(entries_[slot], entries_.back());
        entries_[slot]->slot = slot;
    }
    entries_.pop_back();
}

void Engine::addToWorld(Entry& e) {
    if (e.inWorld || !e.object || !e.object->getCollisionShape()) return;
    // Bullet's groups and masks are left wide open, as Filter decides on the pairs.
    constexpr int all = btBroadphaseProxy::AllFilter;
    if (auto* rb = e.rigid()) world_->addRigidBody(rb, all, all);
    else world_->addCollisionObject(e.object.get(), all, all);
    e.inWorld = true;
    e.freshUntil = stepCount_ + 1;
    // Bullet gives a body the world's gravity when it joins, so the body's own choice has to be
    // set afterwards.
    if (auto* rb = e.rigid(); rb && e.dynamic()) rb->setGravity(e.applied.gravity ? toBt(gravity_) : btVector3(0, 0, 0));
}

void Engine::removeFromWorld(Entry& e) {
    if (!e.inWorld) return;
    if (auto* rb = e.rigid()) world_->removeRigidBody(rb);
    else world_->removeCollisionObject(e.object.get());
    e.inWorld = false;
}

// Leaving and joining again makes Bullet ask the filter about every pair anew.
void Engine::refreshPairs(Entry& e) {
    // An entry outside the world needs nothing, as it is asked about when it joins. Rejoining also
    // makes the entry fresh for one step, so triggers look at it again even if it rests.
    if (!e.inWorld) return;
    removeFromWorld(e);
    addToWorld(e);
}

// ---------------------------------------------------------------- registration

void Engine::addCollider(Collider& c) {
    if (c.engine_) return;
    // The id is given once and kept when the collider is disabled and enabled again; trigger pairs
    // are keyed by it.
    if (!c.physicsId_) c.physicsId_ = ++nextColliderId_;
    c.engine_ = this;
    attach(c);
}

void Engine::removeCollider(Collider& c, bool notify) {
    if (c.engine_ != this) return;
    // Exits are worked out while the collider is still in place, and told once it is gone.
    std::vector<PendingEvent> exits;
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->first.first != c.physicsId_ && it->first.second != c.physicsId_) {
            ++it;
            continue;
        }
        Collider* t = it->second.trigger.tryGet();
        Collider* o = it->second.other.tryGet();
        if (notify && t && o) exits.push_back(makeExit(it->first, *t, *o));
        // The pair is erased before its exit is told, so a later scan cannot report the same exit
        // again. Without `notify` it goes silently.
        it = triggerPairs_.erase(it);
    }
    detach(c);
    c.engine_ = nullptr;
    // The list holds raw pointers, which must not outlast the collider's registration.
    std::erase_if(ignored_, [&](const auto& p) { return p.first == &c || p.second == &c; });
    // Comes last because callbacks run game code, which may disable or destroy colliders, this one
    // included.
    if (notify) dispatchTriggers(exits);
}

Rigidbody* Engine::findBody(const Collider& c) const {
    // Starts at the collider's own object, so the nearest registered body wins. A disabled body
    // has no engine_ and is passed over in favour of one further up.
    for (const Object* o = &c.object(); o; o = o->parent())
        for (auto* b : o->getAll<Rigidbody>())
            if (b->engine_ == this) return b;
    return nullptr;
}

Rigidbody* Engine::attachedBody(const Collider& c) const {
    // Answers from the entry as it was last attached, whereas findBody walks the hierarchy as it
    // is now.
    const Entry* e = c.entry_;
    return e ? e->carrier() : nullptr;
}

void Engine::attach(Collider& c) {
    // Checked before looking for a body: a controller keeps its own entry even on a child of one.
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        Entry& e = newEntry(Kind::Controller, cc->object());
        e.parts.emplace_back().collider = cc;
        c.entry_ = &e;
        c.part_ = 0;
        buildController(e);
        addToWorld(e);
        return;
    }
    Rigidbody* body = findBody(c);
    if (body && !c.isTrigger) {
        Entry& e = *body->entry_;
        removeFromWorld(e);  // the compound is rebuilt before Bullet sees the body again
        e.parts.emplace_back().collider = &c;
        c.entry_ = &e;
        c.part_ = int(e.parts.size() - 1);
        if (!e.dirty) dirtyBodies_.push_back(&e);
        e.dirty = true;
        return;
    }
    Entry& e = newEntry(Kind::Static, c.object());
    e.parts.emplace_back().collider = &c;
    e.trigger = c.isTrigger;
    // A trigger below a body stays out of the compound, but remembers the body so that removeBody
    // can find it. It counts as moving from the start, which keeps syncStatic watching it even on
    // an object marked static.
    e.riding = body;
    e.moving = body != nullptr;
    c.entry_ = &e;
    c.part_ = 0;
    buildStatic(e);
    addToWorld(e);
}

void Engine::detach(Collider& c) {
    Entry* e = c.entry_;
    if (!e) return;
    c.entry_ = nullptr;
    // An entry of any other kind holds a single part and goes with it; a body's entry stays, even
    // without parts.
    if (e->kind != Kind::Body) {
        destroyEntry(*e);
        return;
    }
    // The compound points at the part's shape: Bullet must let go before it goes.
    removeFromWorld(*e);
    e->parts.erase(e->parts.begin() + c.part_);
    // part_ is the index into parts: removing the second of three turns the third's 2 into 1.
    for (std::size_t i = 0; i < e->parts.size(); ++i) e->parts[i].collider->part_ = int(i);
    if (!e->dirty) dirtyBodies_.push_back(e);
    e->dirty = true;
}

// Can free the collider's entry and reorder entries_, so callers gather the colliders first and
// call this after their loops.
void Engine::reattach(Collider& c) {
    detach(c);
    attach(c);
}

void Engine::addBody(Rigidbody& b) {
    if (b.engine_) return;
    b.engine_ = this;
    Entry& e = newEntry(Kind::Body, b.object());
    e.body = &b;
    e.applied.kinematic = b.isKinematic;
    b.entry_ = &e;
    // Bullet's body is left to the next flush, so a body and all the colliders joining it are
    // built in one go.
    e.dirty = true;
    dirtyBodies_.push_back(&e);
    // Needs engine_ and entry_ in place, as findBody recognises the body by the first and attach
    // uses the second.
    adoptColliders(b);
}

// Colliders below the body (down to the next body) move over to it.
void Engine::adoptColliders(Rigidbody& b) {
    std::vector<Collider*> found;
    std::vector<Object*> stack{&b.object()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // The walk goes on below a nested body, but findBody names that body for the colliders
        // there, so they are left alone. Colliders that a body further up has held until now do
        // move over.
        for (auto* c : o->getAll<Collider>())
            if (c->engine_ == this && findBody(*c) == &b) found.push_back(c);
        for (auto* child : o->children()) stack.push_back(child);
    }
    for (auto* c : found) reattach(*c);
}

void Engine::removeBody(Rigidbody& b, bool notify) {
    if (b.engine_ != this) return;
    Entry* e = b.entry_;
    // The velocities are saved before the Bullet body goes, so that reading them from a disabled
    // body still gives the last ones.
    if (auto* rb = e->rigid(); rb && e->inWorld) {
        b.velocity_ = toVec(rb->getLinearVelocity());
        b.angularVelocity_ = toVec(rb->getAngularVelocity());
    }
    // A separate list, because detach shrinks `parts` and destroys the entries of riding triggers.
    std::vector<Collider*> homeless;
    for (auto& p : e->parts) homeless.push_back(p.collider);
    for (auto& other : entries_)
        if (other->riding == &b) homeless.push_back(other->parts[0].collider);
    for (auto* c : homeless) detach(*c);
    // Must be cleared before the colliders are attached again, or findBody would hand them back to
    // this body.
    b.engine_ = nullptr;
    b.entry_ = nullptr;
    destroyEntry(*e);
    // Its colliders stay in the world as static ones (or join a body above), unless
    // the world is being torn down.
    for (auto* c : homeless) {
        if (notify) attach(*c);
        else c->engine_ = nullptr;
    }
}

// ---------------------------------------------------------------- settings

void Engine::setGravity(Vec3 g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (auto& e : entries_)
        if (auto* rb = e->rigid(); rb && e->dynamic() && e->applied.gravity) {
            rb->setGravity(toBt(g));
            // A sleeping body would not feel the new pull until something woke it.
            rb->activate(true);
        }
}

// Bit b of row a is set when the two layers ignore each other. The mask keeps the index inside the
// table, so layer 33 is read as layer 1.
bool Engine::layersCollide(int a, int b) const { return !((layerIgnore_[a & 31] >> (b & 31)) & 1u); }

bool Engine::pairIgnored(const Entry& a, const Entry& b) const {
    // Compares entries, not colliders, because Bullet pairs whole objects: ignoring one part of a
    // body silences its other parts against that collider too.
    for (const auto& [x, y] : ignored_)
        if ((x->entry_ == &a && y->entry_ == &b) || (x->entry_ == &b && y->entry_ == &a)) return true;
    return false;
}

// Vetoes come first and hold for triggers too. Past them a trigger pairs with anything, while two
// solid kinematic bodies make no pair, as neither is dynamic.
bool Engine::pairAllowed(const Entry& a, const Entry& b) const {
    if (&a == &b || a.parts.empty() || b.parts.empty()) return false;
    if (a.carrier() && a.carrier() == b.carrier()) return false;  // one body does not touch itself
    if (!a.active() && !b.active()) return false;                 // two resting things
    if (!layersCollide(a.layer, b.layer)) return false;
    if (!ignored_.empty() && pairIgnored(a, b)) return false;
    if (a.trigger || b.trigger) return true;
    // Solid against solid matters only if one of them is pushed around by Bullet;
    // the controller finds its own way with sweeps.
    return a.dynamic() || b.dynamic();
}

void Engine::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    const auto same = [&](const auto& p) { return (p.first == &a && p.second == &b) || (p.first == &b && p.second == &a); };
    const bool was = std::any_of(ignored_.begin(), ignored_.end(), same);
    if (ignore == was) return;
    if (ignore) {
        if (a.engine_ != this || b.engine_ != this) return;  // only colliders in this world
        ignored_.emplace_back(&a, &b);
    } else {
        std::erase_if(ignored_, same);
    }
    Entry* ea = a.entry_;
    Entry* eb = b.entry_;
    // The list is already up to date here. A collider outside the world needs no more, since the
    // filter reads the list when it joins.
    if (!ea || !eb || ea == eb || !ea->inWorld || !eb->inWorld) return;
    btBroadphaseProxy* pa = ea->object->getBroadphaseHandle();
    btBroadphaseProxy* pb = eb->object->getBroadphaseHandle();
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    // Bullet asks the filter about new pairs, not about those already cached or already
    // overlapping, so both cases are settled by hand. Adding a pair still goes through the filter:
    // one that its layers forbid stays out.
    if (ignore) {
        cache->removeOverlappingPair(pa, pb, dispatcher_.get());
    } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax)) {
        cache->addOverlappingPair(pa, pb);
    }
    // A body asleep on top of the other would otherwise stay hanging in the air.
    ea->object->activate();
    eb->object->activate();
}

bool Engine::collisionIgnored(const Collider& a, const Collider& b) const {
    for (const auto& [x, y] : ignored_)
        if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
    return false;
}

void Engine::ignoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore == !layersCollide(a, b)) return;
    // Both directions are set, so that layersCollide needs one lookup: ignoring 3 and 5 sets bit 5
    // in row 3 and bit 3 in row 5.
    const auto set = [&](int x, int y) {
        if (ignore) layerIgnore_[x] |= 1u << y;
        else layerIgnore_[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    for (auto& e : entries_)
        if (e->layer == a || e->layer == b) refreshPairs(*e);
}

bool Engine::layerCollisionIgnored(int a, int b) const { return !layersCollide(a, b); }

// ---------------------------------------------------------------- each step

void Engine::sync() {
    // Colliders that change entry wait until the loop is over: reattaching can move the last entry
    // into an earlier slot, where the loop would miss it.
    std::vector<Collider*> rehome;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        switch (e.kind) {
            case Kind::Static:
                // Objects marked static never move (the navmesh is baked from them):
                // most of a house costs nothing to watch. Each is looked at once
                // after it joins, for fields set just after it was added.
                if (!e.owner->isStatic() || e.moving || !e.settled) syncStatic(e, rehome);
                e.settled = true;
                break;
            case Kind::Body: syncBody(e, rehome); break;
            case Kind::Controller: syncController(e); break;
        }
    }
    for (auto* c : rehome)
        if (c->engine_ == this) reattach(*c);
    flush();
}

void Engine::syncStatic(Entry& e, std::vector<Collider*>& rehome) {
    Part& p = e.parts[0];
    Collider& c = *p.collider;
    Object& o = *e.owner;
    // Watches up to the root, so moving any ancestor counts as moving the collider.
    const auto change = e.watch.check(o, nullptr);
    // Turned into (or out of) a trigger, or moved under another parent: maybe a body's now.
    if (c.isTrigger != e.trigger || change == TransformWatch::Change::Reparented) {
        rehome.push_back(&c);
        return;
    }
    const bool moved = change == TransformWatch::Change::Moved || c.center != p.center;
    // The shape is built for one scale. A world scale cannot change without the watch seeing it,
    // so it is compared just after a move.
    const bool reshape = !(c.shapeKey() == p.key) || (moved && o.lossyScale() != p.scale);
    if (moved && !e.moving) {
        // A static collider that moves is a kinematic one from now on.
        e.moving = true;
        e.object->setCollisionFlags((e.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        // It must not fall asleep, or its overlaps with resting things would no longer be looked
        // at.
        e.object->forceActivationState(DISABLE_DEACTIVATION);
        // As a resting collider it was refused pairs with other resting things. Leaving here and
        // rejoining at the end has the filter asked again.
        removeFromWorld(e);
    }
    if (reshape) {
        removeFromWorld(e);
        buildStatic(e);
    } else if (moved) {
        p.center = c.center;
        e.watch.capture(o, nullptr);
        placeStatic(e);
    }
    if (o.layer() != e.layer) {
        e.layer = o.layer();
        refreshPairs(e);
    }
    // Does nothing if the entry never left the world above.
    addToWorld(e);
}

void Engine::syncBody(Entry& e, std::vector<Collider*>& rehome) {
    Rigidbody& b = *e.body;
    const auto& a = e.applied;
    // `applied` holds the values Bullet was last given, which is how plain writes to the public
    // fields are noticed without setters.
    if (a.mass != b.mass || a.kinematic != b.isKinematic || a.gravity != b.useGravity || a.drag != b.drag ||
        a.angularDrag != b.angularDrag || a.freezeRotation != b.freezeRotation)
        applyBodyFields(e);
    bool reshape = false;
    for (auto& p : e.parts) {
        Collider& c = *p.collider;
        const auto change = p.watch.check(c.object(), e.owner);
        // A part turned into a trigger has to leave the compound, and one under a new parent may
        // belong to another body.
        if (c.isTrigger || change == TransformWatch::Change::Reparented) rehome.push_back(&c);
        else if (change != TransformWatch::Change::None || c.center != p.center || !(c.shapeKey() == p.key))
            reshape = true;
    }
    // writeBack captures the watch after moving the object, so a difference here was not made by
    // the simulation.
    const auto change = e.watch.check(*e.owner, nullptr);
    if (change != TransformWatch::Change::None) {
        // Moved by game code or animation: a dynamic body is put there, a kinematic one goes there.
        if (e.owner->lossyScale() != e.ownerScale) reshape = true;
        e.watch.capture(*e.owner, nullptr);
        placeBody(e);
    }
    // A body already queued is out of the world and will be rebuilt anyway; queueing it twice
    // would build it twice.
    if (reshape && !e.dirty) {
        removeFromWorld(e);
        e.dirty = true;
        dirtyBodies_.push_back(&e);
    }
    if (e.owner->layer() != e.layer) {
        e.layer = e.owner->layer();
        refreshPairs(e);
    }
}

void Engine::syncController(Entry& e) {
    Part& p = e.parts[0];
    auto& cc = static_cast<CharacterController&>(*p.collider);
    const auto change = e.watch.check(*e.owner, nullptr);
    const bool moved = change != TransformWatch::Change::None || cc.center != p.center;
    // Asks the next moveController to push the capsule out of whatever it may now overlap. The
    // controller's own moves capture the watch and so do not count here.
    if (moved || !(cc.shapeKey() == p.key)) e.recover = true;
    if (!(cc.shapeKey() == p.key) || (moved && e.owner->lossyScale() != p.scale)) {
        removeFromWorld(e);
        buildController(e);
        addToWorld(e);
    } else if (moved) {
        p.center = cc.center;
        e.watch.capture(*e.owner, nullptr);
        e.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(e.owner->transformPoint(cc.center))));
        // Bullet does not refresh the bounds of resting objects by itself here, so without this
        // other objects would meet the capsule at its old place.
        if (e.inWorld) world_->updateSingleAabb(e.object.get());
    }
    if (e.owner->layer() != e.layer) {
        e.layer = e.owner->layer();
        refreshPairs(e);
    }
}

void Engine::flush() {
    while (!dirtyBodies_.empty()) {
        Entry* e = dirtyBodies_.back();
        dirtyBodies_.pop_back();
        // Cleared before the rebuild, so that a change from then on can queue the body again.
        e->dirty = false;
        rebuildBody(*e);
    }
    // Joints come after the bodies, which have to exist before a constraint can tie them.
    if (jointsDirty_) buildJoints();
}

void Engine::writeBack() {
    for (auto& e : entries_) {
        btRigidBody* rb = e->rigid();
        // A kinematic body follows its object, not the other way round, and a sleeping one has not
        // moved.
        if (!rb || !e->dynamic() || !e->inWorld || !rb->isActive()) continue;
        const btTransform& t = rb->getWorldTransform();
        // Bullet's rotation is the object's times offsetRotation, so multiplying by the conjugate
        // gives the object's back; normalizing stops rounding errors from growing. The position
        // then needs this q: with no rotation, an offsetPosition of (0,1,0) and a Bullet origin of
        // (5,3,0), the object goes to (5,2,0).
        const Quat q = glm::normalize(toQuat(t.getRotation()) * glm::conjugate(e->offsetRotation));
        e->owner->setRotation(q);
        e->owner->setPosition(toVec(t.getOrigin()) - q * e->offsetPosition);
        // Without this the next sync would take the body's own motion for a move by game code and
        // place the body again.
        e->watch.capture(*e->owner, nullptr);
    }
}

void Engine::step(float dt) {
    sync();
    // A step of no length still brings Bullet up to date with the objects, but moves nothing and
    // scans no triggers.
    if (dt <= 0) return;
    // Zero substeps make Bullet take one step of exactly dt, without splitting it or carrying time
    // over; a steady dt is up to the caller.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    writeBack();
    // Runs after writeBack, so the objects are already in their new places when overlaps are
    // reported.
    scanTriggers();
}

btRigidBody* Engine::bulletBody(Rigidbody& b) {
    if (b.engine_ != this) return nullptr;
    // Rebuilding first and applying changed fields next means a force sent right after a change of
    // mass works with the new mass. The result can still be null, so callers check it.
    flush();
    Entry& e = *b.entry_;
    const auto& a = e.applied;
    if (a.mass != b.mass || a.kinematic != b.isKinematic || a.gravity != b.useGravity || a.drag != b.drag ||
        a.angularDrag != b.angularDrag || a.freezeRotation != b.freezeRotation)
        applyBodyFields(e);
    return e.rigid();
}

Collider* Engine::colliderOf(const btCollisionObject* o, int childIndex) {
    const Entry* e = entryOf(o);
    if (!e || e->parts.empty()) return nullptr;
    // A body of several parts names the part by its index in the compound.
    if (e->kind != Kind::Body || e->parts.size() == 1) return e->parts[0].collider;
    return childIndex >= 0 && std::size_t(childIndex) < e->parts.size() ? e->parts[std::size_t(childIndex)].collider
                                                                        : nullptr;
}

}  // namespace vt::physics_detail
