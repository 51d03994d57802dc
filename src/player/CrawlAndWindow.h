#pragma once
// Ways through the house besides walking: the crawl holes and the duct, where
// she loses track of the player; the window he climbs out of and back in
// through; and the volumes that look after the player's controls and
// surroundings (no crouching here, a landing sound, the floor he fell through,
// the bats). All react to the player (tag "Player") only.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class Collider;

namespace moves {
inline constexpr float kClimbOut = 2.1f;   // the player is away this long climbing out ...
inline constexpr float kClimbIn = 1.75f;   // ... and this long climbing in
}  // namespace moves

// A hole to crawl through: she can neither see nor catch him inside, and he stays crouched.
class crawlHoleTrigger : public Component {
public:
    Ref<Object> vettra, vettraEyes, crouchButton;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// The ventilation duct: the same, but her eye is switched off while he is in it.
class crawlVentilTrumma : public Component {
public:
    Ref<Object> vettra, vettraEyes, crouchButton;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// Where crouching must not be toggled.
class hideCrouchButton : public Component {
public:
    Ref<Object> crouchButton;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// The two sides of the window: standing here the door button climbs through.
class CanJumpOut : public Component {
public:
    Ref<Object> player;  // carries openDoors
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};
class CanJumpIn : public Component {
public:
    Ref<Object> player;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// The climb itself: the player is swapped for a camera that moves through the window.
class PlayerWindowController : public Component {
public:
    Ref<Object> player, vettra, window, camIndoor, camOutdoor, PlayerOutPos, PlayerInPos, crouchButton, holeCollider;
    Ref<Object> SoundOut, SoundIn;  // carry backgroundSound

    void jumpOut();
    void jumpIn();

private:
    struct Side {
        Ref<Object>* cam;
        const char* camClip;
        Ref<Object>* fadeDown;
        Ref<Object>* fadeUp;
        float away;
        Ref<Object>* landing;
    };
    void climb(const Side& side);
    Sequence land(Side side);
};

// Plays the landing sound the first time the player comes down here.
class playerLandBR : public Component {
public:
    Ref<Object> soundHolder;  // carries soundEffects
    void onTriggerEnter(Collider& other) override;
};

// On the player: a volume tagged "resetfloor" under the house puts him back.
class playerResetFloor : public Component {
public:
    Ref<Object> player, playerResetPos;
    void onTriggerEnter(Collider& other) override;
};

// The bats fly up when the player comes by, once.
class resetFloorTrigger : public Component {
public:
    Ref<Object> bats, triggerHolder;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vt
