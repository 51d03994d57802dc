/*
 * Draws a textured quad over the element's rectangle, tinted by the doubled colour, and skips it
 * when fully clear.
 */
#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/gui/Describe.h"
#include "platform/gui/Gui.h"

namespace vt {

Color GuiTexture::drawnColor() const {
    // 0.3 becomes 0.6, while 0.7 would give 1.4 and is held at 1.
    auto twice = [](float v) { return std::clamp(v * 2.0f, 0.0f, 1.0f); };
    return {twice(color.r), twice(color.g), twice(color.b), twice(color.a)};
}

void GuiTexture::buildDraw(GuiDrawList& out) const {
    const Color c = drawnColor();
    if (c.a <= 0) return;
    out.quad(screenRect(), c, texture);
}

VT_COMPONENT(GuiTexture) {
    describeGuiElement(d);
    d.field("texture", &GuiTexture::texture);
    d.field("color", &GuiTexture::color);
}

}  // namespace vt
