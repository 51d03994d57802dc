/*
 * Turns contacts into small effects: each onTriggerEnter checks the tag or name of what came in,
 * then plays a sound, frees bodies to fall or ties its own object to a drawer. The breaking floor
 * and the plank volume work once and then destroy themselves. The components share no state, only
 * the helpers playOnce and letFall.
 */
#include "enemy/FloorNoises.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/ByName.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/Outside.h"

namespace vt {

namespace {

// Plays a clip once at full volume on the component's own source.
void playOnce(const Component& c, const AudioClipRef& clip) {
    // No clip means silence by choice and is not reported; a clip without an AudioSource is
    // reported, and the caller still carries on.
    if (!clip) return;
    if (auto* source = c.object().get<AudioSource>()) {
        source->playOneShot(clip, 1);
        return;
    }
    ByName(c.typeName() + " on '" + c.object().path() + "'").missing("has no AudioSource: no sound", &c.world());
}

// A kinematic body ignores gravity, so the pieces hang in place until this clears the flag. The
// wake-up matters too: a body left asleep could stay in the air.
void letFall(const Ref<Object>& piece) {
    Rigidbody* body = piece->get<Rigidbody>();
    if (!body) throwMissingReference("Rigidbody");
    body->isKinematic = false;
    body->wakeUp();
}

}  // namespace

void triggerFallFloor::onTriggerEnter(Collider& other) {
    // The object can still get contacts after destroy() is called; the pending test keeps a second
    // one from breaking the floor again.
    if (!other.object().compareTag("Player") || object().destroyPending()) return;
    for (const Ref<Object>* bit : {&bit1, &bit2, &bit3, &bit4}) {
        letFall(*bit);
        // The boards break under him: he falls with them, not riding on them.
        for (Collider* c : (*bit)->getAll<Collider>())
            if (!c->isTrigger) physics::ignoreCollision(*c, other, true);
    }
    // Type, field and value are passed as text, so the compiler will not notice if holeOpen is
    // renamed in placePlanka.
    outside::set(*this, placePlankTrigger, "placePlankTrigger", "placePlanka", "holeOpen", "true");
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", "playerFallFloor");
    object().destroy();
}

void boxFall::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Terrain")) playOnce(*this, boxLjud);
}

void onlySound::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("golv")) playOnce(*this, ObjectLjud);
}

// Nothing here clears the parent again: the object stays with the last drawer it touched, and a
// later contact with another drawer moves it there.
void objectIsMoving::onTriggerEnter(Collider& other) {
    Object& drawer = other.object();
    if (drawer.name() == "ByroLoda" || drawer.name() == "Loda") object().setParent(&drawer, true);
}

void stopVettra::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("vettra") || object().destroyPending()) return;
    const std::array<std::pair<const char*, Ref<Object>*>, 3> planks{
        {{"PlankaVind", &planka1}, {"PlankaVind2", &planka2}, {"PlankaVind3", &planka3}}};
    // The name lookup decides whether a plank still stands, the reference is what gets dropped, so
    // the names must match the scene. With PlankaVind2 gone, the other two fall and the sound is
    // started twice.
    for (auto& [name, plank] : planks) {
        if (!world().find(name)) continue;  // already taken down
        letFall(*plank);
        (*plank)->setTag("plankawalk");
        playOnce(*this, taBortPlanka);
    }
    // Used up by her first pass even if no plank was left standing.
    object().destroy();
}

void destroyTempNav::start() { object().destroy(kLife); }

VT_COMPONENT(triggerFallFloor) {
    d.field("bit1", &triggerFallFloor::bit1).required();
    d.field("bit2", &triggerFallFloor::bit2).required();
    d.field("bit3", &triggerFallFloor::bit3).required();
    d.field("bit4", &triggerFallFloor::bit4).required();
    d.field("soundHolder", &triggerFallFloor::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("placePlankTrigger", &triggerFallFloor::placePlankTrigger).required();
}
VT_COMPONENT(boxFall) { d.field("boxLjud", &boxFall::boxLjud); }
VT_COMPONENT(onlySound) { d.field("ObjectLjud", &onlySound::ObjectLjud); }
VT_COMPONENT(objectIsMoving) {}
VT_COMPONENT(stopVettra) {
    d.field("planka1", &stopVettra::planka1).required();
    d.field("planka2", &stopVettra::planka2).required();
    d.field("planka3", &stopVettra::planka3).required();
    d.field("taBortPlanka", &stopVettra::taBortPlanka);
}
VT_COMPONENT(destroyTempNav) {}

}  // namespace vt
