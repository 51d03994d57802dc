#pragma once
// The house's pause menu: the pause button stops time and puts the touch
// controls away; the menu offers the look sensitivity, closing again and the
// way back to the title screen.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class clickOptionButtonIG : public Component {
public:
    Ref<Object> moveJoystic, optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder;
    void update() override;
    void pause();
};

class closeOptionMenuIG : public Component {
public:
    Ref<Object> moveJoystic, optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder, QuitPannel;
    // The options the quit question put away; shown again so that the next
    // pause does not open on an empty menu.
    Ref<Object> OptionsPannel;
    void onEnable() override;
    void update() override;
    void close();

private:
    std::uint64_t openedInFrame_ = 0;
};

class QuitButt : public Component {
public:
    Ref<Object> QuitPannel, OptionsPannel;
    bool buttonClicked = false;
    void update() override;
};

class BackToMenu : public Component {
public:
    Ref<Object> soundHolder, gameController;
    bool buttonClicked = false;
    void update() override;
};

// The pause pair of scenes with a map, a sword and a piano.
class PressOptionButton : public Component {
public:
    Ref<Object> optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider;
    void update() override;
};

class CloseOptionButton : public Component {
public:
    Ref<Object> optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider;
    void update() override;
};

}  // namespace vt
