/*
 * Lets the player walk through the teddy and brings it back when it touches the reset floor. start
 * finds the reset point and the player by name and switches off collision between the two; trigger
 * contact with the player applies that again.
 */
#include "items/teddyFalls.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace vt {

namespace {

// Trigger colliders are passed over because they block nothing.
Collider* solidCollider(const Object& o) {
    for (auto* c : o.getAll<Collider>())
        if (!c->isTrigger) return c;
    return nullptr;
}

}  // namespace

void teddyFalls::start() {
    objectResetPos = world().findAny("ObjectResetPoint");
    player = world().findAny("Player");
    if (player) passThroughPlayer();
}

void teddyFalls::passThroughPlayer() {
    Collider* own = ParentObject ? solidCollider(*ParentObject) : nullptr;
    Collider* theirs = player ? player->get<Collider>() : nullptr;
    // Only this pair is ignored, so the teddy still rests on floors and furniture.
    if (own && theirs) physics::ignoreCollision(*own, *theirs, true);
}

void teddyFalls::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) {
        passThroughPlayer();
    } else if (other.object().compareTag("resetfloor") && objectResetPos) {
        ParentObject->setPosition(objectResetPos->position());
        // Without this the teddy would leave the reset point at the speed it fell with.
        if (auto* body = ParentObject->get<Rigidbody>()) body->setVelocity({0, 0, 0});
    }
}

VT_COMPONENT(teddyFalls) {
    d.field("ParentObject", &teddyFalls::ParentObject).required();
    d.field("objectResetPos", &teddyFalls::objectResetPos).optional("found by name when the copy is made; without it a fallen teddy stays where it fell");
    d.field("player", &teddyFalls::player).optional("found by name when the copy is made; without a player there is nobody to walk through it");
}

}  // namespace vt
