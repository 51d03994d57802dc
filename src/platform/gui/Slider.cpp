// The immediate-mode slider: it needs this frame's touches, so it lives with the controls.
#include <algorithm>

#include "platform/gui/Immediate.h"
#include "platform/input/Input.h"

namespace vt::Gui {

namespace {

// A style without a width gives a square thumb, as wide as the track is high. The inner max keeps
// the upper bound from falling below 1, which std::clamp requires.
float thumbWidthOf(const Rect& r, const SliderStyle& style) {
    const float w = style.thumbWidth > 0 ? style.thumbWidth : r.h;
    return std::clamp(w, 1.0f, std::max(1.0f, r.w));
}

}  // namespace

float slider(const Rect& r, float value, float min, float max, const SliderStyle& style) {
    ImmediateGuiSystem* state = immediateState();
    if (!state) return value;
    ImmediateGuiSystem& s = *state;
    // The number comes from the call order, so during a drag the sliders must be called in the
    // same order each frame, or the drag passes to another one.
    const int id = s.nextId++;
    const float thumb = thumbWidthOf(r, style);
    // The small minimum avoids a division by zero when the thumb fills the track.
    const float travel = std::max(r.w - thumb, 1e-3f);

    bool fingerSeen = false;
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began && s.activeSlider < 0 && r.contains(t.position)) {
            s.activeSlider = id;
            s.activeFinger = t.fingerId;
        }
        if (s.activeSlider != id || t.fingerId != s.activeFinger) continue;
        fingerSeen = true;
        // The thumb's centre follows the finger: with r.x = 100, r.w = 220 and a thumb of 20, a
        // finger at 210 gives (210 - 100 - 10) / 200 = 0.5.
        const float k = std::clamp((t.position.x - r.x - thumb * 0.5f) / travel, 0.0f, 1.0f);
        value = min + (max - min) * k;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) s.activeSlider = s.activeFinger = -1;
    }
    if (s.activeSlider == id && !fingerSeen) s.activeSlider = s.activeFinger = -1;  // the finger went away unseen

    const float k = max != min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
    s.list.quad(r, style.trackColor, style.trackTexture);
    s.list.quad({r.x + k * travel, r.y, thumb, r.h}, style.thumbColor, style.thumbTexture);
    return value;
}

}  // namespace vt::Gui
