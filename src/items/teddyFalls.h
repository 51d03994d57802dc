#pragma once
// On the teddy's loose copy: it lands without a sound, the player walks
// through it, and if it falls out of the house it comes back to the reset point.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class teddyFalls : public Component {
public:
    Ref<Object> ParentObject;  // the teddy itself
    Ref<Object> objectResetPos;
    Ref<Object> player;

    void start() override;
    void onTriggerEnter(Collider& other) override;

private:
    void passThroughPlayer();
};

}  // namespace vt
