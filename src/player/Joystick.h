#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace vt {

class Object;

// Travel limits of the stick image's corner.
struct Boundary {
    Vec2 min{0, 0}, max{0, 0};
};

template <>
struct FieldTraits<Boundary> : PlainTraits {
    static constexpr int arity = 4;
    static const char* name() { return "boundary"; }
    static std::string parse(Boundary& b, std::span<const std::string> t, ParseContext&) {
        std::vector<float> n;
        if (!parseNumbers(t, n) || n.size() != 4) return "expects min x, min y, max x, max y";
        b = {{n[0], n[1]}, {n[2], n[3]}};
        return {};
    }
    static std::string format(const Boundary& b) {
        return FieldTraits<Vec2>::format(b.min) + "," + FieldTraits<Vec2>::format(b.max);
    }
};

// An on-screen pad: a visible stick whose image follows the finger, or an
// invisible pad that reports the drag from where the finger came down. Both
// latch one finger and count quick taps (the controller's jump reads them).
// The movement axes themselves come from the touch-controls layer.
class Joystick : public Component {
public:
    bool touchPad = false;
    Rect touchZone;  // screen pixels
    Vec2 deadZone{0, 0};
    bool normalize = false;
    Vec2 position{0, 0};
    int tapCount = 0;
    int lastFingerId = -1;
    float tapTimeWindow = 0;
    Vec2 fingerDownPos{0, 0};
    float fingerDownTime = 0;
    Ref<GuiTexture> gui;
    Rect defaultRect;
    Boundary guiBoundary;
    Vec2 guiTouchOffset{0, 0};
    Vec2 guiCenter{0, 0};
    bool havestopped = false;
    Ref<GuiTexture> joystickRing;
    Ref<Object> footstepScriptHolder;

    static std::vector<Ref<Joystick>> joysticks;
    static bool enumeratedJoysticks;
    static float tapTimeDelta;

    static constexpr float kPadAlphaDown = 0.15f, kPadAlphaUp = 0.025f;

    void start() override;
    void update() override;

    bool IsFingerDown() const { return lastFingerId != -1; }
    void Disable();
    void ResetJoystick();
    void LatchedFinger(int fingerId);

    // Where the stick image rests on this screen.
    static Rect restingRect(const Screen& screen);

private:
    void enumerate();
    void latch(const Touch& t);
    void follow(const Touch& t);
    void applyDeadZone();
    void walk();
    void stopwalk();

    Rect rest_;
    bool laidOut_ = false;
};

}  // namespace vt
