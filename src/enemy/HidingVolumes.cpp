/*
 * Turns the player's movement through trigger volumes into a visible hide button or into flags on
 * Vettra's brain, which other code can act on. Enter and exit handlers come in pairs, and each
 * ignores colliders not tagged "Player". The under-bed view works apart from them: once its
 * lookAtVettra is set, each update turns it towards her and switches the camera's look script off.
 */
#include "enemy/HidingVolumes.h"

#include "enemy/EnemyAIVettra.h"
#include "enemy/HideButtons.h"
#include "enemy/VettraRules.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/CameraFollowExample.h"

namespace vt {

namespace {

bool isPlayer(const Collider& c) { return c.object().compareTag("Player"); }

}  // namespace

void bedTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) button->setActive(true);
}

// Going under the bed switches the walking player off, which takes him out of
// the volume too: the button stays while he hides at it, or he could not come out.
void bedTrigger::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    if (auto* hide = button->get<HideButton>(); hide && hide->PlayerHiding) return;
    button->setActive(false);
}

void hideTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
    // Both flags change together here, whereas a wardrobe sets only playerHiding; playerInHole is
    // what tells the two kinds of place apart.
    brain.playerHiding = brain.playerInHole = true;
}

void hideTrigger::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
    brain.playerHiding = brain.playerInHole = false;
}

void gardeTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) EnemyAIVettra::of(vettra).playerHiding = true;
}

void gardeTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) EnemyAIVettra::of(vettra).playerHiding = false;
}

void BedEyes::start() {
    object().setLocalEulerAngles({0, -90, 0});
    // The name comes from the subclass, such as "BedCam2". If no such object turns up, both refs
    // keep what they held, and update() copes with an unset look script through tryGet().
    if (Object* cam = world().findAny(camName_)) {
        playerStop.reset(cam);
        playerStopscript.reset(cam->get<CameraFollowExample>());
    }
}

void BedEyes::update() {
    if (!lookAtVettra) return;
    faceVettraBed();
    if (CameraFollowExample* look = playerStopscript.tryGet()) look->setEnabled(false);
}

// Turns the whole view (not only about the vertical) so that she fills it.
void BedEyes::faceVettraBed() {
    Object& self = object();
    const Vec3 to = vettra->position() - self.position();
    // At almost no distance there is no direction, and normalize would divide by nearly zero.
    if (glm::length(to) < 1e-4f) return;
    const Vec3 from = self.forward();
    const Vec3 want = glm::normalize(to);
    // Rounding can lift the dot product of two unit vectors just above 1, where acos gives NaN;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(from, want), -1.0f, 1.0f));
    const float step = speed * deltaTime();
    // With speed 2 and a frame of 0.02 s the step is 0.04 rad: an angle of 1 rad blends 4% of the
    // way, an angle of 0.03 snaps to the target. The snap also keeps a zero angle out of the
    // division.
    const Vec3 dir = angle <= step ? want : glm::normalize(glm::mix(from, want, step / angle));
    self.lookAt(self.position() + dir);
}

namespace {

template <class B>
void describeBedEyes(TypeBuilder<B>& d) {
    d.field("lookAtVettra", &BedEyes::lookAtVettra);
    d.field("vettra", &BedEyes::vettra).required();
    d.field("speed", &BedEyes::speed);
    d.field("playerStop", &BedEyes::playerStop).optional("the player's camera and its look, found by the name 'Main Camera' when needed");
    d.field("playerStopscript", &BedEyes::playerStopscript).optional("the player's camera and its look, found by the name 'Main Camera' when needed");
    d.op("faceVettraBed", &BedEyes::faceVettraBed);
}

}  // namespace

VT_COMPONENT(bedTrigger) { d.field("button", &bedTrigger::button).required(); }
VT_COMPONENT(hideTrigger) {
    d.field("vettra", &hideTrigger::vettra).required();
    d.field("vettraEye", &hideTrigger::vettraEye).required();
}
VT_COMPONENT(gardeTrigger) { d.field("vettra", &gardeTrigger::vettra).required(); }
VT_COMPONENT(bedEyes) { describeBedEyes(d); }
VT_COMPONENT(bedEyes2) { describeBedEyes(d); }
VT_COMPONENT(bedEyes3) { describeBedEyes(d); }

}  // namespace vt
