/*
 * Finds the colour member of a screen element by trying the concrete types that have one, then
 * reads or writes its alpha through that pointer; other kinds read as alpha 0 and ignore writes.
 */
#include "game/GuiAlpha.h"

namespace vt {

Color* guiColour(GuiElement& e) {
    if (auto* t = dynamic_cast<GuiTexture*>(&e)) return &t->color;
    if (auto* t = dynamic_cast<GuiText*>(&e)) return &t->color;
    if (auto* t = dynamic_cast<UiImage*>(&e)) return &t->color;
    if (auto* t = dynamic_cast<UiText*>(&e)) return &t->color;
    if (auto* t = dynamic_cast<UiRawImage*>(&e)) return &t->color;
    return nullptr;
}

void setGuiAlpha(const Ref<GuiElement>& element, float alpha) {
    if (Color* c = guiColour(*element)) c->a = alpha;
}

float guiAlpha(const Ref<GuiElement>& element) {
    const Color* c = guiColour(*element);
    return c ? c->a : 0;
}

}  // namespace vt
