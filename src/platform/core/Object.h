/*
 * Declares the scene object that ties name, activation, hierarchy, transform and components
 * together. It owns its components but refers to its parent, children and world by plain pointers.
 * Local transform values are stored and world ones computed from the parents, so the world setters
 * convert into the parent's space first. Component lookups match by C++ type through dynamic_cast,
 * or by registered type name, and skip components being destroyed. Deriving from Lifetime lets a
 * Ref to an object go null when its life ends.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

// A scene object: name, tag, layer, activation, hierarchy, transform, components.
class Object : public Lifetime {
public:
    // The world is kept as a plain pointer and used by later calls, so it must outlive the object.
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Static objects never move: the navmesh is built from their walkable colliders.
    bool isStatic() const { return static_; }
    void setStatic(bool s) { static_ = s; }

    // activeSelf is this object's own switch; activeInHierarchy also needs every ancestor switched
    // on.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Hierarchy.
    Object* parent() const { return parent_; }
    // This is the live list: setParent on a child edits it, so copy it before reparenting children
    // in a loop.
    const std::vector<Object*>& children() const { return children_; }
    // With keepWorldTransform false, the local values stay as they are and the object moves along
    // with its new parent's space.
    void setParent(Object* parent, bool keepWorldTransform = true);
    Object* child(std::string_view name) const;  // direct child by name
    Object* findChild(std::string_view path) const;  // "A/B/C" below this object
    Object* root();
    std::string path() const;  // "Root/Child/Name"
    bool isDescendantOf(const Object* ancestor) const;

    // Transform.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    // Normalizing here keeps rounding errors from building up over repeated calls such as rotate.
    void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(Vec3 e) { localRotation_ = eulerDegrees(e); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(Vec3 e) { setRotation(eulerDegrees(e)); }
    Vec3 lossyScale() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void lookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));
    void translate(Vec3 delta) { setPosition(position() + delta); }  // world space
    // The new turn is multiplied on the right, so it happens about the object's own axes, not the
    // world's.
    void rotate(Vec3 eulerDeg) { setLocalRotation(localRotation_ * eulerDegrees(eulerDeg)); }

    // Components.
    template <class T>
    T* get() const {
        // The cast also matches base classes and interfaces, so get<Base>() finds a derived
        // component. With several matches, the one added first wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // First T on this object or below it (active objects only unless asked).
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        // The recursion repeats this test at each level, so an inactive child hides its whole
        // branch. The search is depth first: a match deep under the first child comes before one
        // directly on the second.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getInParent() const {
        // Starts with this object itself, and takes no account of whether objects are active.
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    // Arguments go to T's constructor, where the component has no object yet; code that needs one
    // belongs in awake. On an active object outside loading, awake and, if enabled, onEnable have
    // run by the time this returns.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // Compares the exact type name, so unlike get it finds no derived types.
    Component* getByType(std::string_view typeName) const;
    // Adds a registered component type by name; null if the name is unknown.
    Component* addByType(std::string_view typeName);
    // Unlike the lookups, this list still includes components being destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroyed at the end of the frame (or after `delay` scaled seconds).
    void destroy(float delay = 0);
    // While this is set, the object still exists, but child() and findChild() no longer find it by
    // name.
    bool destroyPending() const { return destroyPending_; }
    // Survives scene loads (applies to the root of this object's hierarchy).
    void keepAcrossLoads();
    bool keptAcrossLoads() const;

private:
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    void collectActivationChange(bool parentActive, std::vector<Object*>& changed);

    World* world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    // Cached as the parent's activeInHierarchy_ and activeSelf_ together; for a root, just
    // activeSelf_. Change it only through refreshActive, or the subtree below goes stale.
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    // Read only on the root of a hierarchy; on a child it has no effect.
    bool keep_ = false;
    Object* parent_ = nullptr;
    // Not owned. Must agree with each child's parent_, and setParent changes both sides together.
    std::vector<Object*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // Owned, in the order added, which is also the lookup order.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vt
