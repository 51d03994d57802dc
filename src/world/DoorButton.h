#pragma once
// The on-screen door button: a tap on it (a touch that ends inside) asks the
// door ray for a press. The door action of the keyboard and gamepad does the
// same, so desktop players can open doors too. Presses count towards the
// interstitial, together with those of the pick-up button.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class pressOpenDoor : public Component {
public:
    Ref<Object> doorScriptHolder;  // carries openDoors

    void update() override;

private:
    void press();
};

}  // namespace vt
