/*
 * Closes everything in the house by walking one table, whose rows join a field name, the member
 * that holds the object and the name of its closing clip. The registration at the end walks the
 * same table, so a new door needs a member and a row, and both its field and its closing follow
 * from that. resetDays only starts the clips and does not wait for them to end.
 */
#include "game/resetDay.h"

#include <string>

#include "platform/anim/Animation.h"
#include "platform/core/ByName.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vt {

namespace {
using R = resetDay;
}  // namespace

const std::array<R::Closing, 33>& resetDay::closings() {
    // The count of 33 is 10 doors, 12 loda, 1 kylDoor, 6 kitchen doors and 4 vitrin doors. If a
    // row were removed and the count kept, the last entry would hold null pointers, and reaching
    // its door in resetDays would be undefined.
    static const std::array<Closing, 33> list{{
        {"door1", &R::door1, "InnerdoorClose"},
        {"door2", &R::door2, "InnerdoorClose"},
        {"door3", &R::door3, "InnerdoorClose"},
        {"door4", &R::door4, "InnerdoorClose"},
        {"door5", &R::door5, "SmallDoorClose"},
        {"door6", &R::door6, "SmallDoorClose"},
        {"door7", &R::door7, "Garde1Close"},
        {"door8", &R::door8, "Garde1Close"},
        {"door9", &R::door9, "Garde1Close"},
        {"door10", &R::door10, "SmallDoorClose"},
        {"loda1", &R::loda1, "Loda1Close"},
        {"loda2", &R::loda2, "Loda1Close"},
        {"loda3", &R::loda3, "Loda2Close"},
        {"loda4", &R::loda4, "Loda2Close"},
        {"loda5", &R::loda5, "Loda2Close"},
        {"loda6", &R::loda6, "Loda2Close"},
        {"loda7", &R::loda7, "Loda2Close"},
        {"loda8", &R::loda8, "Loda2Close"},
        {"loda9", &R::loda9, "Loda2Close"},
        {"loda10", &R::loda10, "Loda2Close"},
        {"loda11", &R::loda11, "Loda1Close"},
        {"loda12", &R::loda12, "Loda1Close"},
        {"kylDoor", &R::kylDoor, "KylClose"},
        {"kitchenDoor1", &R::kitchenDoor1, "KitchenDoor1Close"},
        {"kitchenDoor2", &R::kitchenDoor2, "KitchenDoor1Close"},
        {"kitchenDoor3", &R::kitchenDoor3, "KitchenDoor1Close"},
        {"kitchenDoor4", &R::kitchenDoor4, "KitchenDoor1Close"},
        {"kitchenDoor5", &R::kitchenDoor5, "KitchenDoor2Close"},
        {"kitchenDoor6", &R::kitchenDoor6, "KitchenDoor2Close"},
        {"vitrinDoor1", &R::vitrinDoor1, "VitrindoorVRLClose"},
        {"vitrinDoor2", &R::vitrinDoor2, "VitrindoorVRRClose"},
        {"vitrinDoor3", &R::vitrinDoor3, "VitrindoorHallLClose"},
        {"vitrinDoor4", &R::vitrinDoor4, "VitrindoorHallClose"},
    }};
    return list;
}

// A door that is missing or has no clips is left as it is; the others still close.
void resetDay::resetDays() {
    const ByName reach("resetDay");
    for (const Closing& c : closings()) {
        Object* door = (this->*c.door).tryGet();
        Animation* clips = door ? door->get<Animation>() : nullptr;
        // For door5 the text is "door5 has no Animation, left as it is" or "door5 is not set, left
        // as it is".
        if (clips) clips->play(c.clip);
        else reach.missing(std::string(c.field) + (door ? " has no Animation" : " is not set") + ", left as it is");
    }
}

VT_COMPONENT(resetDay) {
    for (const auto& c : resetDay::closings()) d.field(c.field, c.door).required();
    d.op("resetDays", &resetDay::resetDays);
}

}  // namespace vt
