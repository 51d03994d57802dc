#pragma once
// The short notices of the house: texts that come up, drift, fade or go away.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

// Keeps its text on for good once `textOnOff` is set (the extra day is earned,
// an extra lock was put on the exit door).
class VettraGoneText : public Component {
public:
    bool textOnOff = false;
    float timer = 0;
    Ref<GuiElement> text;

    void update() override;
};

// A notice that sinks slowly for three seconds while `travelDown` is set and
// then hides itself, ready to be shown again.
class TextInactivate : public Component {
public:
    static constexpr float kShowTime = 3;
    static constexpr float kSinkPerFrame = 0.001f;
    // The notice is a screen text; its sinking shows as this many reference
    // pixels per unit of height.
    static constexpr float kPixelsPerUnit = 100;

    bool travelDown = false;
    float timer = kShowTime;

    void start() override;
    void update() override;

protected:
    virtual float restHeight() const { return 14.15f; }

private:
    void setHeight(float y);
    Vec2 restOffset_{0, 0};
};

// The same notice at a slightly higher place.
class TextInactive2 : public TextInactivate {
protected:
    float restHeight() const override { return 14.27f; }
};

// Shows its notice the first time the player walks into it, then goes away.
class NeedToGetOuttrigger : public Component {
public:
    Ref<Object> needToGetOutText;

    void onTriggerEnter(Collider& other) override;
};

class DestroyText : public Component {
public:
    static constexpr float kLifetime = 3;
    void start() override;
};

// Fades its text out two seconds after it appears.
class fadeText1 : public Component {
public:
    static constexpr float kDelay = 2;
    Ref<GuiElement> text;
    float fadeTextSpeed = 1;

    void start() override;

private:
    Sequence fadeOut();
};

}  // namespace vt
