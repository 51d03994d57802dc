#pragma once
// The option button that puts two more locks on the front door.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

class LocksOnOff : public Component {
public:
    bool twoLocksOnOff = false;
    Ref<GuiTexture> OnOffButton;
    std::string OnTexture = "white", OffTexture = "white";

    void start() override;
    void update() override;
};

}  // namespace vt
