#pragma once
// The player's side of being caught: while Vettra's catch flag is up the view
// turns to her and the controls go away, then the day ends. It also ends the
// day after a deadly fall.
#include "game/ForeignFields.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/gui/Gui.h"
#include "player/CameraFollowExample.h"

namespace vt {

class playerCaught : public Component {
public:
    static constexpr float kZoomedIn = 30;      // degrees of field of view at the end of the zoom
    static constexpr float kZoomRate = 100;     // degrees per second
    static constexpr float kViewAngle = 60;
    static constexpr float kStrikeShown = 0.8f; // the striking catch: her blow lands, then the death clip
    static constexpr float kBeforeDayEnd = 0.2f;

    bool vettraTakePlayer = false;
    Ref<Object> vettra, vettraEye;
    Ref<Object> playerEye;
    float speed = 3;  // radians per second
    Ref<Object> joystick, swipe, duckaKnapp, playerHukaKnapp, optionButton;
    Ref<Object> footstepScriptHolder;  // carries Footsteps
    Ref<Object> player;                // carries FPSControllerNEW
    Ref<Object> dooropener;            // carries openDoors
    Ref<Object> seeHolder;             // carries pickUp
    Ref<UiImage> removeBar;
    Ref<Object> trapButton, trapBar;
    Ref<Object> playerStop;
    Ref<Object> MainCam;  // carries "PlayerDie"
    Ref<CameraFollowExample> playerStopscript;
    bool stopFOV = false, startFOV = false;
    Ref<Object> soundHolder;     // carries soundEffects
    bool soundPlaying = false;   // the caught sound has been played this day
    Ref<Object> gameController;  // carries endDay, playerInBeartrap and vettraRestart
    Ref<Object> bedButton1, bedButton2, bedButton3, CoffinButton1, CoffinButton2, CarButton;

    void start() override;
    void update() override;

    // One run of the face-the-enemy sequence (the flag starts one each frame).
    void faceVettra();
    // The fall-death sequence; the player controller starts it.
    void fallingDead();

private:
    Sequence faceVettraRun();
    Sequence fallingDeadRun();
    void clearHidingFlags();
    void zoomIn(float dt);
    void turnToVettra(float dt);
    void stopMoving();
    void controlsOff(bool withCoffinAndCar);
    void takeInteraction();
    void playDeathClip();
    void startDayEnd();
    Component* brain();
    bool brainFlag(std::string_view field);

    ForeignFields foreign_{"playerCaught"};
};

}  // namespace vt
