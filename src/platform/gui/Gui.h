#pragma once
// The on-screen interface: layout, hit tests, GUI textures and texts, retained
// controls (button, dropdown, image, raw image, text) and an immediate-mode
// slider and label.
//
// Coordinates. Every Rect and point here is in screen pixels with the origin at
// the BOTTOM-LEFT corner of the drawable and y pointing UP — the same
// convention as touch positions from the input layer.
//
// Layout. Elements are placed in a reference frame of 1280×720 pixels
// (`pixelInset`, also bottom-left origin). The reference frame is scaled
// uniformly by guiScale() = min(width / 1280, height / 720), so shapes keep
// their aspect, and `anchor` says which point of the screen the element sticks
// to: a reference point p maps to anchorOnScreen + (p − anchorInReference) × scale.
// A top-right button stays in the top-right corner on any screen. The one
// exception is Anchor::Stretch, which scales x and y separately so that an
// inset of 0 0 1280 720 always covers the whole screen (fade overlays).
//
// Layout uses only world.screen, so it and the hit tests work the same in a
// headless run without a window; drawing is the render system's business.
//
// Libraries: vt_gui has the layout, GuiTexture, GuiText, UiImage, UiRawImage,
// UiText, text and pictures; vt_controls adds what reads touches (UiButton,
// UiDropdown, Gui::slider) and brings in vt_input.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace vt {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    bool operator==(const Rect&) const = default;
};

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, Stretch };
enum class TextAlign { Left, Center, Right };

inline constexpr float kReferenceWidth = 1280;
inline constexpr float kReferenceHeight = 720;

// Uniform scale from the reference frame to this screen.
float guiScale(const Screen& screen);
// Where a reference-frame rectangle lands on this screen.
Rect layoutRect(const Rect& referenceInset, Anchor anchor, const Screen& screen);
// The inverse: the reference-frame inset that lands on `screenRect`.
Rect referenceRect(const Rect& screenRect, Anchor anchor, const Screen& screen);
// Where a reference-frame point lands (Stretch scales x and y separately).
Vec2 layoutPoint(Vec2 referencePoint, Anchor anchor, const Screen& screen);
// A screen rectangle given from the top-left corner with y down (as menus are
// often laid out) turned into this header's bottom-left convention.
Rect fromTopLeft(float x, float yDown, float w, float h, const Screen& screen);
// The anchor as a fraction of a rectangle: BottomLeft (0,0) … TopRight (1,1).
Vec2 anchorFraction(Anchor anchor);

// ---------------------------------------------------------------------------
// What the render system draws for the interface, built by the elements.
struct GuiImage;  // pixels decoded at run time (UiRawImage)

struct GuiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    Rect rect;                 // screen pixels, bottom-left origin
    Rect uv{0, 0, 1, 1};       // texture coordinates, v up
    Color color;               // final colour and alpha to multiply the texture by
    std::string texture = "white";               // asset or procedural name (Quad)
    std::shared_ptr<const GuiImage> image;       // overrides `texture` when set
    // Text items: the string and pixel size; `rect` is the box to align it in.
    std::string text;
    int fontSize = 0;
    TextAlign align = TextAlign::Left;
    bool verticalCenter = true;  // false: top of the box
};

class GuiDrawList {
public:
    void quad(const Rect& r, const Color& c, std::string texture = "white", Rect uv = {0, 0, 1, 1});
    void image(const Rect& r, const Color& c, std::shared_ptr<const GuiImage> img, Rect uv = {0, 0, 1, 1});
    void text(const Rect& box, std::string_view text, int fontSize, const Color& c, TextAlign align = TextAlign::Left,
              bool verticalCenter = true);
    void append(const GuiDrawList& other);
    const std::vector<GuiDrawItem>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<GuiDrawItem> items_;
};

// ---------------------------------------------------------------------------
// The base of every screen-space element.
class GuiElement : public Component {
public:
    Rect pixelInset{0, 0, 100, 100};  // reference frame (1280×720), bottom-left origin
    Anchor anchor = Anchor::Center;
    int order = 0;                    // draw order: higher draws over lower

