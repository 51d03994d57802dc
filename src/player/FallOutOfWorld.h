#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Object;

// The kill plane: a player who ends up below the world (through a gap, a bad
// teleport, a body pushed too hard) or at a position that is not a number is
// put back at resetPlace, standing still, instead of falling for ever.
class FallOutOfWorld : public Component {
public:
    Ref<Object> resetPlace;  // the floor reset place
    float lowestY = -40;     // below every floor, the cellar and the reset floor

    void fixedUpdate() override;
    // Puts the player back at resetPlace, standing still.
    void putBack();
    int timesPutBack = 0;
};

}  // namespace vt
