/*
 * Casts the player's ray each frame and turns the tag of the object it hits into an action.
 * update() calls look(), which hands the object to act(); that finds the tag's row, shows the
 * button and, if openTheDoor is set, plays a clip or runs a handler. The flag playSound, taken
 * through once(), keeps a press that stays pending over several frames from repeating its action.
 * Tags are the state of the things themselves: handlers and door components change them, and the
 * next ray finds another row or none.
 */
#include "world/OpenDoors.h"

#include <string>
#include <vector>

#include "items/PickUp.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEmitter.h"

namespace vt {

namespace {

using Handler = void (openDoors::*)(Object& hit);

// One row per tag the ray acts on. A plain row plays `clip` on the hit object
// when a press is pending; `press` replaces that; rows with `decides` set show
// or hide the button themselves and are run whether or not a press is pending.
struct Row {
    std::string_view tag;
    std::string_view clip;
    Handler press = nullptr;
    bool decides = false;
};

}  // namespace

// The row handlers need private members, so the table is built inside the class scope.
bool openDoors::act(Object& hit) {
    // Built on the first call and searched from the top. Each tag occurs once, so the order of the
    // rows does not matter.
    static const Row rows[] = {
        {"innerdoorClosed", "InnerdoorOpen"},
        {"innerdoorOpen", "InnerdoorClose"},
        {"innerdoorLocked", {}, &openDoors::lockedDoor},
        {"smalldoorClosed", "SmallDoorOpen"},
        {"smalldoorOpen", "SmallDoorClose"},
        {"vitrindoorRclosed", "VitrindoorHallOpen"},
        {"vitrindoorRopen", "VitrindoorHallClose"},
        {"vitrindoorLclosed", "VitrindoorHallLOpen"},
        {"vitrindoorLopen", "VitrindoorHallLClose"},
        {"vitrindoorVRLclosed", "VitrindoorVRLOpen"},
        {"vitrindoorVRLopen", "VitrindoorVRLClose"},
        {"vitrindoorVRRclosed", "VitrindoorVRROpen"},
        {"vitrindoorVRRopen", "VitrindoorVRRClose"},
        {"kylClosed", "KylOpen"},
        {"kylOpen", "KylClose"},
        {"kitchenDoor1Closed", "KitchenDoor1Open"},
        {"kitchenDoor1Open", "KitchenDoor1Close"},
        {"kitchenDoor2Closed", "KitchenDoor2Open"},
        {"kitchenDoor2Open", "KitchenDoor2Close"},
        {"loda1Closed", "Loda1Open"},
        {"loda1Open", "Loda1Close"},
        {"loda2Closed", "Loda2Open"},
        {"loda2Open", {}, &openDoors::lastDrawerShuts},
        {"garde1Closed", "Garde1Open"},
        {"garde1Open", "Garde1Close"},
        {"bakluckaLocked", {}, &openDoors::carBoot},
        {"bakluckaClosed", "bakluckaOpen"},
        {"bakluckaOpen", "bakluckaClose"},
        {"motorhuvClosed", "motorhuvOpen"},
        {"motorhuvOpen", "motorhuvClose"},
        {"garageport", {}, &openDoors::garagePort},
        {"microdoor", {}, &openDoors::microwave},
        {"prisondoorlocked", {}, &openDoors::prisonDoor},
        {"fanhurt", {}, &openDoors::fan, true},
        {"window", {}, &openDoors::window, true},
        {"giljotinspak", {}, &openDoors::guillotine},
        {"secretdoorbutton", {}, &openDoors::secretDoorSwitch},
        {"bastuspakOff", {}, &openDoors::saunaSwitchOn},
        {"bastuspakOn", {}, &openDoors::saunaSwitchOff},
        {"bastubomUppe", {}, &openDoors::saunaBarDown, true},
        {"bastubomNere", {}, &openDoors::saunaBarUp},
        {"brokencardoor", {}, &openDoors::brokenCarDoorFalls},
        {"handskfack", {}, &openDoors::gloveBox},
    };
    for (const Row& row : rows) {
        if (!hit.compareTag(row.tag)) continue;
        // These rows run before button(true), because a window that allows no jump or a sauna bar
        // beside an open door must not show the button.
        if (row.decides) {
            (this->*row.press)(hit);
            return true;
        }
        button(true);
        // A row without a press still counts as handled, so look() leaves the button on.
        if (!openTheDoor) return true;
        // A press on "kylClosed" has no handler, so KylOpen is played on the hit object. A
        // SwingingDoor that answers its clip sets "Untagged", and look() drops the press when it
        // meets that tag, so plain rows need not clear it.
        if (row.press)
            (this->*row.press)(hit);
        else
            play(hit, row.clip);
        return true;
    }
    return false;
}

// Until this runs the field holds the layers to skip. It must happen exactly once, as a second
// inversion would bring the old mask back.
void openDoors::start() { layerMask = ~layerMask; }

void openDoors::update() {
    if (playerTaken)
        button(false);
    else
        look();
    // Kept outside the branch so that the key text still times out while the player is taken.
    runTextTimer();
}

void openDoors::look() {
    RaycastHit hit;
    if (!physics::raycast(doorRay->position(), doorRay->forward(), kReach, hit, layerMask)) {
        button(false);
        // Looking away cancels the press; otherwise it would act on the next usable thing the ray
        // meets.
        openTheDoor = false;
        return;
    }
    Object& target = *hit.object;
    if (act(target)) return;
    // An object with some other tag that has no row leaves both the button and the press as they
    // were.
    if (target.compareTag("golv") || target.compareTag("Untagged")) {
        button(false);
        openTheDoor = false;
    }
}

void openDoors::runTextTimer() {
    if (!textTimerOnOff) return;
    textTimer += deltaTime();
    // The text goes in the first frame whose sum exceeds 3 s; a sum of exactly 3 keeps it for one
    // more frame.
    if (textTimer <= kTextTime) return;
    textTimerOnOff = false;
    textTimer = 0;
    needCarkeyText->setActive(false);
}

// ---------------------------------------------------------------- helpers

void openDoors::button(bool shown) { openDoorButton->setActive(shown); }

// True for the first caller while playSound is clear, and false from then on for as long as the
// flag stays set. Handlers must call it only when they are really about to act, since asking
// already uses it up.
bool openDoors::once() {
    if (playSound) return false;
    playSound = true;
    return true;
}

void openDoors::play(Object& on, std::string_view clip) {
    auto* anim = on.get<Animation>();
    if (!anim) throw MissingReference("'" + on.path() + "' has no Animation to play " + std::string(clip));
    anim->play(clip);
}

void openDoors::sound(const AudioClipRef& clip) {
    // An object without an AudioSource stays silent and the action goes on.
    if (auto* source = object().get<AudioSource>()) source->playOneShot(clip);
}

void openDoors::steam(bool on) {
    // Walks bastuSteam and all its descendants with a list used as a stack: each object taken off
    // switches its own emitters and adds its children. The objects stay active; only their
    // emission changes.
    std::vector<Object*> todo{bastuSteam.get()};
    while (!todo.empty()) {
        Object* o = todo.back();
        todo.pop_back();
        for (auto* e : o->getAll<ParticleEmitter>()) e->emitting = on;
        todo.insert(todo.end(), o->children().begin(), o->children().end());
    }
}

// ---------------------------------------------------------------- the rows

void openDoors::lockedDoor(Object& hit) {
    // A rattle leaves the door shut and the press pending, so without the latch the clip would be
    // played again on the next frame that sees this tag.
    if (once()) play(hit, "InnerdoorLocked");
}

void openDoors::lastDrawerShuts(Object& hit) {
    // The press is used up here instead of being left for look() to drop.
    openTheDoor = false;
    play(hit, "Loda2Close");
}

void openDoors::carBoot(Object& hit) {
    // The latch covers both outcomes, so one press either opens the boot or shows the text once.
    if (!once()) return;
    auto* hands = objectsHolder->get<pickUp>();
    if (!hands) throw MissingReference("'" + objectsHolder->path() + "' carries no pickUp");
    if (hands->havecarKey) {
        // The same clip as in the "bakluckaClosed" row, so a boot opened with the key takes the
        // usual route from here.
        play(hit, "bakluckaOpen");
        return;
    }
    needCarkeyText->setActive(true);
    textTimerOnOff = true;
    // Counting restarts at 0, so a second try while the text is still up gives it the full time
    // again.
    textTimer = 0;
    sound(bakluckaLocked);
}

void openDoors::garagePort(Object& hit) {
    play(*garageportAnimHolder, "garageportOpen");
    sound(garagePortSound);
    // The clip plays on a separate holder, so the hit object can go; with it goes the tag that
    // would start this again.
    hit.destroy();
}

void openDoors::microwave(Object& hit) {
    play(hit, "MicroDoorOpen");
    // Losing the tag is what ends this action, in place of once(): the row no longer matches.
    hit.setTag("Untagged");
    sound(microDoor);
    microSparks->setActive(true);
}

void openDoors::prisonDoor(Object& hit) {
    // The tag stays as it is, so only the latch keeps the clip and the sound from starting again
    // each frame.
    if (!once()) return;
    play(hit, "prisondoorLocked");
    sound(doorLockedLjud);
}

void openDoors::fan(Object&) {
    if (playerFanHurt) return;
    button(true);
    // The press is tested first, so that merely looking at the fan does not use up the latch.
    // jumpThrough() and saunaBarDown() rely on the same order.
    if (!openTheDoor || !once()) return;
    play(*footstepScriptHolder, "playerHurt");
    partners_.call(*bloodScreenHolder, "playerInBeartrap", "playerHit");
    playerFanHurt = true;
    button(false);
    sound(fingerFan);
}

void openDoors::window(Object&) {
    // A component or field that cannot be found counts as false, so the window still works. A true
    // value returns with the button left as it was.
    if (partners_.getBool(*checkPcrouch, "playerCrawl", "PlayerHukarSig").value_or(false)) return;
    // With both flags set, jumping out wins.
    if (canJumpOut)
        jumpThrough("jumpOut", canJumpOut);
    else if (canJumpIn)
        jumpThrough("jumpIn", canJumpIn);
    else
        button(false);
}

void openDoors::jumpThrough(std::string_view op, bool& allowed) {
    button(true);
    if (!openTheDoor || !once()) return;
    partners_.call(*winController, "PlayerWindowController", op);
    button(false);
    // This refers to canJumpOut or canJumpIn, so the flag that admitted the jump is cleared and
    // has to be set again before another one.
    allowed = false;
    checkPcrouch->setActive(false);
}

void openDoors::guillotine(Object& hit) {
    if (!once()) return;
    play(*giljotin, "giljotinOn");
    sound(giljotinLjud);
    button(false);
    // Without the tag no row matches, so this works a single time.
    hit.setTag("Untagged");
}

void openDoors::secretDoorSwitch(Object& hit) {
    if (!once()) return;
    play(*secretDoor, "SecretDoorOpenLittle");
    sound(secretDoorButton);
    secretDoorTrigger->setActive(true);
    button(false);
    hit.setTag("Untagged");
}

void openDoors::saunaSwitchOn(Object& hit) {
    if (!once()) return;
    play(*bastuSpak, "BastuSpakOn");
    sound(switchOnOff);
    // The new tag has a row of its own, and the press may still be pending on the next frame.
    // There the latch, still set, stops saunaSwitchOff() from undoing the switch straight away.
    hit.setTag("bastuspakOn");
    steam(true);
    partners_.setBool(*vettra, "EnemyAIVettra", "bastuswitchOn", true);
}

void openDoors::saunaSwitchOff(Object& hit) {
    if (!once()) return;
    play(*bastuSpak, "BastuSpakOff");
    sound(switchOnOff);
    hit.setTag("bastuspakOff");
    steam(false);
    partners_.setBool(*vettra, "EnemyAIVettra", "bastuswitchOn", false);
    // Written at each switching off, replacing whatever the timer held; switching on leaves it
    // alone.
    partners_.setFloat(*vettra, "EnemyAIVettra", "bastuTimer", 20);
}

// The bar can only be lowered over a shut sauna door; while the door stands
// open the button is not even shown for it.
void openDoors::saunaBarDown(Object& hit) {
    if (!bastuDoor->compareTag("innerdoorClosed")) return;
    button(true);
    if (!openTheDoor || !once()) return;
    play(*bastuBom, "BastuBomNer");
    sound(bastuBomNer);
    hit.setTag("Untagged");
    // This tag has no row, so the ray cannot open the door while the bar is down. barUp() gives
    // "innerdoorClosed" back.
    bastuDoor->setTag("bastudoorLocked");
    if (partners_.getBool(*vettra, "EnemyAIVettra", "vettraInBastu").value_or(false)) {
        // Carving starts only if vettraInBastu reads true, and lasts until the bar is raised. The
        // noise object is active only until barDown() turns it off 1 s later.
        bastuDoorCarv->carve = true;
        noiceObjectBastu->setActive(true);
    }
    startSequence(barDown());
    partners_.setBool(*vettra, "EnemyAIVettra", "bastuBomNere", true);
    button(false);
    openTheDoor = false;
}

void openDoors::saunaBarUp(Object& hit) {
    if (!once()) return;
    play(*bastuBom, "BastuBomUpp");
    hit.setTag("Untagged");
    // Cleared without asking whether saunaBarDown() had set it; if it had not, nothing changes.
    bastuDoorCarv->carve = false;
    startSequence(barUp());
    partners_.setBool(*vettra, "EnemyAIVettra", "bastuBomNere", false);
    partners_.setFloat(*vettra, "EnemyAIVettra", "bastuSafeTimer", 0);
    button(false);
    openTheDoor = false;
}

Sequence openDoors::barDown() {
    co_await seconds(1);
    // Between the press and this tag the bar is untagged, so the ray cannot reverse it during that
    // second.
    bastuBom->setTag("bastubomNere");
    noiceObjectBastu->setActive(false);
}

Sequence openDoors::barUp() {
    co_await seconds(1);
    bastuBom->setTag("bastubomUppe");
    // The door becomes usable together with the bar, not at the moment of the press.
    bastuDoor->setTag("innerdoorClosed");
}

void openDoors::brokenCarDoorFalls(Object& hit) {
    if (!once()) return;
    sound(brokenCarDoor);
    // A body that is no longer kinematic is moved by physics, which lets the door drop. Without a
    // Rigidbody the remaining steps still run.
    if (auto* body = hit.get<Rigidbody>()) body->isKinematic = false;
    hit.setTag("Untagged");
    button(false);
    openTheDoor = false;
    // Here the partner component sits on the hit door itself, not on a separate holder.
    partners_.setBool(hit, "destroyCarDoor", "destroyBrokenCardorr", true);
}

void openDoors::gloveBox(Object& hit) {
    if (!once()) return;
    play(hit, "handskfackOpen");
    sound(secretDoorButton);
    // The box keeps no closed or open tag, so the ray opens it once and never shuts it.
    hit.setTag("Untagged");
    button(false);
    openTheDoor = false;
}

// ---------------------------------------------------------------- registry

VT_COMPONENT(openDoors) {
    // The value given here is the mask before start() inverts it.
    d.field("layerMask", &openDoors::layerMask);
    // The references marked required are used above without a test for null.
    d.field("vettra", &openDoors::vettra).required();
    d.field("openDoorButton", &openDoors::openDoorButton).required();
    d.field("doorRay", &openDoors::doorRay).required();
    d.field("openTheDoor", &openDoors::openTheDoor);
    d.field("playerTaken", &openDoors::playerTaken);
    d.field("playSound", &openDoors::playSound);
    d.field("footstepScriptHolder", &openDoors::footstepScriptHolder).required();
    d.field("microSparks", &openDoors::microSparks).required();
    d.field("doorLockedLjud", &openDoors::doorLockedLjud);
    d.field("microDoor", &openDoors::microDoor);
    d.field("fingerFan", &openDoors::fingerFan);
    d.field("giljotinLjud", &openDoors::giljotinLjud);
    d.field("secretDoorButton", &openDoors::secretDoorButton);
    d.field("garagePortSound", &openDoors::garagePortSound);
    d.field("bakluckaLocked", &openDoors::bakluckaLocked);
    d.field("brokenCarDoor", &openDoors::brokenCarDoor);
    d.field("switchOnOff", &openDoors::switchOnOff);
    d.field("bastuBomNer", &openDoors::bastuBomNer);
    d.field("bloodScreenHolder", &openDoors::bloodScreenHolder).required();
    d.field("playerFanHurt", &openDoors::playerFanHurt);
    d.field("garageportAnimHolder", &openDoors::garageportAnimHolder).required();
    d.field("objectsHolder", &openDoors::objectsHolder).required();
    d.field("needCarkeyText", &openDoors::needCarkeyText).required();
    d.field("textTimerOnOff", &openDoors::textTimerOnOff);
    d.field("textTimer", &openDoors::textTimer);
    d.field("canJumpOut", &openDoors::canJumpOut);
    d.field("canJumpIn", &openDoors::canJumpIn);
    d.field("winController", &openDoors::winController).required();
    d.field("checkPcrouch", &openDoors::checkPcrouch).required();
    d.field("giljotin", &openDoors::giljotin).required();
    d.field("secretDoor", &openDoors::secretDoor).required();
    d.field("secretDoorTrigger", &openDoors::secretDoorTrigger).required();
    d.field("bastuSpak", &openDoors::bastuSpak).required();
    d.field("bastuSteam", &openDoors::bastuSteam).required();
    d.field("bastuBom", &openDoors::bastuBom).required();
    d.field("bastuDoor", &openDoors::bastuDoor).required();
    d.field("bastuDoorCarv", &openDoors::bastuDoorCarv).required();
    d.field("noiceObjectBastu", &openDoors::noiceObjectBastu).required();
}

}  // namespace vt
