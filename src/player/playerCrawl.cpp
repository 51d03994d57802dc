/*
 * Switches the player between standing and crouching, on a tap of the on-screen button or a direct
 * call to standUp() or crouch(). PlayerHukarSig holds the current posture: a tap reads it to pick
 * the opposite, and each change sets controller height, walking speeds, head position and flag
 * together, then asks for a sound.
 */
#include "player/playerCrawl.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "player/FPSControllerNEW.h"
#include "player/Outside.h"

namespace vt {

VT_COMPONENT(playerCrawl) {
    d.field("player", &playerCrawl::player).required();
    d.field("playerHead", &playerCrawl::playerHead).required();
    d.field("soundHolder", &playerCrawl::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("PlayerHukarSig", &playerCrawl::PlayerHukarSig);
    d.field("standTexture", &playerCrawl::standTexture);
    d.field("crouchTexture", &playerCrawl::crouchTexture);
    d.field("button", &playerCrawl::button).optional("the button's picture, found on its own object when created");
    d.op("standUp", &playerCrawl::standUp);
    d.op("crouch", &playerCrawl::crouch);
}

namespace {

// Either component may be missing; its part of the change is then skipped.
void setPosture(Object& player, float height, float forward, float backward, float sidestep, bool crouched) {
    if (auto* cc = player.get<CharacterController>()) cc->height = height;
    if (auto* fps = player.get<FPSControllerNEW>()) {
        fps->forwardSpeed = forward;
        fps->backwardSpeed = backward;
        fps->sidestepSpeed = sidestep;
        fps->playerCrouch = crouched;
    }
}

}  // namespace

void playerCrawl::start() {
    if (!button) button = object().get<GuiTexture>();
}

void playerCrawl::update() {
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Ended || !button->hitTest(t.position)) continue;
        // Read anew for each touch, so two taps ending on the button in one frame cancel out.
        if (PlayerHukarSig) standUp();
        else crouch();
    }
    // Set on each update rather than on a tap, so a posture forced from elsewhere shows too.
    button->texture = PlayerHukarSig ? crouchTexture : standTexture;
}

// There is no check for already standing, so a repeated call asks for the sound again.
void playerCrawl::standUp() {
    setPosture(*player, kStandHeight, 5, 4, 5, false);
    playerHead->setLocalPosition(kStandHead);
    PlayerHukarSig = false;
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", "standUp");
}

void playerCrawl::crouch() {
    setPosture(*player, kCrouchHeight, 1, 1, 1, true);
    playerHead->setLocalPosition(kCrouchHead);
    PlayerHukarSig = true;
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", "hukarSig");
}

}  // namespace vt
