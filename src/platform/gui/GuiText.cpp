/*
 * Sizes and places free-standing text from its measured block, using the same scaled font size for
 * measuring and drawing so that the two agree.
 */
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/gui/Describe.h"
#include "platform/gui/Font.h"
#include "platform/gui/Gui.h"

namespace vt {

// At 1920×1080 the scale is 1.5, so 28 becomes 42; tiny screens still get 1.
int scaledFontSize(int referenceSize, const Screen& screen) {
    return std::max(1, int(std::lround(float(referenceSize) * guiScale(screen))));
}

Rect GuiText::screenRect() const {
    const int px = scaledFontSize(fontSize, screen());
    const Vec2 size = Fonts::instance().measure(text, px);
    const Vec2 at = layoutPoint(anchorFraction(anchor) * Vec2(kReferenceWidth, kReferenceHeight) + pixelOffset,
                                anchor, screen());
    // A TopRight block of 200×40 whose point lands at (1270, 710) gets its bottom-left corner at
    // (1070, 670).
    const Vec2 corner = at - anchorFraction(anchor) * size;
    return {corner.x, corner.y, size.x, size.y};
}

void GuiText::buildDraw(GuiDrawList& out) const {
    if (color.a <= 0 || text.empty()) return;
    out.text(screenRect(), text, scaledFontSize(fontSize, screen()), color, alignment);
}

VT_COMPONENT(GuiText) {
    describeGuiElement(d);
    d.field("text", &GuiText::text);
    d.field("color", &GuiText::color);
    d.field("fontSize", &GuiText::fontSize);
    d.field("pixelOffset", &GuiText::pixelOffset);
    d.field("alignment", &GuiText::alignment);
}

}  // namespace vt
