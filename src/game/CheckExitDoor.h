#pragma once
// The front door: what still holds it shut, the extra locks a difficulty adds,
// and the way out once the house key turns in it.
#include "game/ExitDoorRules.h"
#include "game/ForeignFields.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"
#include "player/CameraFollowExample.h"

namespace vt {

class CheckExitDoor : public Component {
public:
    static constexpr float kTooFastDelay = 15;   // s from the third lock off to the code padlock (easy)
    static constexpr int kTooFastLocks = 3;      // locks counted before...
    static constexpr int kTooFastBeforeDay = 3;  // ...this day
    static constexpr float kBlackFull = 0.5f;
    static constexpr float kBeforeEnding = 5;    // s of black before the ending scene

    // --- what is off the door (set by the item uses)
    bool lampa1ok = false, lampa2ok = false;
    bool planka1Bort = false, planka2Bort = false;
    bool hangLockBort = false;
    bool DpadlockBort = false;
    bool batteryLockOk = false;
    bool extremeLockOk = false;
    bool extraLockPlaced = false;  // the code padlock hangs on the door
    float counter = 0;             // locks off that count towards the too-fast rule

    // --- the way out
    Ref<GuiTexture> blackScreen;
    Ref<Object> blackScreenTexture;
    float fadeBlackSpeed = 0.5f;
    Ref<Object> Vettra;   // carries EnemyAIVettra
    Ref<Object> player;   // carries FPSControllerNEW
    Ref<Object> playerStop;
    Ref<CameraFollowExample> playerStopscript;
    Ref<Object> swipe;
    Ref<Object> footstepScriptHolder;  // carries Footsteps
    Ref<Object> joystick, crouchButton;
    Ref<UiImage> removeBar;
    Ref<Object> trapButton, trapBar;
    Ref<Object> dooropener;   // carries openDoors
    Ref<Object> seeHolder;    // carries pickUp
    Ref<Object> soundHolder;  // carries soundEffects
    Ref<Object> CantopenDoorYetText;
    Ref<Object> gameController;  // carries startNewDay

    // --- the extra locks
    float ELtimer = 0;
    bool startTimer = false;
    bool extraLockOK = false;  // the too-fast timer has been started
    Ref<Object> extraLock, extraLockHard, extraLockExtreme;
    Ref<Object> padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5;
    Ref<Object> battery1, battery2, battery3, battery4, battery5;
    bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false;
    Ref<Object> ExtraLockOnDoorText;  // carries VettraGoneText

    CheckExitDoor() : foreign_("CheckExitDoor") {}

    void update() override;

    // The house key in the door: starts the check (and the escape when nothing is left).
    void openExitdoor();

    ExitDoorLocks locks() const;
    bool escaping() const { return escaping_; }

private:
    void placeExtraLocks(int difficulty, int twoLocks);
    void tooFastRule();
    void placeCodePadlock();
    void placeBatteryLock();
    void cantOpenYet();
    Sequence escape();
    void freezePlayer();

    ForeignFields foreign_;
    bool escaping_ = false;
};

}  // namespace vt
