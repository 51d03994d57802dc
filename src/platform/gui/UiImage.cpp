/*
 * Draws the picture and text elements and registers their fields. Each buildDraw leaves out an
 * element whose colour is fully transparent.
 */
#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/gui/Describe.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"

namespace vt {

void UiImage::buildDraw(GuiDrawList& out) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || color.a <= 0) return;
    Rect r = screenRect();
    r.w *= fill;
    // The texture is cut by the same fraction as the box, so it is cropped, not squeezed: a fill
    // of 0.25 on a 200 pixel box shows the left quarter in 50 pixels.
    out.quad(r, color, texture, {0, 0, fill, 1});
}

bool UiRawImage::setImageFromMemory(std::span<const std::uint8_t> bytes, std::string& error) {
    // A new image is filled instead of the current one, because draw items may still share that
    // one and a failed decode must leave it showing.
    auto img = std::make_shared<GuiImage>();
    if (!decodeImage(bytes, ImageLimits{kMaxDimension, kMaxBytes}, *img, error)) return false;
    image_ = std::move(img);
    return true;
}

void UiRawImage::buildDraw(GuiDrawList& out) const {
    if (!image_ || color.a <= 0) return;
    out.image(screenRect(), color, image_);
}

void UiText::buildDraw(GuiDrawList& out) const {
    if (color.a <= 0) return;
    out.text(screenRect(), text, scaledFontSize(fontSize, screen()), color, alignment);
}

VT_COMPONENT(UiImage) {
    describeGuiElement(d);
    d.field("texture", &UiImage::texture);
    d.field("color", &UiImage::color);
    d.field("fillAmount", &UiImage::fillAmount);
}

VT_COMPONENT(UiRawImage) {
    describeGuiElement(d);
    d.field("color", &UiRawImage::color);
}

VT_COMPONENT(UiText) {
    describeGuiElement(d);
    d.field("text", &UiText::text);
    d.field("color", &UiText::color);
    d.field("fontSize", &UiText::fontSize);
    d.field("alignment", &UiText::alignment);
}

}  // namespace vt
