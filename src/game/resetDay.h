#pragma once
// Closes the house's doors, drawers and cupboards at the end of a day by
// playing each one's closing clip; the door components follow their clip.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class resetDay : public Component {
public:
    Ref<Object> door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
    Ref<Object> loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
    Ref<Object> kylDoor;
    Ref<Object> kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
    Ref<Object> vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

    struct Closing {
        const char* field;
        Ref<Object> resetDay::*door;
        const char* clip;
    };
    static const std::array<Closing, 33>& closings();

    void resetDays();
};

}  // namespace vt
