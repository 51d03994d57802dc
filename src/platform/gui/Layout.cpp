/*
 * Maps rectangles between the fixed reference layout and the real screen, and gathers the frame's
 * draw items. An element stores its place in reference units; screenRect maps it forward through
 * layoutRect and setScreenRect maps it back through referenceRect, so the two formulas must stay
 * inverses of each other. collectGuiDraw sorts the enabled elements, lets each add its items, and
 * appends the immediate-mode list last.
 */
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Immediate.h"

namespace vt {

Vec2 anchorFraction(Anchor anchor) {
    switch (anchor) {
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::Bottom: return {0.5f, 0};
        case Anchor::BottomRight: return {1, 0};
        case Anchor::Left: return {0, 0.5f};
        case Anchor::Center: return {0.5f, 0.5f};
        case Anchor::Right: return {1, 0.5f};
        case Anchor::TopLeft: return {0, 1};
        case Anchor::Top: return {0.5f, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::Stretch: return {0, 0};
    }
    return {0.5f, 0.5f};
}

float guiScale(const Screen& screen) {
    return std::min(float(screen.width) / kReferenceWidth, float(screen.height) / kReferenceHeight);
}

namespace {

Vec2 screenSize(const Screen& s) { return {float(s.width), float(s.height)}; }
const Vec2 kReference{kReferenceWidth, kReferenceHeight};

}  // namespace

// The anchor's point on the reference maps to the same fraction of the screen, and the offset from
// it is scaled evenly. With TopRight and a scale of 2, a point 10 units left of the reference
// corner lands 20 pixels left of the screen corner. Stretch scales each axis on its own instead.
Vec2 layoutPoint(Vec2 p, Anchor anchor, const Screen& screen) {
    if (anchor == Anchor::Stretch) return p * screenSize(screen) / kReference;
    const Vec2 f = anchorFraction(anchor);
    return f * screenSize(screen) + (p - f * kReference) * guiScale(screen);
}

// Mapping both corners lets Stretch change the width and height by different factors; with the
// other anchors both grow by guiScale.
Rect layoutRect(const Rect& r, Anchor anchor, const Screen& screen) {
    const Vec2 lo = layoutPoint({r.x, r.y}, anchor, screen);
    const Vec2 hi = layoutPoint({r.x + r.w, r.y + r.h}, anchor, screen);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect referenceRect(const Rect& r, Anchor anchor, const Screen& screen) {
    auto back = [&](Vec2 p) -> Vec2 {
        if (anchor == Anchor::Stretch) return p * kReference / screenSize(screen);
        const Vec2 f = anchorFraction(anchor);
        const float s = guiScale(screen);
        // The scale is 0 when the screen has no width or height, and dividing by 1 then keeps the
        // result finite.
        return f * kReference + (p - f * screenSize(screen)) / (s > 0 ? s : 1.0f);
    };
    const Vec2 lo = back({r.x, r.y});
    const Vec2 hi = back({r.x + r.w, r.y + r.h});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// On a screen 720 high, a box 30 high that starts 10 below the top gets y = 680, its bottom edge.
Rect fromTopLeft(float x, float yDown, float w, float h, const Screen& screen) {
    return {x, float(screen.height) - yDown - h, w, h};
}

// --- draw list

void GuiDrawList::quad(const Rect& r, const Color& c, std::string texture, Rect uv) {
    GuiDrawItem item;
    item.rect = r;
    item.uv = uv;
    item.color = c;
    item.texture = std::move(texture);
    items_.push_back(std::move(item));
}

void GuiDrawList::image(const Rect& r, const Color& c, std::shared_ptr<const GuiImage> img, Rect uv) {
    GuiDrawItem item;
    item.rect = r;
    item.uv = uv;
    item.color = c;
    // The item shares ownership, so the pixels outlive an element that changes its picture before
    // the list is drawn.
    item.image = std::move(img);
    items_.push_back(std::move(item));
}

void GuiDrawList::text(const Rect& box, std::string_view text, int fontSize, const Color& c, TextAlign align,
                       bool verticalCenter) {
    if (text.empty() || fontSize <= 0) return;
    GuiDrawItem item;
    item.kind = GuiDrawItem::Kind::Text;
    item.rect = box;
    item.color = c;
    item.text = std::string(text);
    item.fontSize = fontSize;
    item.align = align;
    item.verticalCenter = verticalCenter;
    items_.push_back(std::move(item));
}

// --- the base element

const Screen& GuiElement::screen() const { return object().world().screen; }

Rect GuiElement::screenRect() const { return layoutRect(pixelInset, anchor, screen()); }

void GuiElement::setScreenRect(const Rect& r) { pixelInset = referenceRect(r, anchor, screen()); }

// The active check sits here, so a hitTestInside such as UiDropdown's deals with geometry alone.
bool GuiElement::hitTest(Vec2 p) const { return activeAndEnabled() && hitTestInside(p); }

void collectGuiDraw(World& world, GuiDrawList& out) {
    std::vector<GuiElement*> elements = world.findComponents<GuiElement>();
    std::erase_if(elements, [](GuiElement* e) { return !e->enabled(); });
    // Stable: equal orders keep scene order.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const GuiElement* a, const GuiElement* b) { return a->order < b->order; });
    for (auto* e : elements) e->buildDraw(out);
    if (const auto* immediate = world.system<ImmediateGuiSystem>()) out.append(immediate->list);
}

// The other list must not be this one, since a vector may not insert a range of its own elements.
void GuiDrawList::append(const GuiDrawList& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

}  // namespace vt
