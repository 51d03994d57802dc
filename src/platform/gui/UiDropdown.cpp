/*
 * Runs a dropdown: a tap on the box opens the list, and a tap on an entry picks it and closes the
 * list. update follows one finger and hands its lifting point to tapAt, which changes expanded_
 * and calls setValue. entryRect is the one source of entry positions for hit tests, taps and
 * drawing, so what is seen and what is touched agree.
 */
#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Describe.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace vt {

// Setting the current value again returns early, so picking the selected entry calls no binding or
// listener.
void UiDropdown::setValue(int v, bool notify) {
    if (v == value) return;
    value = v;
    if (!notify) return;
    invokeBinding(onValueChangedTarget, onValueChanged, *this);
    for (auto& l : listeners)
        if (l) l(value);
}

Rect UiDropdown::entryRect(int i) const {
    const Rect box = screenRect();
    const int n = int(options.size());
    // Below the box, unless the list would leave the screen there and fits above.
    const bool above = box.y - float(n) * box.h < 0 && box.yMax() + float(n) * box.h <= float(screen().height);
    // Entry 0 touches the box either way, so a list above reads from the bottom up.
    const float y = above ? box.yMax() + float(i) * box.h : box.y - float(i + 1) * box.h;
    return {box.x, y, box.w, box.h};
}

// The open entries count as part of the element, so presses on them reach the dropdown, and
// buttons beneath can tell they are covered.
bool UiDropdown::hitTestInside(Vec2 p) const {
    if (screenRect().contains(p)) return true;
    if (!expanded_) return false;
    for (int i = 0; i < int(options.size()); ++i)
        if (entryRect(i).contains(p)) return true;
    return false;
}

void UiDropdown::tapAt(Vec2 p) {
    if (!expanded_) {
        expanded_ = screenRect().contains(p);
        return;
    }
    for (int i = 0; i < int(options.size()); ++i)
        if (entryRect(i).contains(p)) {
            // Closed before setValue so that callbacks find the list already shut.
            expanded_ = false;
            setValue(i);
            return;
        }
    expanded_ = false;
}

void UiDropdown::update() {
    if (!interactable) {
        expanded_ = false;
        pressingFinger_ = -1;
        return;
    }
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            // While one finger is pressing, a second one on the box or list does nothing, but one
            // that lands outside still closes the list.
            if (pressingFinger_ < 0 && hitTest(t.position)) pressingFinger_ = t.fingerId;
            else if (expanded_ && !hitTest(t.position)) expanded_ = false;  // a tap elsewhere closes the list
            continue;
        }
        if (t.fingerId != pressingFinger_) continue;
        if (t.phase == TouchPhase::Ended) {
            pressingFinger_ = -1;
            // The lifting point decides: a finger that goes down on one entry and lifts over
            // another picks the latter.
            tapAt(t.position);
        } else if (t.phase == TouchPhase::Canceled) {
            pressingFinger_ = -1;
        }
    }
}

void UiDropdown::onDisable() {
    expanded_ = false;
    pressingFinger_ = -1;
}

void UiDropdown::buildDraw(GuiDrawList& out) const {
    const Rect box = screenRect();
    const int px = scaledFontSize(fontSize, screen());
    const float pad = box.h * 0.25f;
    out.quad(box, color, texture);
    // A value outside the options, such as -1, leaves the box without text.
    if (value >= 0 && value < int(options.size()))
        out.text({box.x + pad, box.y, box.w - 2 * pad, box.h}, options[std::size_t(value)], px, labelColor);
    // A small arrow at the right end.
    const float a = box.h * 0.3f;
    // For a box 40 high the mark is 12 wide and 6 high, 10 from the right edge and 17 above the
    // bottom.
    out.quad({box.xMax() - pad - a, box.y + (box.h - a * 0.5f) * 0.5f, a, a * 0.5f}, labelColor);
    if (!expanded_) return;
    for (int i = 0; i < int(options.size()); ++i) {
        const Rect r = entryRect(i);
        const Color c = i == value ? Color{listColor.r * 0.8f, listColor.g * 0.8f, listColor.b * 0.8f, listColor.a}
                                   : listColor;
        out.quad(r, c);
        out.text({r.x + pad, r.y, r.w - 2 * pad, r.h}, options[std::size_t(i)], px, labelColor);
    }
}

VT_COMPONENT(UiDropdown) {
    describeGuiElement(d);
    d.field("options", &UiDropdown::options);
    d.field("value", &UiDropdown::value);
    d.field("texture", &UiDropdown::texture);
    d.field("color", &UiDropdown::color);
    d.field("listColor", &UiDropdown::listColor);
    d.field("labelColor", &UiDropdown::labelColor);
    d.field("fontSize", &UiDropdown::fontSize);
    d.field("interactable", &UiDropdown::interactable);
    d.field("onValueChangedTarget", &UiDropdown::onValueChangedTarget).optional("the object a binding calls; a binding without one calls nothing");
    d.field("onValueChanged", &UiDropdown::onValueChanged);
}

}  // namespace vt
