#pragma once
#include "platform/core/Component.h"

namespace vt {

// The two game-over scenes played in the house when the last day is lost.
// Neither scene is built yet: each start only says which one was asked for.
class playerDead : public Component {
public:
    void startEndScene();
    void startEndScene2();
};

}  // namespace vt
