#pragma once
// The three kinds of on-screen button the menus are made of. Each button tests
// only its own element, so two overlapping buttons both react to one touch.
#include <functional>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

// The element of the button's own object; MissingReference when it has none.
const GuiElement& buttonElement(const Component& button);

// Tap: how many touches ended (finger lifted) inside this frame.
int touchesEndedOn(const GuiElement& e);
// Touch-down: how many touches began inside this frame.
int touchesBeganOn(const GuiElement& e);
// Any touch at all this frame, whatever its phase.
bool anyTouch();

// Press-and-release on the first touch: while a touch is down, touch 0 inside
// sets `pressed` (and the first time also `sounded`, calling `click`); touch 0
// outside clears both. True in a frame with no touch while `pressed` is set:
// the release. The caller clears what its button clears.
bool pressAndRelease(const GuiElement& e, bool& pressed, bool& sounded, const std::function<void()>& click);

// Switches an object on or off; MissingReference when it is not set.
void show(const Ref<Object>& o);
void hide(const Ref<Object>& o);

// Calls the operation of a component that another part of the game provides
// (a sound holder's click), by registered names. Its absence is logged once.
void callOn(const Ref<Object>& holder, std::string_view type, std::string_view op);

}  // namespace vt