    // Where the element is on the screen now.
    virtual Rect screenRect() const;
    // Moves the element so that it lands on `r` (screen pixels) on this screen.
    void setScreenRect(const Rect& r);
    // True when the point is inside and the element is active and enabled.
    bool hitTest(Vec2 screenPoint) const;
    // Adds what to draw; called by the render system for visible elements.
    virtual void buildDraw(GuiDrawList&) const {}

protected:
    const Screen& screen() const;
    virtual bool hitTestInside(Vec2 p) const { return screenRect().contains(p); }
};

// A screen-space image. Drawn colour = 2 × stored colour, clamped to 1, for each
// channel and for alpha: a colour of 0.5 0.5 0.5 0.5 draws the image as it is,
// an overlay is fully opaque at alpha 0.5 and clear at 0.
class GuiTexture : public GuiElement {
public:
    std::string texture = "white";  // PNG under assets/textures/ or a procedural name
    Color color{0.5f, 0.5f, 0.5f, 0.5f};

    Color drawnColor() const;
    void buildDraw(GuiDrawList&) const override;
};

// A line (or lines, split at '\n') of UTF-8 text placed at the anchor point plus
// `pixelOffset` (reference pixels); the text block's own anchor point sits
// there, so a TopLeft text hangs down and right from the top-left corner.
// `alignment` arranges lines of a block relative to each other.
// `pixelInset` is not used; screenRect() is the measured block.
class GuiText : public GuiElement {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 32;  // reference pixels
    Vec2 pixelOffset{0, 0};
    TextAlign alignment = TextAlign::Left;

    Rect screenRect() const override;
    void buildDraw(GuiDrawList&) const override;
};

// ---------------------------------------------------------------------------
// Retained controls. Colours are plain (1 = full strength).

// Calls "Component.op" (an operation registered with d.op) on the target
// object, or on the caller's own object when no target was ever set; false
// (with a log line) if the target is gone or has no such component or
// operation. An empty binding does nothing.
bool invokeBinding(const Ref<Object>& target, std::string_view binding, Component& caller);

// A button: image + label. Fires when a touch that began inside it ends inside
// it; a touch that slides out and is released outside does not fire.
class UiButton : public GuiElement {
public:
    std::string texture = "white";
    Color color{1, 1, 1, 1};
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    std::string label;
    Color labelColor{0, 0, 0, 1};
    int fontSize = 32;
    bool interactable = true;
    Ref<Object> onClickTarget;
    std::string onClick;  // "Component.op"

    // Extra listeners from code, called after the scene binding.
    std::vector<std::function<void()>> listeners;

    // Fires the click as if tapped (also the console's way in).
    void click();
    bool pressed() const { return pressingFinger_ >= 0; }
    int clicks() const { return clicks_; }  // how many times it has fired

    void update() override;
    void onDisable() override;
    void buildDraw(GuiDrawList&) const override;

private:
    int pressingFinger_ = -1;
    int clicks_ = 0;
};

// A dropdown: shows the chosen entry; a tap opens the list below it (above when
// there is no room below), a tap on an entry chooses it (value-changed fires if
// it differs), a tap elsewhere closes. Operations take no arguments: the bound
// one reads `value` through its own reference to the dropdown.
class UiDropdown : public GuiElement {
public:
    std::vector<std::string> options;
    int value = 0;
    std::string texture = "white";
    Color color{1, 1, 1, 1};
    Color listColor{0.9f, 0.9f, 0.9f, 1};
    Color labelColor{0, 0, 0, 1};
    int fontSize = 28;
    bool interactable = true;
    Ref<Object> onValueChangedTarget;
    std::string onValueChanged;  // "Component.op"
    std::vector<std::function<void(int)>> listeners;

    bool expanded() const { return expanded_; }
    void setExpanded(bool open) { expanded_ = open; }
    // Sets the value; fires the event when it changes (and notify is true).
    void setValue(int v, bool notify = true);
    // Screen rectangle of list entry i while open (entries hang below the box).
    Rect entryRect(int i) const;

    void update() override;
    void onDisable() override;
    void buildDraw(GuiDrawList&) const override;

protected:
    bool hitTestInside(Vec2 p) const override;

private:
    void tapAt(Vec2 p);
    bool expanded_ = false;
    int pressingFinger_ = -1;
};

