/*
 * Runs a trap from the moment it is made until it is destroyed, and fades the red overlays on the
 * game controller. start and update find the objects of the scene by name; after that catchPlayer
 * closes the trap on the player, and snapShut closes it for an item or a shot. Both set
 * beartrapOn, which lets a trap close once, and both reach the enemy by writing flags of her brain
 * and leaving a noise marker. catchPlayer also locks the controls and changes the tag, by which
 * seeBearTrap recognises a trap that can be opened.
 */
#include "enemy/BearTrap.h"

#include <array>

#include "enemy/EnemyAIVettra.h"
#include "enemy/NoiseMarkers.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/playerCrawl.h"

namespace vt {

namespace trap {

bool snapsOnItem(std::string_view tag) {
    // The size is fixed by hand: a longer list does not compile, and a shorter one would leave
    // empty entries at the end. Tags are compared whole, with case.
    static constexpr std::array<std::string_view, 18> kItems{
        "vas",        "vas2",    "hammer",      "hanglockkey", "exitkey", "avbitare",    "safekey",
        "weaponkey",  "armborst", "arrow",      "screwdriver", "plankawalk", "battery",  "kugg1",
        "kugg2",      "melon",   "playhousekey", "shotgun"};
    for (std::string_view t : kItems)
        if (t == tag) return true;
    return false;
}

}  // namespace trap

namespace {

void findInto(World& w, Ref<Object>& field, std::string_view name) {
    // A name that is not found leaves the field as it was, so an earlier find or the scene's own
    // setting survives.
    if (Object* o = w.findAny(name)) field.reset(o);
}

}  // namespace

void BearTrap::start() {
    World& w = world();
    findInto(w, Vettra, noise::kVettraName);
    findInto(w, gameController, "GameController");
    // Until this is set the life time does not run and the player is not caught.
    timerStart = true;
}

void BearTrap::update() {
    findPlayer();
    // A trap that holds the player does not age. One snapped by an item or a shot does, from the
    // time snapShut gave it.
    if (timerStart && !playerStuck) {
        timer -= deltaTime();
        if (timer < 0) object().destroy();
    }
    // The shot arrives as a flag and is handled once, on the next update.
    if (beartrapShot) {
        beartrapShot = false;
        beartrapDestroyed();
    }
}

// The player and his controls, looked up again every frame: the trap is a copy
// made long after the scene was loaded.
void BearTrap::findPlayer() {
    World& w = world();
    findInto(w, joystick, "JoystickParent");
    findInto(w, footstepScriptHolder, "Main Camera");
    findInto(w, player, "Player");
    findInto(w, playerHead, "CameraShakeAnim");
    findInto(w, crawlButtonParent, "CrouchButtonParent");
    findInto(w, crawlButton, "PlayerHukarSigButton");
    findInto(w, allBedButtons, "AllBedButtons");
}

void BearTrap::onTriggerEnter(Collider& other) {
    const Object& body = other.object();
    if (body.compareTag("Player")) {
        if (timerStart && !beartrapOn) catchPlayer();
    } else if (trap::snapsOnItem(body.tag())) {
        if (!beartrapOn) snapShut(trap::kAfterItem);
    }
    // Tested apart from the branches above: the floor makes a sound and leaves the trap open.
    if (body.compareTag("golv")) play(BeartrapOnFloor);
}

void BearTrap::catchPlayer() {
    // beartrapOn makes later contacts do nothing but the floor sound, and playerStuck stops the
    // life time.
    beartrapOn = playerStuck = true;
    jawsClose();
    EnemyAIVettra& brain = EnemyAIVettra::of(Vettra);
    brain.timerSearch = 0;
    if (auto* steps = footstepScriptHolder->get<Footsteps>()) steps->stopwalk();
    if (auto* cc = player->get<CharacterController>()) cc->height = trap::kHeldHeight;
    playerHead->setLocalPosition(playerCrawl::kStandHead);
    if (auto* crawl = crawlButton->get<playerCrawl>()) crawl->PlayerHukarSig = false;
    // The old speeds are not kept; seeBearTrap::release puts fixed values back.
    if (auto* fps = player->get<FPSControllerNEW>()) fps->forwardSpeed = fps->backwardSpeed = fps->sidestepSpeed = 0;
    joystick->setActive(false);
    tellVettra();
    crawlButtonParent->setActive(false);
    allBedButtons->setActive(false);
    noiseMarker();
    if (auto* overlay = gameController->get<playerInBeartrap>()) overlay->playerStuck();
    // With this tag the look ray of seeBearTrap offers the release button.
    object().setTag(std::string(trap::kHoldingTag));
}

void BearTrap::beartrapDestroyed() {
    // A trap that is already shut ignores the shot, so one holding the player keeps holding him.
    if (!beartrapOn) snapShut(trap::kAfterShot);
}

// Snapped by something that is not the player: it closes, she hears it, and it
// goes a while later.
void BearTrap::snapShut(float timeLeft) {
    beartrapOn = true;
    // Replaces what was left of the life time: with 100 s left an item makes it 20 s, with 5 s
    // left also 20 s.
    timer = timeLeft;
    jawsClose();
    EnemyAIVettra::of(Vettra).timerSearch = 0;
    tellVettra();
    noiseMarker();
}

void BearTrap::jawsClose() {
    // A kinematic body is no longer moved by forces or gravity, so the closed trap stays where it
    // snapped.
    if (auto* body = object().get<Rigidbody>()) body->isKinematic = true;
    if (auto* anim = object().get<Animation>()) anim->play("Beartrap");
    play(ObjectLjud);
}

void BearTrap::tellVettra() {
    EnemyAIVettra& brain = EnemyAIVettra::of(Vettra);
    // The same flags as entering VettraMode::investigate; her mode follows at her next
    // fixedUpdate.
    brain.vettraHearObject = true;
    brain.startTimerSearch = brain.VettraSearching = false;
}

// A new marker at the trap; a marker that is current becomes the old one and stays.
void BearTrap::noiseMarker() {
    World& w = world();
    if (Object* current = w.find(noise::kMarker)) {
        current->setName(std::string(noise::kOldMarker));
    } else if (Object* old = w.find(noise::kOldMarker)) {
        old->destroy();
        return;
    }
    noise::placeMarker(w, spawnObject, object());
}

void BearTrap::play(const AudioClipRef& clip) {
    if (auto* source = object().get<AudioSource>(); source && clip) source->playOneShot(clip, 1);
}

// ---------------------------------------------------------------- the red screen

void playerInBeartrap::playerStuck() {
    bloodON = true;
    bloodScreenTexture->setActive(true);
    bloodScreen->color.a = 0.5f;
}

void playerInBeartrap::playerHit() {
    bloodHitON = true;
    bloodScreenHitTexture->setActive(true);
    bloodScreenHit->color.a = 0.5f;
}

void playerInBeartrap::update() {
    const float dt = deltaTime();
    if (bloodON) {
        GuiTexture& red = *bloodScreen;
        red.color.a -= 0.02f * dt;
        // From 0.5 at 0.02 a second the red reaches 0.02 after 24 s.
        if (red.color.a < 0.02f) {
            bloodON = false;
            bloodScreenTexture->setActive(false);
            return;
        }
    }
    if (bloodHitON) {
        GuiTexture& flash = *bloodScreenHit;
        flash.color.a -= 0.08f * dt;
        // Four times as fast as the red above: 0.48 / 0.08 is 6 s.
        if (flash.color.a < 0.02f) {
            bloodHitON = false;
            bloodScreenHitTexture->setActive(false);
        }
    }
}

VT_COMPONENT(BearTrap) {
    d.field("beartrapOn", &BearTrap::beartrapOn);
    d.field("beartrapShot", &BearTrap::beartrapShot);
    d.field("Vettra", &BearTrap::Vettra).optional("found by name when the trap is made");
    // noiseMarker makes its marker from this template, and nothing here finds it by name.
    d.field("spawnObject", &BearTrap::spawnObject).required();
    d.field("ObjectLjud", &BearTrap::ObjectLjud);
    d.field("BeartrapOnFloor", &BearTrap::BeartrapOnFloor);
    d.field("joystick", &BearTrap::joystick).optional("the player's parts, found by name when he steps in");
    d.field("footstepScriptHolder", &BearTrap::footstepScriptHolder).optional("the player's parts, found by name when he steps in");
    d.field("player", &BearTrap::player).optional("the player's parts, found by name when he steps in");
    d.field("playerHead", &BearTrap::playerHead).optional("the player's parts, found by name when he steps in");
    d.field("crawlButtonParent", &BearTrap::crawlButtonParent).optional("the player's parts, found by name when he steps in");
    d.field("crawlButton", &BearTrap::crawlButton).optional("the player's parts, found by name when he steps in");
    d.field("allBedButtons", &BearTrap::allBedButtons).optional("the player's parts, found by name when he steps in");
    d.field("gameController", &BearTrap::gameController).optional("found by name when the trap is made");
    d.field("timer", &BearTrap::timer);
    d.field("timerStart", &BearTrap::timerStart);
    d.field("playerStuck", &BearTrap::playerStuck);
    d.op("beartrapDestroyed", &BearTrap::beartrapDestroyed);
}

VT_COMPONENT(playerInBeartrap) {
    d.field("bloodScreen", &playerInBeartrap::bloodScreen).required();
    d.field("bloodScreenTexture", &playerInBeartrap::bloodScreenTexture).required();
    d.field("bloodScreenHit", &playerInBeartrap::bloodScreenHit).required();
    d.field("bloodScreenHitTexture", &playerInBeartrap::bloodScreenHitTexture).required();
    d.field("bloodON", &playerInBeartrap::bloodON);
    d.field("bloodHitON", &playerInBeartrap::bloodHitON);
    d.op("playerStuck", &playerInBeartrap::playerStuck);
    d.op("playerHit", &playerInBeartrap::playerHit);
}

}  // namespace vt
