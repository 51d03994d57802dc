#pragma once
// How long a bear trap she has laid stays on the floor when nothing touches it.
#include "platform/core/Component.h"

namespace vt {

class trapLifeTime : public Component {
public:
    float timer = 120;  // seconds left

    void update() override;
};

}  // namespace vt
