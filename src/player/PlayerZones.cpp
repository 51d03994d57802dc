/*
 * Holds three trigger handlers that check the tag of what entered before they act: one plays a
 * landing sound, one moves the player to a reset position, and one activates an object and
 * destroys another.
 */
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "player/Outside.h"
#include "player/CrawlAndWindow.h"

namespace vt {

void playerLandBR::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", "playerLandBRSound");
    // Switching itself off keeps the sound from repeating on later entries.
    object().setActive(false);
}

void playerResetFloor::onTriggerEnter(Collider& other) {
    // Here the tag sought is the floor's, not the player's. Only the position changes; velocity is
    // not touched.
    if (other.object().compareTag("resetfloor")) player->setPosition(playerResetPos->position());
}

void resetFloorTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    bats->setActive(true);
    triggerHolder->destroy();
}

VT_COMPONENT(playerLandBR) { d.field("soundHolder", &playerLandBR::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none"); }
VT_COMPONENT(playerResetFloor) {
    d.field("player", &playerResetFloor::player).required();
    d.field("playerResetPos", &playerResetFloor::playerResetPos).required();
}
VT_COMPONENT(resetFloorTrigger) {
    d.field("bats", &resetFloorTrigger::bats).required();
    d.field("triggerHolder", &resetFloorTrigger::triggerHolder).required();
}

}  // namespace vt
