#pragma once
#include "platform/core/Component.h"

namespace vt {

// Each only marks its own object so that it survives the loading of a new scene.
class BetweenScenesValues : public Component {
public:
    void awake() override;
};

class gameOverScenes : public Component {
public:
    void awake() override;
};

}  // namespace vt
