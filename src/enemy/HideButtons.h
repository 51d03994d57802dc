#pragma once
// The six hiding places with a button of their own: under the three beds, in
// the house coffin, in the back-yard coffin and in the car. A tap on the button
// swaps the walking player for the fixed view from inside and tells Vettra
// where he is; another tap brings him out again. The H key and the gamepad's
// hide button press the button that is shown.
//
// The six differ only in the flags they set on her, the angles of the view and
// of the player, whether a lid closes, and their sounds (HidePlace below).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vt {

class GuiTexture;
class EnemyAIVettra;

struct HidePlace {
    bool EnemyAIVettra::*place;   // playerHidingUnderBed, playerHidingInCoffin, ...
    bool EnemyAIVettra::*which;   // hidingUnderBed1, hidingInCoffin4, ...
    Vec3 viewOnEntering;          // local angles of the view camera
    Vec3 playerOnLeaving;         // local angles of the player
    bool lid;                     // a coffin: the lid closes behind him
    const char* soundIn;          // soundEffects operations
    const char* soundOut;
};

class HideButton : public Component {
public:
    Ref<Object> player;
    Ref<Object> vettra;           // carries EnemyAIVettra
    Ref<Object> underBed;         // the hidden view (inCoffin on the coffins and the car)
    Ref<Object> underBedCam;      // its camera
    Ref<Object> coffinLock;       // the lid (coffins)
    float lockRotXNer = 0, lockRotXUpp = 0;
    bool PlayerHiding = false;
    Ref<Object> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
    Ref<Object> pickupButton, openDoorButton, mittenRing;
    Ref<Object> soundHolder;      // carries soundEffects
    std::string hideTexture = "white", UnhideTexture = "white";
    Ref<GuiTexture> button;

    void start() override;
    void update() override;

    // One press of the button: in or out.
    void toggle();
    const HidePlace& place() const { return place_; }

protected:
    explicit HideButton(const HidePlace& place) : place_(place) {}

private:
    void enter();
    void leave();
    void hideControls();
    void restoreControls();

    const HidePlace& place_;
    // What the controls hidden on going in showed before: they come back as they were.
    bool wasShown_[5] = {true, true, false, false, false};
};

class bedButton : public HideButton {
public:
    bedButton();
};
class bedButton2 : public HideButton {
public:
    bedButton2();
};
class bedButton3 : public HideButton {
public:
    bedButton3();
};
class coffinButton : public HideButton {
public:
    coffinButton();
};
class coffinButtonBackyard : public HideButton {
public:
    coffinButtonBackyard();
};
class insideCarButton : public HideButton {
public:
    insideCarButton();
};

}  // namespace vt
