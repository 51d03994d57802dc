#pragma once
// Registers the fields every screen element shares.
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"

namespace vt {

template <class C>
void describeGuiElement(TypeBuilder<C>& d) {
    d.field("pixelInset", &GuiElement::pixelInset);
    d.field("anchor", &GuiElement::anchor);
    d.field("order", &GuiElement::order);
}

// Screen pixels for a size given in reference pixels.
int scaledFontSize(int referenceSize, const Screen& screen);

}  // namespace vt
