#pragma once
// What the menu scene does as it opens, and its click sounds.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

// Consent answered before: the title buttons; otherwise the consent screen.
class StartTheApp : public Component {
public:
    Ref<Object> GDPRmenu, menuButtons, optionMenu;
    void start() override;
};

// Undoes a pause or a mute carried over from the house.
class backToMenu : public Component {
public:
    void start() override;
};

// Removes its object when it finds itself in the first scene of the build.
class DestroyInMainScene : public Component {
public:
    void start() override;
};

class GUIAspectRatioScale : public Component {
public:
    Vec2 scaleOnRatio1{0.1f, 0.1f};
    float widthHeightRatio = 0;
    void start() override;
};

// The menu's click and trap-snap sounds, each on its own short-lived object.
class ButtonClicks : public Component {
public:
    AudioClipRef buttonclick, bearTrap;
    void clickButton();
    void beartrap();

private:
    void playOnce(const AudioClipRef& clip);
};

}  // namespace vt
