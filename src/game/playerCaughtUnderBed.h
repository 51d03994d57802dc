#pragma once
// The end of a day after Vettra has found the player under a bed: the view from
// under the bed turns back, the screen goes black and the player wakes in bed.
#include "game/DayEnd.h"

namespace vt {

class playerCaughtUnderBed : public DayEndBase {
public:
    static constexpr float kBeforeBlack = 1.7f;
    static constexpr float kOutFromUnder = 0.1f;  // the player is back in the room this long

    float fadeBlackSpeed2 = 1;
    Ref<Object> allBedButtons;
    Ref<Object> bedCam1Holder, bedCam2Holder, bedCam3Holder;
    Ref<Object> bedCam1, bedCam2, bedCam3;  // carry bedEyes, bedEyes2, bedEyes3
    Ref<Object> dropButton;

    playerCaughtUnderBed() : DayEndBase("playerCaughtUnderBed") {}

    void EndDayUnderBed();

private:
    Sequence underBed();
    void leaveBedViews();
    void resetEnemy();
};

}  // namespace vt
