#pragma once
// The prompt for the door opener: shown while the yellow ray rests on it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class SeeDooropener : public Component {
public:
    Ref<Object> yellowRay1;
    Ref<Object> hitDoorButton;

    static constexpr float kReach = 4;

    void update() override;
};

}  // namespace vt
