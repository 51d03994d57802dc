#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/gui/Gui.h"

namespace vt {

// How one part of the slider looks: an image and the colour it is drawn in.
struct GuiStyle {
    std::string texture = "white";
    Color color{1, 1, 1, 1};
};

// The look-sensitivity slider of the option menus.
class SensitivitySlider : public Component {
public:
    float hSliderValue = 0;
    GuiStyle style{"white", {0.25f, 0.25f, 0.25f, 0.85f}};  // the track
    GuiStyle style1{"white", {0.85f, 0.85f, 0.85f, 1}};     // the thumb

    void start() override;
    void update() override;

    // Where the slider sits on this screen (bottom-left origin).
    static Rect trackRect(const Screen& screen);
};

// Written as a texture name and an optional colour: `style slider_track 0.3 0.3 0.3 0.9`.
template <>
struct FieldTraits<GuiStyle> : PlainTraits {
    static constexpr int arity = 5;
    static const char* name() { return "gui style"; }
    static std::string parse(GuiStyle& s, std::span<const std::string> t, ParseContext& ctx) {
        if (t.empty()) return "expects a texture name and an optional colour";
        GuiStyle out = s;
        out.texture = t[0];
        if (t.size() > 1)
            if (std::string e = FieldTraits<Color>::parse(out.color, t.subspan(1), ctx); !e.empty()) return e;
        s = out;
        return {};
    }
    static std::string format(const GuiStyle& s) { return s.texture + " " + FieldTraits<Color>::format(s.color); }
};

}  // namespace vt
