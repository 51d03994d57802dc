/*
 * Turns touches into button clicks and draws the button. update remembers the finger that began on
 * the button and calls click when that same finger lifts over it, while other fingers are ignored
 * until then. pressingFinger_ is -1 when no press is under way, and disabling the button or making
 * it non-interactable drops the press.
 */
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Describe.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace vt {

namespace {

// An open dropdown list lies over whatever is below it.
bool coveredByOpenList(const World& world, Vec2 p) {
    for (UiDropdown* d : world.findComponents<UiDropdown>())
        if (d->enabled() && d->expanded() && d->hitTest(p)) return true;
    return false;
}

}  // namespace

// The binding runs before the listeners. Only update looks at interactable, so a direct call
// clicks regardless.
void UiButton::click() {
    ++clicks_;
    invokeBinding(onClickTarget, onClick, *this);
    for (auto& l : listeners)
        if (l) l();
}

void UiButton::update() {
    if (!interactable) {
        pressingFinger_ = -1;
        return;
    }
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            if (pressingFinger_ < 0 && hitTest(t.position) && !coveredByOpenList(world(), t.position))
                pressingFinger_ = t.fingerId;
            continue;
        }
        if (t.fingerId != pressingFinger_) continue;
        if (t.phase == TouchPhase::Ended) {
            // Cleared before click so that callbacks run with the press already over; lifting
            // outside the button ends it without a click.
            pressingFinger_ = -1;
            if (hitTest(t.position)) click();
        } else if (t.phase == TouchPhase::Canceled) {
            pressingFinger_ = -1;
        }
    }
}

void UiButton::onDisable() { pressingFinger_ = -1; }

void UiButton::buildDraw(GuiDrawList& out) const {
    const Rect r = screenRect();
    // The tint multiplies channel by channel: 0.8 under a pressed 0.5 shows as 0.4.
    Color c = pressed() ? Color{color.r * pressedColor.r, color.g * pressedColor.g, color.b * pressedColor.b,
                                color.a * pressedColor.a}
                        : color;
    if (!interactable) c.a *= 0.5f;
    // A fully transparent button skips its quad but still draws its label and takes touches.
    if (c.a > 0) out.quad(r, c, texture);
    out.text(r, label, scaledFontSize(fontSize, screen()), labelColor, TextAlign::Center);
}

VT_COMPONENT(UiButton) {
    describeGuiElement(d);
    d.field("texture", &UiButton::texture);
    d.field("color", &UiButton::color);
    d.field("pressedColor", &UiButton::pressedColor);
    d.field("label", &UiButton::label);
    d.field("labelColor", &UiButton::labelColor);
    d.field("fontSize", &UiButton::fontSize);
    d.field("interactable", &UiButton::interactable);
    d.field("onClickTarget", &UiButton::onClickTarget).optional("the object a binding calls; a binding without one calls nothing");
    d.field("onClick", &UiButton::onClick);
    d.op("click", &UiButton::click);
}

}  // namespace vt
