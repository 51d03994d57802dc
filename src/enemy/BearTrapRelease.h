#pragma once
// Getting out of a bear trap: look at the trap that holds you and keep a finger
// still on the release button until the bar is full (2 s). Lifting the finger
// drains the bar twice as fast as it filled. On the desktop the take key (E)
// held down does the same.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class GuiTexture;
class UiImage;

namespace trap {
inline constexpr int kUnseenLayerMask = 256;  // inverted at start: every layer but 8
inline constexpr float kSeeReach = 5;
inline constexpr float kFillRate = 0.5f;      // per second while held: 2 s
inline constexpr float kDrainRate = 1;        // per second once let go
}  // namespace trap

// On the player's look ray.
class seeBearTrap : public Component {
public:
    int layerMask = trap::kUnseenLayerMask;
    Ref<Object> SeeRay;
    Ref<GuiTexture> button;   // its object carries removeBeartrap
    Ref<UiImage> removeBar;
    bool destroyTrap = false;
    Ref<Object> player;
    Ref<Object> joystick, crawlButton, allBedButtons;
    AudioClipRef removeBeartrapSound;

    void start() override;
    void update() override;

    // The bar's fill, kept within 0..1.
    static void setFill(UiImage& bar, float fill);

private:
    void release(Object& trap);
    void lookAway();
};

// On the release button.
class removeBeartrap : public Component {
public:
    Ref<UiImage> removeBar;
    bool PressButton = false;
    Ref<Object> rayHolder;    // carries seeBearTrap
    bool seeTrap = false;

    void start() override;
    void update() override;
};

}  // namespace vt
