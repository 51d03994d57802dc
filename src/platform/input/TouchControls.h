#pragma once
// The on-screen controls of the touch game: a movement stick and a look pad.
// They turn fingers into the axes "Horizontal"/"Vertical" and "Mouse X"/"Mouse Y"
// that the player's movement and look read (Input::getAxis).
#include <optional>

#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"

namespace vt {

// The movement stick. Sits on an object with a GUI element (the stick's base
// image, bottom-left of the screen): a finger that comes down on the base
// holds the stick until it is lifted, also when it slides off. The
// deflection from the base's centre, per axis, is -1..1 at the base's edge and
// clamped beyond it; inside the dead zone it reads 0 and the rest of the travel
// is stretched back to 0..1. `knob`, if set, is an image (on another object)
// that follows the finger within the base.
class TouchStick : public TouchControl {
public:
    float deadZone = 0.15f;
    Ref<GuiElement> knob;
    Vec2 position{0, 0};  // this frame's output

    int claimPriority() const override { return 10; }  // before any look pad
    bool wantsTouch(const Touch& began) const override;
    void drive(const Touch* owned, const ControlFrame& frame, AxisFeed& out) override;
    void released() override;

    // Deflection of a point from the rectangle's centre, clamped per axis (no dead zone).
    static Vec2 deflection(const Rect& area, Vec2 point);
    static Vec2 applyDeadZone(Vec2 deflection, float deadZone);

private:
    void placeKnob(Vec2 rawDeflection, const Rect& area);
    std::optional<Rect> knobRest_;  // the knob's reference inset at rest
};

// The look pad: a region of the screen (the right half unless this object has
// a GUI element, whose rectangle is used instead). A finger that comes down
// there (and not on the stick) drags the look: pixels moved per second, in
// 1280×720 reference pixels, times `sensitivity` go to "Mouse X"/"Mouse Y".
class TouchLookPad : public TouchControl {
public:
    Rect area{0.5f, 0, 0.5f, 1};  // fractions of the screen, bottom-left origin
    float sensitivity = 0.0012f;
    Vec2 look{0, 0};  // this frame's output

    bool wantsTouch(const Touch& began) const override;
    void drive(const Touch* owned, const ControlFrame& frame, AxisFeed& out) override;
    void released() override { look = {0, 0}; }

    Rect screenArea(const Screen& screen) const;
};

}  // namespace vt
