#pragma once
#include "platform/core/Component.h"

namespace vt {

// Keeps the look sensitivity in use for the whole run ("slideData" stores it).
class saveSensitivityData : public Component {
public:
    // Degrees per second per unit of look axis; 0 until first read.
    static float sliderValue;

    // The value in use: loaded from "slideData" the first time, 150 when nothing is stored.
    static float get();
    // Keeps and stores w; values of 10 or less are ignored.
    static void set(float w);

    static constexpr float kDefault = 150;
    static constexpr float kMin = 10;
    static constexpr float kMax = 600;
};

}  // namespace vt
