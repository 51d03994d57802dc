#pragma once
// The colour of a screen element of any kind, for fades and notices.
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

// Null for elements without a colour of their own.
Color* guiColour(GuiElement& element);
// Sets the alpha of the element's colour; an unset reference throws MissingReference.
void setGuiAlpha(const Ref<GuiElement>& element, float alpha);
float guiAlpha(const Ref<GuiElement>& element);

}  // namespace vt
