#pragma once
// The player's door ray. Each frame it looks along `doorRay` for up to 4 m,
// shows the on-screen door button for anything that can be opened, pulled or
// switched, and when a press is pending (`openTheDoor`, set by the button)
// does what belongs to the tag it sees -- mostly playing a clip on the thing,
// whose own door component then takes it from there.
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "world/Partners.h"

namespace vt {

class NavMeshObstacle;

class openDoors : public Component {
public:
    int layerMask = 256;  // inverted at start: every layer but 8
    Ref<Object> vettra;   // carries EnemyAIVettra
    Ref<Object> openDoorButton;
    Ref<Object> doorRay;

    bool openTheDoor = false;  // a press is pending
    bool playerTaken = false;  // caught or escaping: no ray
    bool playSound = false;    // this press's one-shot action has run

    Ref<Object> footstepScriptHolder;  // its animation has "playerHurt"
    Ref<Object> microSparks;
    AudioClipRef doorLockedLjud, microDoor, fingerFan, giljotinLjud, secretDoorButton, garagePortSound,
        bakluckaLocked, brokenCarDoor, switchOnOff, bastuBomNer;
    Ref<Object> bloodScreenHolder;  // carries playerInBeartrap
    bool playerFanHurt = false;     // the fan hurts once per game scene
    Ref<Object> garageportAnimHolder;
    Ref<Object> objectsHolder;  // carries pickUp
    Ref<Object> needCarkeyText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    bool canJumpOut = false, canJumpIn = false;
    Ref<Object> winController;  // carries PlayerWindowController
    Ref<Object> checkPcrouch;   // the crouch button, carries playerCrawl
    Ref<Object> giljotin;
    Ref<Object> secretDoor, secretDoorTrigger;
    Ref<Object> bastuSpak, bastuSteam, bastuBom, bastuDoor;
    Ref<NavMeshObstacle> bastuDoorCarv;
    Ref<Object> noiceObjectBastu;

    static constexpr float kReach = 4;
    static constexpr float kTextTime = 3;

    void start() override;
    void update() override;

private:
    // Runs the row of the hit object's tag; false when the tag has no row.
    bool act(Object& hit);
    void look();
    void runTextTimer();
    void button(bool shown);
    bool once();
    void play(Object& on, std::string_view clip);
    void sound(const AudioClipRef& clip);

    // Row handlers; `hit` is the object the ray hit.
    void lockedDoor(Object& hit);
    void lastDrawerShuts(Object& hit);
    void carBoot(Object& hit);
    void garagePort(Object& hit);
    void microwave(Object& hit);
    void prisonDoor(Object& hit);
    void fan(Object& hit);
    void window(Object& hit);
    void jumpThrough(std::string_view op, bool& allowed);
    void guillotine(Object& hit);
    void secretDoorSwitch(Object& hit);
    void saunaSwitchOn(Object& hit);
    void saunaSwitchOff(Object& hit);
    void saunaBarDown(Object& hit);
    void saunaBarUp(Object& hit);
    void brokenCarDoorFalls(Object& hit);
    void gloveBox(Object& hit);
    void steam(bool on);
    Sequence barDown();
    Sequence barUp();

    Partners partners_{*this};
};

}  // namespace vt
