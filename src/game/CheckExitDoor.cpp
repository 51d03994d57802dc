/*
 * Runs the front door from two sides. Each update reads the stored difficulty and option and hangs
 * the extra locks they call for, while openExitdoor passes the lock flags to the rules in
 * ExitDoorRules and either shows a message or starts the escape. Both sides meet in
 * extraLockPlaced: once the code padlock hangs, it counts in the opening check. The escape freezes
 * the player, darkens the screen and loads the ending scene.
 */
#include "game/CheckExitDoor.h"

#include "game/DayEnd.h"
#include "game/Notices.h"
#include "game/startNewDay.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"

namespace vt {

// Copies the flags as they are at the moment of the call. extraLockPlaced is the odd one out: true
// means a lock was added, not taken off.
ExitDoorLocks CheckExitDoor::locks() const {
    ExitDoorLocks l;
    l.lampa1ok = lampa1ok;
    l.lampa2ok = lampa2ok;
    l.planka1Bort = planka1Bort;
    l.planka2Bort = planka2Bort;
    l.hangLockBort = hangLockBort;
    l.extraLockPlaced = extraLockPlaced;
    l.DpadlockBort = DpadlockBort;
    l.batteryLockOk = batteryLockOk;
    l.extremeLockOk = extremeLockOk;
    return l;
}

// ---------------------------------------------------------------- the extra locks

void CheckExitDoor::update() {
    const int difficulty = prefs().getInt("DiffData");
    const int twoLocks = prefs().getInt("twoLocksOnOff");
    placeExtraLocks(difficulty, twoLocks);
}

// Runs on every update, so each difficulty has its own done flag that stops the placing from
// repeating. A difficulty outside 0 to 3 places nothing.
void CheckExitDoor::placeExtraLocks(int difficulty, int twoLocks) {
    bool* done = nullptr;
    switch (difficulty) {
        case 0: done = &normalDiff; break;
        case 1: done = &easyDiff; break;
        case 2: done = &hardDiff; break;
        case 3: done = &extremeDiff; break;
        default: return;
    }
    if (*done) return;
    const ExtraLocks plan = extraLocksFor(difficulty, twoLocks);
    // Only easy without the option comes back unhandled. Its done flag stays false, so the
    // too-fast rule gets its turn on every update until it has hung the padlock.
    if (!plan.handled) {
        tooFastRule();
        return;
    }
    *done = true;
    if (plan.extremeLock) extraLockExtreme->setActive(true);
    if (plan.codePadlock) placeCodePadlock();
    if (plan.batteryLock) placeBatteryLock();
}

// Easy: a player who has three locks off before the third day finds the code
// padlock on the door a little later.
void CheckExitDoor::tooFastRule() {
    // extraLockOK latches the start, so the timer is armed once. The day matters only at that
    // moment: three locks off on day 2 start the timer, and the padlock still comes if day 3
    // begins during the wait.
    if (counter >= kTooFastLocks && !extraLockOK) {
        auto& days = need(gameController->get<startNewDay>(), "startNewDay");
        if (days.daysCounter < kTooFastBeforeDay) {
            extraLockOK = true;
            startTimer = true;
        }
    }
    if (!startTimer) return;
    ELtimer += deltaTime();
    if (ELtimer < kTooFastDelay) return;
    // Reached once ELtimer has added up 15 seconds of frame time.
    startTimer = false;
    need(ExtraLockOnDoorText->get<VettraGoneText>(), "VettraGoneText").textOnOff = true;
    placeCodePadlock();
    // Marks easy as done, so placeExtraLocks returns early from now on and no second padlock is
    // placed.
    easyDiff = true;
}

// Setting extraLockPlaced makes exitDoorOpens ask for DpadlockBort as well, even on easy.
void CheckExitDoor::placeCodePadlock() {
    extraLockPlaced = true;
    extraLock->setActive(true);
    const Ref<Object>* places[] = {&padlockCodePL1, &padlockCodePL2, &padlockCodePL3, &padlockCodePL4,
                                   &padlockCodePL5};
    // Places count from 1 and the array from 0: a stored 3 gives place 4, which is places[3],
    // padlockCodePL4. Place 0 means no place, and the test keeps it from becoming index -1.
    if (const int p = extraLockItemPlace(prefs().getInt("randomNR")); p > 0) (*places[p - 1])->setActive(true);
}

// Uses the same stored number as the code note, so both get the same place number: a stored 5
// gives battery1 and padlockCodePL1. No flag records the placing, because the rules ask for
// batteryLockOk by difficulty and option alone.
void CheckExitDoor::placeBatteryLock() {
    extraLockHard->setActive(true);
    const Ref<Object>* places[] = {&battery1, &battery2, &battery3, &battery4, &battery5};
    if (const int p = extraLockItemPlace(prefs().getInt("randomNR")); p > 0) (*places[p - 1])->setActive(true);
}

// ---------------------------------------------------------------- the door

void CheckExitDoor::openExitdoor() {
    // The answer has three cases: empty for an unknown difficulty, where the key does nothing,
    // false for a door still held, and true for the way out.
    const auto opens = exitDoorOpens(prefs().getInt("DiffData"), prefs().getInt("twoLocksOnOff"), locks());
    if (!opens) return;
    if (!*opens) {
        cantOpenYet();
        return;
    }
    if (escaping_) return;  // the key turned twice: one way out is enough
    startSequence(escape());
}

// The pickUp fields are reached by name and take their values as text. Each failed try writes the
// timer back to 0.
void CheckExitDoor::cantOpenYet() {
    CantopenDoorYetText->setActive(true);
    foreign_.set(seeHolder, "pickUp", "textTimerOnOff", "true");
    foreign_.set(seeHolder, "pickUp", "textTimer", "0");
}

// Runs as a sequence over several frames. The player is frozen before the first wait, so nothing
// can be steered while the screen darkens.
Sequence CheckExitDoor::escape() {
    escaping_ = true;
    freezePlayer();
    blackScreenTexture->setActive(true);
    callForeign(foreign_, soundHolder, "soundEffects", "openExitDoor");
    co_await fade([this](float a) { blackScreen->color.a = a; }, 0, kBlackFull, fadeBlackSpeed);
    // Sets the end value outright, so the darkness does not depend on where the last fade step
    // landed.
    blackScreen->color.a = kBlackFull;
    co_await seconds(kBeforeEnding);
    world().loadScene("EndScene");
}

// The player stops where they stand: no enemy, no steps, no controls.
void CheckExitDoor::freezePlayer() {
    playerStop = world().find("Main Camera");
    // The camera is looked up afresh, and without one look stays null instead of get being called
    // on nothing. The null is only dealt with by need further down, after the enemy and the
    // walking have been stopped.
    auto* look = playerStop ? playerStop->get<CameraFollowExample>() : nullptr;
    playerStopscript = look;
    foreign_.setEnabled(Vettra, "EnemyAIVettra", false);
    need(footstepScriptHolder->get<Footsteps>(), "Footsteps").stopwalk();
    auto& controller = need(player->get<FPSControllerNEW>(), "FPSControllerNEW");
    // All three speeds go to zero while the controller itself stays enabled.
    controller.forwardSpeed = 0;
    controller.backwardSpeed = 0;
    controller.sidestepSpeed = 0;
    need(look, "CameraFollowExample").setEnabled(false);
    swipe->setActive(false);
    joystick->setActive(false);
    crouchButton->setActive(false);
    // The trap controls are optional in a scene, so each is tested before use, unlike the required
    // controls above.
    if (Object* t = foreign_.object(trapButton, "trapButton")) t->setActive(false);
    if (UiImage* bar = removeBar.tryGet()) bar->fillAmount = 0;
    if (Object* t = foreign_.object(trapBar, "trapBar")) t->setActive(false);
    foreign_.set(dooropener, "openDoors", "playerTaken", "true");
    foreign_.set(seeHolder, "pickUp", "playerTaken", "true");
}

// Takes the registered name from the member's own name, so renaming a member also changes the name
// by which it is found.
#define VT_FIELD(name) d.field(#name, &CheckExitDoor::name)

VT_COMPONENT(CheckExitDoor) {
    VT_FIELD(lampa1ok);
    VT_FIELD(lampa2ok);
    VT_FIELD(planka1Bort);
    VT_FIELD(planka2Bort);
    VT_FIELD(hangLockBort);
    VT_FIELD(DpadlockBort);
    VT_FIELD(batteryLockOk);
    VT_FIELD(extremeLockOk);
    VT_FIELD(extraLockPlaced);
    VT_FIELD(counter);
    VT_FIELD(blackScreen).required();
    VT_FIELD(blackScreenTexture).required();
    VT_FIELD(fadeBlackSpeed);
    VT_FIELD(Vettra).required();
    VT_FIELD(player).required();
    VT_FIELD(playerStop).optional("the player's camera, found by the name 'Main Camera' when needed");
    VT_FIELD(playerStopscript).optional("the camera's look, found with the camera when needed");
    VT_FIELD(swipe).required();
    VT_FIELD(footstepScriptHolder).required();
    VT_FIELD(joystick).required();
    VT_FIELD(crouchButton).required();
    VT_FIELD(removeBar).optional("the bear trap's bar: a house without traps has none");
    VT_FIELD(trapButton).optional("the bear trap's button, hidden when the scene has one");
    VT_FIELD(trapBar).optional("the bear trap's bar, hidden when the scene has one");
    VT_FIELD(dooropener).required();
    VT_FIELD(seeHolder).required();
    VT_FIELD(soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_FIELD(CantopenDoorYetText).required();
    VT_FIELD(gameController).required();
    VT_FIELD(ELtimer);
    VT_FIELD(startTimer);
    VT_FIELD(extraLockOK);
    VT_FIELD(extraLock).required();
    VT_FIELD(extraLockHard).required();
    VT_FIELD(extraLockExtreme).required();
    VT_FIELD(padlockCodePL1).required();
    VT_FIELD(padlockCodePL2).required();
    VT_FIELD(padlockCodePL3).required();
    VT_FIELD(padlockCodePL4).required();
    VT_FIELD(padlockCodePL5).required();
    VT_FIELD(battery1).required();
    VT_FIELD(battery2).required();
    VT_FIELD(battery3).required();
    VT_FIELD(battery4).required();
    VT_FIELD(battery5).required();
    VT_FIELD(easyDiff);
    VT_FIELD(normalDiff);
    VT_FIELD(hardDiff);
    VT_FIELD(extremeDiff);
    VT_FIELD(ExtraLockOnDoorText).required();
    // Makes the method callable by name, so the text must stay the same as what callers ask for.
    d.op("openExitdoor", &CheckExitDoor::openExitdoor);
}

#undef VT_FIELD

}  // namespace vt