// An image with a horizontal fill from the left (health bars, progress).
class UiImage : public GuiElement {
public:
    std::string texture = "white";
    Color color{1, 1, 1, 1};
    float fillAmount = 1;  // 0..1

    void buildDraw(GuiDrawList&) const override;
};

// Pixels decoded from memory, RGBA8, rows bottom-up ready for upload.
struct GuiImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;  // bumps with each new picture
};

// An image whose picture comes at run time (a downloaded promotion image).
class UiRawImage : public GuiElement {
public:
    static constexpr int kMaxDimension = 4096;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    Color color{1, 1, 1, 1};

    // Decodes PNG/JPEG bytes. Refuses more than kMaxBytes of input or a picture
    // wider or taller than kMaxDimension; the old picture is kept then.
    bool setImageFromMemory(std::span<const std::uint8_t> bytes, std::string& error);
    void clearImage() { image_.reset(); }
    const std::shared_ptr<const GuiImage>& image() const { return image_; }

    void buildDraw(GuiDrawList&) const override;

private:
    std::shared_ptr<const GuiImage> image_;
};

// Text inside its rectangle.
class UiText : public GuiElement {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 32;
    TextAlign alignment = TextAlign::Left;

    void buildDraw(GuiDrawList&) const override;
};

// ---------------------------------------------------------------------------
// Immediate mode: call from a component's update(); what is asked for is drawn
// over everything else in this frame, in call order. Rects are screen pixels
// (bottom-left origin); use layoutRect() to place them from the reference frame.
namespace Gui {
struct SliderStyle {
    std::string trackTexture = "white", thumbTexture = "white";
    Color trackColor{0.25f, 0.25f, 0.25f, 0.85f};
    Color thumbColor{0.85f, 0.85f, 0.85f, 1};
    float thumbWidth = 0;  // screen pixels; 0: as wide as the track is high
};
// A horizontal slider; returns the value after this frame's touches. A touch
// that begins on the track takes the slider and drags it until it ends.
float slider(const Rect& r, float value, float min, float max, const SliderStyle& style = {});
void label(const Rect& r, std::string_view text, int fontSize = 0, Color color = {1, 1, 1, 1});
// The current world's immediate-mode drawing of this frame (emptied as each
// frame begins).
const GuiDrawList& immediateDrawList();
}  // namespace Gui

// Every visible element's drawing, lowest `order` first, then the immediate-mode list.
void collectGuiDraw(World& world, GuiDrawList& out);

// ---------------------------------------------------------------------------
// Field types for scene files.
template <>
struct FieldTraits<Rect> : PlainTraits {
    static constexpr int arity = 4;
    static const char* name() { return "rect"; }
    static std::string parse(Rect& r, std::span<const std::string> t, ParseContext&) {
        std::vector<float> n;
        if (!parseNumbers(t, n) || n.size() != 4) return "expects x y w h";
        r = {n[0], n[1], n[2], n[3]};
        return {};
    }
    static std::string format(const Rect& r) {
        return formatFloat(r.x) + "," + formatFloat(r.y) + "," + formatFloat(r.w) + "," + formatFloat(r.h);
    }
};

template <>
struct FieldTraits<Anchor> : EnumTraitsOf<FieldTraits<Anchor>, Anchor> {
    static const char* name() { return "anchor"; }
    static constexpr std::pair<const char*, Anchor> values[] = {
        {"bottom-left", Anchor::BottomLeft}, {"bottom", Anchor::Bottom},     {"bottom-right", Anchor::BottomRight},
        {"left", Anchor::Left},              {"center", Anchor::Center},     {"right", Anchor::Right},
        {"top-left", Anchor::TopLeft},       {"top", Anchor::Top},           {"top-right", Anchor::TopRight},
        {"stretch", Anchor::Stretch},
    };
};

template <>
struct FieldTraits<TextAlign> : EnumTraitsOf<FieldTraits<TextAlign>, TextAlign> {
    static const char* name() { return "text alignment"; }
    static constexpr std::pair<const char*, TextAlign> values[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
};

}  // namespace vt
