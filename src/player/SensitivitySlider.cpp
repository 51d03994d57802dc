/*
 * Draws the look-sensitivity slider and keeps the chosen value in step with saveSensitivityData
 * and the "slideData" preference. start() loads hSliderValue first; each update() then hands on
 * the value from the frame before and takes a new one from the slider.
 */
#include "player/SensitivitySlider.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "player/saveSensitivityData.h"

namespace vt {

VT_COMPONENT(SensitivitySlider) {
    d.field("hSliderValue", &SensitivitySlider::hSliderValue);
    d.field("style", &SensitivitySlider::style);
    d.field("style1", &SensitivitySlider::style1);
}

void SensitivitySlider::start() {
    // A stored 0 counts as nothing stored, so the default of 150 is then written back and used.
    if (const int stored = prefs().getInt("slideData"); stored != 0) {
        hSliderValue = float(stored);
    } else {
        prefs().setInt("slideData", int(saveSensitivityData::kDefault));
        hSliderValue = saveSensitivityData::kDefault;
    }
}

// Laid out on the half screen, from the top-left as menus are.
Rect SensitivitySlider::trackRect(const Screen& screen) {
    const float W = float(screen.width / 2), H = float(screen.height / 2);
    return fromTopLeft(0.69f * W, H, 0.60732985f * W, 0.10240964f * H, screen);
}

void SensitivitySlider::update() {
    // Runs before the slider is drawn, so a drag returned below is stored on the next update.
    saveSensitivityData::set(hSliderValue);

    const Screen& screen = world().screen;
    Gui::SliderStyle look;
    look.trackTexture = style.texture;
    look.trackColor = style.color;
    look.thumbTexture = style1.texture;
    look.thumbColor = style1.color;
    look.thumbWidth = 0.06f * float(screen.width / 2);
    hSliderValue = Gui::slider(trackRect(screen), hSliderValue, saveSensitivityData::kMin, saveSensitivityData::kMax,
                               look);
}

}  // namespace vt
