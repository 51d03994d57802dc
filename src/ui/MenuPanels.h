/*
 * Declares the menu button components. They share one shape: update() is overridden to do the
 * per-frame work, and public Ref<Object> fields name the scene objects involved, so one object can
 * be set on several buttons.
 */
#pragma once
// The title screen's smaller buttons: continue into the house, options, help,
// back and close, and the store page.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class ClickContinueButton : public Component {
public:
    Ref<Object> LoadingScreen, ljudHolder, button;
    void update() override;
};

class ClickContinueButton2 : public Component {
public:
    Ref<Object> allVettra, LoadingScreen, allButtons, ljudHolder;
    void update() override;
    void BackButt3();
};

class ClickMoregamesButton : public Component {
public:
    Ref<Object> ljudHolder;
    // These flags are members, not locals, so their values last from one update() to the next.
    // Both begin false.
    bool buttonPressed = false, buttonsounds = false;
    void update() override;
};

class ClickRategamesButton : public Component {
public:
    Ref<Object> ljudHolder;
    bool buttonPressed = false, buttonsounds = false;
    void update() override;
    void rateUsMyGame();
};

class ClickOptionButton : public Component {
public:
    Ref<Object> ljudHolder, OptionsMenu, MenuButtons;
    bool buttonPressed = false, buttonsounds = false;
    void update() override;
};

class ClickCloseButton : public Component {
public:
    Ref<Object> OptionsMenu, MenuButtons, ljudHolder;
    void update() override;
};

class ClickBackButton : public Component {
public:
    Ref<Object> Menu, difficultyMenu, ljudHolder;
    void update() override;
};

class pressHelpButton : public Component {
public:
    Ref<Object> HelpMenu, playButton, quitButton, helpButton, ljudHolder;
    void update() override;
};

class pressBackButtonHelpmenu : public Component {
public:
    // Holds the same five references as pressHelpButton, so the two can act on one set of objects
    // in opposite directions.
    Ref<Object> HelpMenu, playButton, quitButton, helpButton, ljudHolder;
    void update() override;
};

// A different type from ClickCloseButton, whose name differs only in its first letter's case: this
// one refers to HelpMenu, that one to OptionsMenu.
class PressCloseButton : public Component {
public:
    Ref<Object> HelpMenu, playButton, ljudHolder;
    void update() override;
};

}  // namespace vt
