/*
 * Implements the scene object: activation, hierarchy, transforms derived from the parent chain,
 * and component attachment. Only local position, rotation and scale are stored; world values are
 * worked out on each call by walking up the parents, so moving a parent needs no update below it.
 * Active state is the opposite: it is cached per object and pushed down by refreshActive whenever
 * an object's own flag or parent changes. The world is told of name changes, activation, new
 * components and destruction.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    // Ids rise in creation order within a world.
    id_ = world.nextObjectId_++;
}

Object::~Object() = default;

void Object::setName(std::string name) {
    // Called while name_ still holds the old name, so the old entry can be found; indexing again
    // follows the change.
    world_->unindexName(*this);
    name_ = std::move(name);
    world_->indexName(*this);
}

void Object::setTag(std::string tag) { tag_ = std::move(tag); }

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Updates the cached flag through the whole subtree and lists the objects whose state flipped,
// parents before children. A child that is itself switched off stays inactive when its parent
// comes on, and isn't listed.
void Object::collectActivationChange(bool parentActive, std::vector<Object*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (auto* c : children_) c->collectActivationChange(now, changed);
}

void Object::refreshActive(bool parentActive) {
    std::vector<Object*> changed;
    collectActivationChange(parentActive, changed);
    if (world_->loading()) return;
    // Notifications start only after the whole subtree has its new flags, so a callback that looks
    // at a relative sees the final state. While the world is loading, the flags change but nothing
    // is sent.
    for (auto* o : changed) world_->sendActivation(*o, o->activeInHierarchy_);
}

void Object::setParent(Object* parent, bool keepWorldTransform) {
    // Refusing a descendant as parent prevents a cycle, which would make the walks up the parent
    // chain endless.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    // The world pose has to be read before the links change, since it is computed through the old
    // parent.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldTransform) {
        setPosition(wp);
        setRotation(wr);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // Divides out the new parent's scale per axis: world scale 6 under a parent of 2 gives
        // local 3. An axis where the parent's scale is 0 keeps the world value, avoiding a
        // division by zero.
        localScale_ = Vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::child(std::string_view name) const {
    for (auto* c : children_)
        if (c->name_ == name && !c->destroyPending_) return c;
    return nullptr;
}

// Walks one path segment at a time; ".." goes up, while "." and empty segments stay put, so "A//B"
// equals "A/B". An empty path returns this object, and a missing segment or going above the root
// returns null.
Object* Object::findChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") cur = cur->parent_;
        else if (part != "." && !part.empty()) cur = cur->child(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool Object::isDescendantOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Mat4 Object::localToWorld() const {
    // Read right to left: a point is scaled, then rotated, then moved, and after that passed
    // through the parent's matrix.
    Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

Mat4 Object::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Object::position() const {
    return parent_ ? Vec3(parent_->localToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

void Object::setPosition(Vec3 p) {
    localPosition_ = parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p;
}

// Combines rotations only, so scale anywhere in the chain has no effect on directions taken from
// it.
Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Object::setRotation(Quat q) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// A plain per-axis product that ignores rotation between levels, so it is approximate when a
// rotated child sits under an unevenly scaled parent.
Vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Object::transformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Object::inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
Vec3 Object::transformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Object::forward() const { return rotation() * kForward; }
Vec3 Object::right() const { return rotation() * kRight; }
Vec3 Object::up() const { return rotation() * kUp; }

void Object::lookAt(Vec3 target, Vec3 up) { setRotation(lookRotation(target - position(), up)); }

Component* Object::getByType(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroying_ && c->typeName() == typeName) return c.get();
    return nullptr;
}

Component* Object::addByType(std::string_view typeName) {
    const ComponentType* t = Registry::instance().byName(typeName);
    if (!t) return nullptr;
    auto c = t->make();
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

// Takes ownership and links the component to its object and registered type before any callback
// runs. During loading, or on an inactive object, neither awake nor onEnable is called here.
void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    c->type_ = Registry::instance().byType(std::type_index(typeid(*c)));
    // Refers to the component itself, not the vector slot, so it stays good if awake adds more
    // components and the vector grows.
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->registerComponent(ref);
    if (!world_->loading() && activeInHierarchy_) {
        if (!ref.awoken_) {
            // Set before the call, so code reached from inside awake already sees the component as
            // awoken.
            ref.awoken_ = true;
            world_->call(ref, "awake", [&] { ref.awake(); });
        }
        // Tested after awake, which may have disabled the component or asked for the object's
        // destruction; in either case onEnable is skipped.
        if (ref.enabled_ && !ref.enabledCalled_ && !destroyPending_) {
            ref.enabledCalled_ = true;
            world_->call(ref, "onEnable", [&] { ref.onEnable(); });
        }
    }
}

void Object::destroy(float delay) {
    if (delay > 0) {
        // Holds a Ref, so if the object dies before the delay is up, the entry reads as null
        // instead of dangling.
        world_->timedDestroys_.push_back({Ref<Object>(this), world_->time.time + delay});
        return;
    }
    world_->requestDestroy(*this);
}

// The flag lands on whichever object is root now. keptAcrossLoads looks up the root afresh, so a
// child moved to another hierarchy follows that root's flag.
void Object::keepAcrossLoads() { root()->keep_ = true; }

bool Object::keptAcrossLoads() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->keep_;
}

}  // namespace vt
