/*
 * Tells the player's openDoors component when the player is in a window's trigger, and carries out
 * the climb through that window. The climb swaps the player for an animated camera, crossfades two
 * background sounds, then after a wait puts the player back at the landing point. Both directions
 * run through climb() and land() and differ just in the Side they pass. climb() does not read the
 * trigger flags; it starts whenever jumpOut() or jumpIn() is called.
 */
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "player/Outside.h"
#include "player/CrawlAndWindow.h"

namespace vt {

namespace {

bool isPlayer(const Collider& c) { return c.object().compareTag("Player"); }

// The value travels as text, and it is written to the trigger's player reference, not to the
// collider that touched it.
void sideFlag(const Component& from, const Ref<Object>& player, const char* flag, bool on) {
    outside::set(from, player, "player", "openDoors", flag, on ? "true" : "false");
}

// A missing Animation is an error, unlike a missing sound holder, which is skipped.
void play(Object& on, const char* clip) {
    if (auto* anim = on.get<Animation>()) anim->play(clip);
    else throw MissingReference("'" + on.path() + "' has no Animation for " + clip);
}

}  // namespace

void CanJumpOut::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) sideFlag(*this, player, "canJumpOut", true);
}
void CanJumpOut::onTriggerExit(Collider& other) {
    if (isPlayer(other)) sideFlag(*this, player, "canJumpOut", false);
}
void CanJumpIn::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) sideFlag(*this, player, "canJumpIn", true);
}
void CanJumpIn::onTriggerExit(Collider& other) {
    if (isPlayer(other)) sideFlag(*this, player, "canJumpIn", false);
}

void PlayerWindowController::jumpOut() {
    // The two sound holders change places between the directions, so the one that fades down on
    // the way out fades up on the way in.
    climb({&camIndoor, "CamInToOut", &SoundOut, &SoundIn, moves::kClimbOut, &PlayerOutPos});
}

void PlayerWindowController::jumpIn() {
    climb({&camOutdoor, "CamOutToIn", &SoundIn, &SoundOut, moves::kClimbIn, &PlayerInPos});
}

// She loses him before he goes: the sight flag is cleared while he is still there to see.
void PlayerWindowController::climb(const Side& side) {
    outside::set(*this, vettra, "vettra", "EnemyAIVettra", "seePlayer", "false");
    player->setActive(false);
    Object& cam = **side.cam;
    cam.setActive(true);
    holeCollider->setActive(true);
    play(*window, "WindowOpenClose");
    play(cam, side.camClip);
    outside::set(*this, *side.fadeDown, "SoundOut", "backgroundSound", "fadeDown", "true");
    outside::set(*this, *side.fadeUp, "SoundIn", "backgroundSound", "fadeUp", "true");
    startSequence(land(side));
}

// Side is taken by value because the coroutine outlives the temporary built in jumpOut() or
// jumpIn(); its pointers still refer to this component's own fields.
Sequence PlayerWindowController::land(Side side) {
    co_await seconds(side.away);
    Object& p = *player;
    // He lands facing the way the landing point faces: away from the window.
    const Object& at = **side.landing;
    // Position and rotation are set while the player is still inactive, so he reappears already in
    // place.
    p.setPosition(at.position());
    p.setRotation(at.rotation());
    p.setActive(true);
    (*side.cam)->setActive(false);
    crouchButton->setActive(true);
    holeCollider->setActive(false);
}

VT_COMPONENT(CanJumpOut) { d.field("player", &CanJumpOut::player).required(); }
VT_COMPONENT(CanJumpIn) { d.field("player", &CanJumpIn::player).required(); }
VT_COMPONENT(PlayerWindowController) {
    d.field("player", &PlayerWindowController::player).required();
    d.field("vettra", &PlayerWindowController::vettra).required();
    d.field("window", &PlayerWindowController::window).required();
    d.field("camIndoor", &PlayerWindowController::camIndoor).required();
    d.field("camOutdoor", &PlayerWindowController::camOutdoor).required();
    d.field("PlayerOutPos", &PlayerWindowController::PlayerOutPos).required();
    d.field("PlayerInPos", &PlayerWindowController::PlayerInPos).required();
    d.field("crouchButton", &PlayerWindowController::crouchButton).required();
    d.field("holeCollider", &PlayerWindowController::holeCollider).required();
    d.field("SoundOut", &PlayerWindowController::SoundOut).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("SoundIn", &PlayerWindowController::SoundIn).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.op("jumpOut", &PlayerWindowController::jumpOut);
    d.op("jumpIn", &PlayerWindowController::jumpIn);
}

}  // namespace vt
