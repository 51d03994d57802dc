#pragma once
// The title screen's play and quit buttons, the rate-us panel both open, and
// the plain quit button.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class ClickPlayButton : public Component {
public:
    static std::string nameofButt;  // the last menu button pressed: "PlayButton" or "QuitButton"

    Ref<Object> language, RateUsPannel, LoadingScreen, allButtons, ljudHolder, background, Optionbackground, ourAds,
        Vettra;
    bool buttonPressed = false, buttonsounds = false;

    void start() override;
    void update() override;

    // Bound to the rate-us panel and the loading screen.
    void rateus5stars();
    void nothanks();
    void BackButt();
    void BackButt2();

private:
    void click();
    void toLoadingScreen();
};

class clickQuitButton : public Component {
public:
    Ref<Object> allButtons, ourAds, Vettra, RateUsPannel, ljudHolder;
    bool buttonPressed = false, buttonsounds = false;

    void update() override;
    void onDisable() override;
    void rateus5stars();
    void nothanks();

private:
    void leave();
};

class QuitApp : public Component {
public:
    Ref<Object> ljudHolder;
    void update() override;
};

// Ends the program as the player asked (the window closes).
void quitApplication(World& world);

}  // namespace vt
