#pragma once
// The end of a day after Vettra has caught the player or the player has fallen
// to death: it runs once however often it is asked while it runs.
#include "game/DayEnd.h"

namespace vt {

class endDay : public DayEndBase {
public:
    static constexpr float kBeforeBlack = 2;
    static constexpr float kForward = 5, kBackward = 4, kSidestep = 5;  // the controller's walking speeds

    float fadeBlackSpeed = 0.5f;
    Ref<Object> playerHead;
    Ref<Object> swipe;
    Ref<Object> coffinButton1, coffinButton2, carButton;
    Ref<GuiElement> trapButtonGUI;
    Ref<Object> trapButton, trapBar;
    bool enDayStart = false;  // a day end is running
    Ref<Object> Sound1, Sound2, Sound3;  // carry backgroundSound
    Ref<Object> cameraSee, prisonDoorTrigger, prisonDoor, prisonGaller, prisonGallerColliders;
    Ref<Object> brunnsvevButton;

    endDay() : DayEndBase("endDay") {}

    // Starts the day-end sequence unless one runs.
    void EndDay();

private:
    Sequence dayEnd();
    void resetPlayer();
    void resetButtons();
    void resetEnemy();
    void openPrison();
};

// Keeps `enDayStart` set for as long as a day-end sequence lives, also when one
// ends early on a missing reference, so that later days can still end.
class DayEndRunning {
public:
    explicit DayEndRunning(endDay* e) : day_(e) {
        if (e) e->enDayStart = true;
    }
    ~DayEndRunning() {
        if (endDay* e = day_.tryGet()) e->enDayStart = false;
    }
    DayEndRunning(const DayEndRunning&) = delete;
    DayEndRunning& operator=(const DayEndRunning&) = delete;

private:
    Ref<endDay> day_;
};

}  // namespace vt
