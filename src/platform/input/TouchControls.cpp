/*
 * Turns the finger that owns a control into axis input for one frame. wantsTouch tests a new touch
 * against the control's GUI element or, for a pad without one, its share of the screen. drive then
 * adds its result to the shared AxisFeed, and released returns the outputs to zero. The stick
 * works from where the finger is, the pad from how far it moved.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"

namespace vt {

VT_COMPONENT(TouchStick) {
    d.field("deadZone", &TouchStick::deadZone);
    d.field("knob", &TouchStick::knob).optional("the knob drawn on the stick: a stick without one draws none");
    d.field("position", &TouchStick::position);
}

VT_COMPONENT(TouchLookPad) {
    d.field("area", &TouchLookPad::area);
    d.field("sensitivity", &TouchLookPad::sensitivity);
    d.field("look", &TouchLookPad::look);
}

namespace {

bool finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Stretches the travel outside the dead zone back to 0..1 and keeps the sign: with a dead zone of
// 0.15, 0.575 gives 0.425 / 0.85 = 0.5. A dead zone of 1 or more reads 0, which also keeps the
// divisor above zero.
float deadZoneAxis(float v, float deadZone) {
    const float a = std::abs(v);
    if (a <= deadZone || deadZone >= 1) return 0;
    return std::copysign((a - deadZone) / (1 - deadZone), v);
}

}  // namespace

// ---------------------------------------------------------------- TouchStick

Vec2 TouchStick::deflection(const Rect& area, Vec2 point) {
    const Vec2 half{area.w * 0.5f, area.h * 0.5f};
    if (half.x <= 0 || half.y <= 0) return {0, 0};
    const Vec2 d = (point - area.center()) / half;
    return glm::clamp(d, Vec2(-1), Vec2(1));
}

Vec2 TouchStick::applyDeadZone(Vec2 d, float deadZone) {
    return {deadZoneAxis(d.x, deadZone), deadZoneAxis(d.y, deadZone)};
}

bool TouchStick::wantsTouch(const Touch& began) const {
    const GuiElement* base = object().get<GuiElement>();
    return base && base->hitTest(began.position);
}

void TouchStick::drive(const Touch* owned, const ControlFrame&, AxisFeed& out) {
    const GuiElement* base = object().get<GuiElement>();
    if (!owned || !base || finished(*owned)) {
        position = {0, 0};
        return;
    }
    const Rect area = base->screenRect();
    const Vec2 raw = deflection(area, owned->position);
    position = applyDeadZone(raw, deadZone);
    out.horizontal += position.x;
    out.vertical += position.y;
    // The knob gets the raw deflection, so it follows the finger inside the dead zone too.
    placeKnob(raw, area);
}

void TouchStick::placeKnob(Vec2 raw, const Rect& area) {
    GuiElement* k = knob.tryGet();
    if (!k) return;
    if (!knobRest_) knobRest_ = k->pixelInset;
    // Back to rest before measuring; otherwise each frame's offset would add to the last one's.
    k->pixelInset = *knobRest_;
    Rect r = k->screenRect();
    r.x += raw.x * area.w * 0.5f;
    r.y += raw.y * area.h * 0.5f;
    k->setScreenRect(r);
}

void TouchStick::released() {
    position = {0, 0};
    if (GuiElement* k = knob.tryGet(); k && knobRest_) k->pixelInset = *knobRest_;
}

// ---------------------------------------------------------------- TouchLookPad

Rect TouchLookPad::screenArea(const Screen& screen) const {
    if (const GuiElement* el = object().get<GuiElement>()) return el->screenRect();
    const float w = float(screen.width), h = float(screen.height);
    return {area.x * w, area.y * h, area.w * w, area.h * h};
}

bool TouchLookPad::wantsTouch(const Touch& began) const {
    if (const GuiElement* el = object().get<GuiElement>()) return el->hitTest(began.position);
    return screenArea(world().screen).contains(began.position);
}

void TouchLookPad::drive(const Touch* owned, const ControlFrame& frame, AxisFeed& out) {
    look = {0, 0};
    // The frame a touch begins has no movement to report, and a zero dt would divide by zero. An
    // Ended touch still counts its last movement.
    if (!owned || owned->phase == TouchPhase::Began || owned->phase == TouchPhase::Canceled || frame.dt <= 0) return;
    // With 20 pixels moved, a pixelScale of 2, a dt of 0.02 and the default sensitivity, this is
    // 20 / 2 / 0.02 * 0.0012 = 0.6.
    look = owned->deltaPosition / frame.pixelScale / frame.dt * sensitivity;
    out.lookX += look.x;
    out.lookY += look.y;
}

}  // namespace vt
