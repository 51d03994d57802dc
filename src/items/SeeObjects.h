#pragma once
// The on-screen buttons of the hands. Each sits on a GuiTexture and reacts
// only while its object is shown; each also answers to its desktop key.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class pickUp;

// The pick-up/use button: a touch that ends inside it sets pickUp.PickUp. Its
// class-level counter paces interstitials: every counted press raises counter,
// and reaching maxCounter asks for one. The door button counts into it too.
class SeeObjects : public Component {
public:
    static int counter;
    static int maxCounter;  // 12, or "max_count_ads" from the remote configuration

    Ref<Object> handHolder;  // carries pickUp

    // Counts one press; the press that makes counter equal maxCounter asks for
    // an interstitial and starts the count again. The test is for equality, so
    // a limit lowered below the count asks for none any more.
    static void countPress();

    void update() override;
};

// The drop button: a touch that ends inside it sets pickUp.dropObject.
class dropObjects : public Component {
public:
    Ref<Object> handHolder;
    void update() override;
};

// The place button of the plank bridge: a touch that begins inside it sets
// pickUp.placeObject.
class placePlankaHole : public Component {
public:
    Ref<Object> handHolder;
    void update() override;
};

}  // namespace vt
