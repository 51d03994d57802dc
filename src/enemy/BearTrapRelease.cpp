/*
 * Frees the player from a trap through two components that steer each other. seeBearTrap casts a
 * ray along the player's view, tells the button through seeTrap whether a holding trap is in
 * sight, and fills the bar; removeBeartrap reads touches and the take key, answers through
 * destroyTrap, and drains the bar. When the bar is full, release destroys the trap and gives back
 * what BearTrap::catchPlayer took away.
 */
#include "enemy/BearTrapRelease.h"

#include <algorithm>

#include "enemy/BearTrap.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/FPSControllerNEW.h"
#include "player/playerCrawl.h"

namespace vt {

// The clamp also makes a full bar exactly 1, which the == test in seeBearTrap::update relies on.
void seeBearTrap::setFill(UiImage& bar, float fill) { bar.fillAmount = std::clamp(fill, 0.0f, 1.0f); }

// Flips the mask in place, so it must run once: a second call would leave only layer 8.
void seeBearTrap::start() { layerMask = ~layerMask; }

void seeBearTrap::update() {
    auto* physics = world().system<PhysicsSystem>();
    if (!physics) return;
    RaycastHit hit;
    const Object& ray = *SeeRay;
    // Nothing within reach, or the floor, counts as looking away.
    if (!physics->raycast(ray.position(), ray.forward(), trap::kSeeReach, hit, layerMask) ||
        hit.object->compareTag("golv")) {
        lookAway();
        return;
    }
    if (!hit.object->compareTag(trap::kHoldingTag)) return;  // a wall or a chair: as it was
    GuiTexture& face = *button;
    face.setEnabled(true);
    if (auto* hold = face.object().get<removeBeartrap>()) hold->seeTrap = true;
    UiImage& bar = *removeBar;
    // destroyTrap was set by the button. At 60 frames a second each frame adds 0.5 / 60, about
    // 0.0083, so some 120 frames fill the bar.
    if (destroyTrap) setFill(bar, bar.fillAmount + trap::kFillRate * deltaTime());
    if (bar.fillAmount == 1) release(*hit.object);
}

void seeBearTrap::release(Object& trap) {
    setFill(*removeBar, 0);
    trap.destroy();
    // Fixed speeds, because catchPlayer set them to zero without keeping the old ones.
    if (auto* fps = player->get<FPSControllerNEW>()) {
        fps->forwardSpeed = 5;
        fps->backwardSpeed = 4;
        fps->sidestepSpeed = 5;
    }
    for (const Ref<Object>* o : {&joystick, &crawlButton, &allBedButtons}) (*o)->setActive(true);
    GuiTexture& face = *button;
    if (auto* hold = face.object().get<removeBeartrap>()) hold->seeTrap = false;
    if (auto* cc = player->get<CharacterController>()) cc->height = playerCrawl::kStandHeight;
    face.setEnabled(false);
    destroyTrap = false;
    if (auto* source = object().get<AudioSource>(); source && removeBeartrapSound)
        source->playOneShot(removeBeartrapSound, 1);
}

void seeBearTrap::lookAway() {
    GuiTexture& face = *button;
    if (auto* hold = face.object().get<removeBeartrap>()) hold->seeTrap = false;
    face.setEnabled(false);
    destroyTrap = false;
}

// ---------------------------------------------------------------- the button

void removeBeartrap::start() { seeBearTrap::setFill(*removeBar, 0); }

void removeBeartrap::update() {
    UiImage& bar = *removeBar;
    auto* ray = rayHolder->get<seeBearTrap>();
    if (!ray) throw MissingReference("'" + rayHolder->path() + "' has no seeBearTrap");
    // Out of sight the bar is emptied at once instead of drained.
    if (!seeTrap) {
        seeBearTrap::setFill(bar, 0);
        ray->destroyTrap = false;
        return;
    }
    auto* face = object().get<GuiElement>();
    if (!face) throw MissingReference("the release button has no GUI texture to touch");
    for (const Touch& t : Input::touches()) {
        // Touches elsewhere on the screen change nothing, and a finger that is on the button but
        // moving keeps the last state.
        if (!face->hitTest(t.position)) continue;
        if (t.phase == TouchPhase::Stationary) PressButton = ray->destroyTrap = true;
        else if (t.phase == TouchPhase::Ended) PressButton = ray->destroyTrap = false;
    }
    // The take key held down is a finger held still on the button.
    if (Input::getButton("use")) PressButton = ray->destroyTrap = true;
    else if (Input::getButtonUp("use")) PressButton = ray->destroyTrap = false;
    // While held, the bar is left to seeBearTrap, which fills it.
    if (PressButton) return;
    seeBearTrap::setFill(bar, bar.fillAmount - trap::kDrainRate * deltaTime());
    ray->destroyTrap = false;
}

VT_COMPONENT(seeBearTrap) {
    d.field("layerMask", &seeBearTrap::layerMask);
    d.field("SeeRay", &seeBearTrap::SeeRay).required();
    d.field("button", &seeBearTrap::button).required();
    d.field("removeBar", &seeBearTrap::removeBar).required();
    d.field("destroyTrap", &seeBearTrap::destroyTrap);
    d.field("player", &seeBearTrap::player).required();
    d.field("joystick", &seeBearTrap::joystick).required();
    d.field("crawlButton", &seeBearTrap::crawlButton).required();
    d.field("allBedButtons", &seeBearTrap::allBedButtons).required();
    d.field("removeBeartrapSound", &seeBearTrap::removeBeartrapSound);
}

VT_COMPONENT(removeBeartrap) {
    d.field("removeBar", &removeBeartrap::removeBar).required();
    d.field("PressButton", &removeBeartrap::PressButton);
    d.field("rayHolder", &removeBeartrap::rayHolder).required();
    d.field("seeTrap", &removeBeartrap::seeTrap);
}

}  // namespace vt
