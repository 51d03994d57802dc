/*
 * Gives the immediate-mode controls their shared draw list: a control creates the current world's
 * system on first use, while reading the list only looks it up and falls back to an empty one.
 */
#include "platform/gui/Immediate.h"

#include <cmath>

namespace vt {

ImmediateGuiSystem* immediateState() {
    World* w = World::current();
    if (!w) return nullptr;
    if (auto* s = w->system<ImmediateGuiSystem>()) return s;
    return w->addSystem<ImmediateGuiSystem>();
}

namespace Gui {

const GuiDrawList& immediateDrawList() {
    static const GuiDrawList empty;
    const World* w = World::current();
    const auto* s = w ? w->system<ImmediateGuiSystem>() : nullptr;
    return s ? s->list : empty;
}

void label(const Rect& r, std::string_view text, int fontSize, Color color) {
    ImmediateGuiSystem* s = immediateState();
    if (!s) return;
    // Without a given size the text takes 60% of the box height: 40 gives 24.
    if (fontSize <= 0) fontSize = std::max(1, int(std::lround(r.h * 0.6f)));
    s->list.text(r, text, fontSize, color, TextAlign::Left, true);
}

}  // namespace Gui
}  // namespace vt
