// Places where a held item is used: locks, cables, screws, the well and the
// other fixtures that react to the pick-up/use button.
#include "items/PickUp.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace vt {

namespace {

constexpr std::string_view kUseTags[] = {
    // the exit door and its locks
    "exitdoor", "planka", "hanglock", "dpadlock", "batteryholder", "bluekabel", "bluekabelcellar", "spak",
    "lockmotor",
    // cupboards, padlocks and the loft
    "safedoor", "vapenskopdoor", "phpadlock", "bluekabelvind", "plankavind",
    // screws of the two plates
    "screw1", "screw2", "screwout1", "screwout2", "screwout3", "screwout4",
    // puzzles, the camera and the prison
    "tavelbitar", "giljocutarea", "stortkugg", "brunn", "camera", "sprint1", "sprint2", "prisondoorlocked",
};

}  // namespace

bool pickUp::isUseTag(std::string_view tag) {
    for (std::string_view t : kUseTags)
        if (t == tag) return true;
    return false;
}

void pickUp::targetUsePlace(Object& place) {
    showPrompts(nullptr);
    if (PickUp) useAtPlace(place);
}

// What each place does with the held item is not built yet: the press is
// only logged.
void pickUp::useAtPlace(Object& place) {
    if (loggedUsePress_ == place.tag()) return;
    loggedUsePress_ = place.tag();
    log("use at ", place.tag(), " (not built yet)");
}

}  // namespace vt
