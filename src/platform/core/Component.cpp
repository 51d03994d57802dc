/*
 * Links a component to the world it reaches through its owning object: sequences and clock reads
 * are passed on there, and setEnabled() sends the enable and disable callbacks in pairs. object_
 * must be set before world() or anything built on it is used; setEnabled() and activeAndEnabled()
 * check for it themselves.
 */
#include "platform/core/Component.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

World& Component::world() const { return object_->world(); }

const std::string& Component::typeName() const {
    static const std::string unregistered = "(unregistered component)";
    return type_ ? type_->name : unregistered;
}

bool Component::activeAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Comes before the early return, so a component switched on while loading or on an inactive
    // object is still marked.
    if (on && object_) world().markStartsDirty();
    if (!object_ || !object_->activeInHierarchy() || world().loading() || destroying_) return;
    if (on && !enabledCalled_) {
        // Set before the callback, so an onEnable that switches the component off again still gets
        // its onDisable.
        enabledCalled_ = true;
        world().call(*this, "onEnable", [&] { onEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        world().call(*this, "onDisable", [&] { onDisable(); });
    }
}

SequenceId Component::startSequence(Sequence seq, SourceLocation where) {
    std::string place = typeName() + " sequence at " + where.file_name() + ":" + std::to_string(where.line());
    return world().startSequence(*this, std::move(seq), std::move(place));
}

void Component::stopSequence(SequenceId id) { world().stopSequence(id); }
void Component::stopAllSequences() { world().stopSequencesOf(*this); }
int Component::runningSequences() const { return world().sequencesOf(*this); }

float Component::deltaTime() const { return world().time.delta(); }
float Component::time() const { return world().time.time; }

}  // namespace vt
