#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/core/SourceLocation.h"

namespace vt {

class Object;
class World;
struct ComponentType;
// Filled in by the physics layer.
class Collider;
struct ControllerHit;

using SequenceId = std::uint64_t;

// A unit of logic attached to an object. Subclasses override the hooks they need;
// the engine calls only the hooks a type overrides.
class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const;
    const std::string& typeName() const;
    const ComponentType* type() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool activeAndEnabled() const;
    bool started() const { return started_; }

    // Lifecycle hooks.
    virtual void awake() {}      // once, when the object is first active
    virtual void onEnable() {}   // each time it becomes active and enabled
    virtual void start() {}      // once, before its first update
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onControllerColliderHit(const ControllerHit&) {}

    // Starts a sequence owned by this component; it runs now up to its first wait.
    SequenceId startSequence(Sequence seq, SourceLocation where = SourceLocation::current());
    void stopSequence(SequenceId id);
    void stopAllSequences();
    int runningSequences() const;

    // Short names for the clock and the random generator.
    float deltaTime() const;
    float time() const;

private:
    friend class World;
    friend class Object;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable sent and onDisable still owed
    bool destroying_ = false;
};

}  // namespace vt
