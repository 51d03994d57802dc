#pragma once
// What the two ends of a day share: the black screen comes down, the player is
// put back in bed and Vettra at her start place, the doors close, the fallen
// furniture is tidied, sprung bear traps go, and the next morning begins.
// endDay ends a day after a catch or a deadly fall; playerCaughtUnderBed after
// she has found the player under a bed.
#include <string_view>
#include <vector>

#include "game/ForeignFields.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"
#include "platform/gui/Gui.h"
#include "player/CameraFollowExample.h"

namespace vt {

class DayEndBase : public Component {
public:
    static constexpr float kBlackFull = 0.5f;    // the overlays cover the screen at this alpha
    static constexpr float kBackToBed = -50;     // "PlayerInBed" and "PlayerDie" run back to their first frame
    static constexpr float kViewAngle = 60;      // the camera's field of view
    static constexpr float kDark = 3;            // seconds behind the black screen before the reset

    Ref<GuiTexture> blackScreen;
    Ref<Object> blackScreenTexture;
    Ref<Object> daysCountHolder;  // carries startNewDay and resetDay
    Ref<Object> playerBedAnim;    // carries "PlayerInBed"
    Ref<Object> playerInBedCam;
    Ref<Object> Vettra, Player, PlayerStartPos, VettraStartPos;
    Ref<Object> playerCam;
    Ref<Object> joystick;
    Ref<GuiElement> joystickTexture, joystickRingTexture;
    Ref<Object> crouchButton, optionButton, mittPrick;
    Ref<CameraFollowExample> playerStopscript;
    Ref<Object> playerStop;
    Ref<Object> furnitureHolder;  // carries furnitureControlls
    Ref<Object> DoorHolder;       // carries openDoors
    Ref<Object> PickUpHolder;     // carries pickUp
    Ref<GuiTexture> bloodScreen;
    Ref<Object> bloodScreenTexture;
    std::vector<Ref<Object>> beartraps;
    Ref<Object> bedButton1, bedButton2, bedButton3;
    Ref<Object> dropButtonHolder, shootButtonHolder;
    Ref<Object> soundHolder2;      // carries backgroundSound
    Ref<Object> teddyMusicHolder;  // carries fadeUpDownTeddyMusic
    Ref<Object> bastuSteamHolder;

    // Removes every sprung bear trap.
    void beartrapDestroy();

protected:
    explicit DayEndBase(const char* owner) : foreign_(owner) {}

    detail::WaitAwaiter fadeBlack(float from, float to, float speed);
    // The look component on "Main Camera", found again (it may have been swapped).
    CameraFollowExample& lookComponent();
    void lookLevel();
    void toStartPlaces();
    void hideControls();
    void bloodOff();
    void lieInBed();
    void nextDay();
    void interactionTaken(bool taken);
    void dropHeldItem(bool drop);
    void teddyMusicCaught();
    void clearHiding(const Ref<Object>& button, std::string_view field);

    // The enemy's brain, or null (logged once).
    Component* brain();
    void setBrain(std::string_view field, bool value);
    bool brainFlag(std::string_view field);
    void setBrainEnabled(bool on);
    void backgroundSound(const Ref<Object>& holder, std::string_view flag);
    // Switches an object on or off; one provided by another part may still be missing.
    void show(const Ref<Object>& o, std::string_view field, bool on);
    void callOn(const Ref<Object>& holder, std::string_view type, std::string_view op);

    ForeignFields foreign_;
};

// Calls TYPE.op on the holder's component, if both are there (logged once if not);
// a failure inside it stays there.
void callForeign(ForeignFields& foreign, const Ref<Object>& holder, std::string_view type, std::string_view op);
// Reads a flag of the holder's TYPE component; false while either is missing.
bool foreignFlag(ForeignFields& foreign, const Ref<Object>& holder, std::string_view type, std::string_view field);

// The fields both ends of the day have, for their registrations.
template <class T>
void describeDayEnd(TypeBuilder<T>& d) {
    d.field("blackScreen", &T::blackScreen).required();
    d.field("blackScreenTexture", &T::blackScreenTexture).required();
    d.field("daysCountHolder", &T::daysCountHolder).required();
    d.field("playerBedAnim", &T::playerBedAnim).required();
    d.field("playerInBedCam", &T::playerInBedCam).required();
    d.field("Vettra", &T::Vettra).required();
    d.field("Player", &T::Player).required();
    d.field("PlayerStartPos", &T::PlayerStartPos).required();
    d.field("VettraStartPos", &T::VettraStartPos).required();
    d.field("playerCam", &T::playerCam).required();
    d.field("joystick", &T::joystick).required();
    d.field("joystickTexture", &T::joystickTexture).required();
    d.field("joystickRingTexture", &T::joystickRingTexture).required();
    d.field("crouchButton", &T::crouchButton).required();
    d.field("optionButton", &T::optionButton).required();
    d.field("mittPrick", &T::mittPrick).required();
    d.field("playerStopscript", &T::playerStopscript).required();
    d.field("playerStop", &T::playerStop).required();
    d.field("furnitureHolder", &T::furnitureHolder).required();
    d.field("DoorHolder", &T::DoorHolder).required();
    d.field("PickUpHolder", &T::PickUpHolder).required();
    d.field("bloodScreen", &T::bloodScreen).required();
    d.field("bloodScreenTexture", &T::bloodScreenTexture).required();
    d.field("beartraps", &T::beartraps).optional("the sprung traps removed at the day end, filled then");
    d.field("bedButton1", &T::bedButton1).required();
    d.field("bedButton2", &T::bedButton2).required();
    d.field("bedButton3", &T::bedButton3).required();
    d.field("dropButtonHolder", &T::dropButtonHolder).required();
    d.field("shootButtonHolder", &T::shootButtonHolder).required();
    d.field("soundHolder2", &T::soundHolder2).required();
    d.field("teddyMusicHolder", &T::teddyMusicHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("bastuSteamHolder", &T::bastuSteamHolder).optional("the sauna steam, hidden at the day end when the scene has it");
    d.op("beartrapDestroy", &T::beartrapDestroy);
}

}  // namespace vt
