#pragma once
#include "platform/core/Component.h"

namespace vt {

// Keeps the look sensitivity in use for the whole run ("slideData" stores it).
class saveSensitivityData : public Component {
public:
    static float sliderValue;
};

}  // namespace vt
