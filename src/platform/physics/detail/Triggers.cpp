// Trigger enter/stay/exit: after each step the contacts Bullet found for
// triggers are compared with the pairs of the step before.
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/detail/Engine.h"

namespace vt::physics_detail {

void Engine::scanTriggers() {
    std::vector<PendingEvent> events;
    btDispatcher& dispatcher = *world_->getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Entry* e0 = entryOf(m->getBody0());
        const Entry* e1 = entryOf(m->getBody1());
        if (!e0 || !e1 || (!e0->trigger && !e1->trigger)) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > 0) continue;
            Collider* c0 = colliderOf(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderOf(m->getBody1(), pt.m_index1);
            if (!c0 || !c1) continue;
            // The trigger side is the trigger; of two triggers, the older collider.
            const bool firstIsTrigger = e0->trigger && (!e1->trigger || c0->physicsId_ < c1->physicsId_);
            Collider& trigger = firstIsTrigger ? *c0 : *c1;
            Collider& other = firstIsTrigger ? *c1 : *c0;
            const PairKey key = std::minmax(trigger.physicsId_, other.physicsId_);
            auto [it, added] = triggerPairs_.try_emplace(key);
            if (!added && it->second.seen == stepCount_) continue;  // another contact point of the same pair
            it->second.seen = stepCount_;
            if (added) {
                it->second.trigger.reset(&trigger);
                it->second.other.reset(&other);
            }
            events.push_back({added ? TriggerEvent::Enter : TriggerEvent::Stay, key, {}, {}, {}, {}});
        }
    }
    for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
        if (it->second.seen == stepCount_) {
            ++it;
            continue;
        }
        Collider* t = it->second.trigger.tryGet();
        Collider* o = it->second.other.tryGet();
        if (t && o) events.push_back(makeExit(it->first, *t, *o));
        it = triggerPairs_.erase(it);
    }
    dispatchTriggers(events);
}

Object* Engine::carrierOf(const Collider& c) const {
    Rigidbody* b = attachedBody(c);
    return b && &b->object() != &c.object() ? &b->object() : nullptr;
}

Engine::PendingEvent Engine::makeExit(const PairKey& key, Collider& trigger, Collider& other) const {
    return {TriggerEvent::Exit, key, Ref<Collider>(&trigger), Ref<Collider>(&other), Ref<Object>(carrierOf(trigger)),
            Ref<Object>(carrierOf(other))};
}

void Engine::dispatchTriggers(const std::vector<PendingEvent>& events) {
    // Callbacks may enable, disable or destroy anything, this engine's records included.
    for (const auto& e : events) deliver(e);
}

void Engine::deliver(const PendingEvent& e) {
    if (e.event == TriggerEvent::Exit) {
        tell(e.event, nullptr, e.trigger.tryGet() ? &e.trigger->object() : nullptr, e.other);
        tell(e.event, nullptr, e.triggerCarrier.tryGet(), e.other);
        tell(e.event, nullptr, e.other.tryGet() ? &e.other->object() : nullptr, e.trigger);
        tell(e.event, nullptr, e.otherCarrier.tryGet(), e.trigger);
        return;
    }
    // An enter or stay is told only while its pair lasts: a callback before may
    // already have ended it (and told the exit). While it lasts, both colliders
    // are in this world.
    const auto it = triggerPairs_.find(e.key);
    if (it == triggerPairs_.end()) return;
    const Ref<Collider> trigger = it->second.trigger, other = it->second.other;
    Object* const triggerCarrier = carrierOf(*trigger);
    Object* const otherCarrier = carrierOf(*other);
    tell(e.event, &e.key, &trigger->object(), other);
    tell(e.event, &e.key, triggerCarrier, other);
    tell(e.event, &e.key, &other->object(), trigger);
    tell(e.event, &e.key, otherCarrier, trigger);
}

// Sends one callback to every component of `place` that handles it (enabled or
// not, as a disabled component may want to wake up on it).
void Engine::tell(TriggerEvent ev, const PairKey* pair, Object* place, const Ref<Collider>& about) {
    if (!place) return;
    const char* hook = ev == TriggerEvent::Enter ? "onTriggerEnter" : ev == TriggerEvent::Stay ? "onTriggerStay" : "onTriggerExit";
    // Components of a registered type get only the trigger hooks their type overrides.
    const auto handles = [ev](const Component& c) {
        const ComponentType* t = c.type();
        if (!t) return true;
        return ev == TriggerEvent::Enter ? t->hasTriggerEnter : ev == TriggerEvent::Stay ? t->hasTriggerStay : t->hasTriggerExit;
    };
    const Ref<Object> alive(place);
    // Index loop: a callback may add components; none is freed before the frame ends.
    for (std::size_t i = 0; alive && i < place->components().size(); ++i) {
        if (!handles(*place->components()[i])) continue;
        if (!place->activeInHierarchy() || place->destroyPending()) return;
        if (pair && !triggerPairs_.count(*pair)) return;
        Collider* arg = about.tryGet();
        if (!arg) return;
        Component& c = *place->components()[i];
        place->world().call(c, hook, [&] {
            switch (ev) {
                case TriggerEvent::Enter: c.onTriggerEnter(*arg); break;
                case TriggerEvent::Stay: c.onTriggerStay(*arg); break;
                case TriggerEvent::Exit: c.onTriggerExit(*arg); break;
            }
        });
    }
}

}  // namespace vt::physics_detail
