#pragma once
#include "platform/core/Component.h"

namespace vt {

// Desktop play: a click into the window captures the mouse for looking
// around (Esc gives it back), so mouse players need no on-screen pad.
class DesktopMouse : public Component {
public:
    void update() override;
};

void createDesktopMouse(World& world);

}  // namespace vt
