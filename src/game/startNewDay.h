#pragma once
// The days in the house: the first morning when the scene starts, and every
// new morning after the player has been caught (or the game-over scene once
// the last day is lost).
#include <array>
#include <vector>

#include "game/ForeignFields.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

class Animation;

class startNewDay : public Component {
public:
    static constexpr float kDarkBeforeFirstTitle = 5;
    static constexpr float kTitleHold = 2;
    static constexpr float kTitleFadeInSpeed = 3;
    static constexpr float kFadeOutSpeed = 1;
    static constexpr float kGettingUp = 6;        // in bed after the screen has cleared
    static constexpr float kDayThreeAgain = 1;    // before day three's second wake-up
    static constexpr float kTeddySettle = 0.5f;
    static constexpr float kBlackFull = 0.5f;     // overlays cover the screen at this alpha
    static constexpr float kJoystickAlpha = 0.5f; // the joystick's normal half-transparent look
    static constexpr Color kEyeGrey{0.588f, 0.588f, 0.588f, 1};

    float fadeBlackSpeed = 0.5f;
    float fadeTextSpeed = 1;
    Ref<GuiTexture> blackScreen;
    Ref<Object> blackScreenTexture;
    Ref<Object> bloodscreen, bloodOnBed;
    Ref<GuiText> day1, day2, day3, day4, day5, day6, day5LastDay;
    Ref<Object> day1Text, day2Text, day3Text, day4Text, day5Text, day6Text, day5LastDayText;
    Ref<Object> allTexts;
    Ref<Object> animationHolder;
    Ref<Object> playerInBed;
    Ref<Object> Player;
    Ref<Object> playerCam;
    Ref<Object> joystick;
    Ref<GuiElement> joystickTexture, joystickRingTexture;
    Ref<Object> crouchButton, optionButton, allBedButtons, mittPrick;
    Ref<Object> Vettra, VettraEye, VettraEyeColor;
    float daysCounter = 0;
    Ref<Object> doorRoom2;
    Ref<Object> gameController;
    Ref<Object> soundHolder, soundHolder2, musicHolder;
    Ref<Object> kliverUrBedLjud;
    Ref<Object> haveToLeaveText;
    Ref<Object> KnarrandeGolv, KnarrandeGolvExtreme;
    Ref<Object> OP1, OP1_2, OP1_5, OP1_6, OP1_7;
    Ref<Object> OP2, OP2_3, OP2_4;
    Ref<Object> OP3, OP3_2, OP3_3, OP3_4, OP3_5;
    Ref<Object> OP4, OP4_2, OP4_3, OP4_4, OP4_5;
    Ref<Object> OP5, OP5_2, OP5_3, OP5_4;
    Ref<Object> tavla;
    float RandomNRTavelbitar = 0;
    Ref<Object> tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
    bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
    bool allaTavelbitarOnPlace = false;
    Ref<Object> playerGetExtraDay;
    TemplateRef Teddy;
    Ref<Object> TeddyPos;
    bool pallithAppeard = false;

    void start() override;
    void update() override;

    // Starts the new-day sequence (the day ends call it).
    void newDay();

    bool allPiecesOnPainting() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }
    // The objects of placement set 1..5 (empty for any other number).
    std::vector<Ref<Object>> placementSet(int set) const;

private:
    // How one morning after the first differs from the others.
    struct Morning {
        int day = 0;
        Ref<GuiText> title;
        Ref<Object> titleObject;
        const char* clip = "PlayerInBed2";
        bool teddyWhileTitleShows = true;  // else after the title has gone
        bool showTexts = true;             // day three's second wake-up leaves them hidden
        bool blood = false;
        bool notice = false;
    };

    Sequence firstDay();
    Sequence nextDay();
    Sequence wakeUp(Morning m);
    Sequence dayThree();
    Sequence teddyReset();

    void setUpDifficulty();
    void setUpPainting();
    void setUpSensitivity();
    void placeItemSet();
    void setUpFog();
    void newDayAdvert();
    bool showOwnInterstitial();
    void titleSound();
    void backgroundFadeUp();
    void getUpClip(const char* clip);
    void setDayFlags(int day);
    void handOverFirstDay();
    void wakeUpFinish();
    void gameOverStart();
    void resumeTimeAndSound();
    // Objects the pause menu, the hiding places and the music bring.
    void switchOn(const Ref<Object>& o, const char* field);
    Animation& inBedAnimation();
    Morning morning(int day) const;

    detail::WaitAwaiter fadeTitle(const Ref<GuiText>& title, float from, float to);
    detail::WaitAwaiter fadeBlack(float from, float to);
    detail::WaitAwaiter fadeJoystick();

    ForeignFields foreign_{"startNewDay"};
};

}  // namespace vt
