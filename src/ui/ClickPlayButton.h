#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vt {

class ClickPlayButton : public Component {
public:
    static std::string nameofButt;  // the last menu button pressed
};

}  // namespace vt
