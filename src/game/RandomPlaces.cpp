/*
 * Each component draws a number in start(), keeps it in its number field and hands its places to
 * showPlace(), which switches one on. Nothing here switches the others off, so they have to be
 * inactive already if a single one is to show.
 */
#include "game/RandomPlaces.h"

#include <array>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

void showPlace(std::span<const Ref<Object>> places, int number) {
    // With three places, number 3 picks index 2, while 0 and 4 return here and show nothing.
    if (number < 1 || number > int(places.size())) return;
    places[std::size_t(number - 1)]->setActive(true);
}

void RandomKeyPlace::start() {
    // The draw overwrites a value that the scene gave to number.
    number = world().random.range(1, 3);
    // The temporary array lives until the call returns, which is enough because showPlace() does
    // not keep the span.
    showPlace(std::array{keyPlace1, keyPlace2, keyPlace3}, number);
}

void RandomKofotPlace::start() {
    number = world().random.range(1, 3);
    showPlace(std::array{kofotPlace1, kofotPlace2, kofotPlace3}, number);
}

void RandomDunkPlace::start() {
    number = world().random.range(1, 4);
    showPlace(std::array{dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4}, number);
}

VT_COMPONENT(RandomKeyPlace) {
    d.field("number", &RandomKeyPlace::number);
    d.field("keyPlace1", &RandomKeyPlace::keyPlace1).required();
    d.field("keyPlace2", &RandomKeyPlace::keyPlace2).required();
    d.field("keyPlace3", &RandomKeyPlace::keyPlace3).required();
}

VT_COMPONENT(RandomKofotPlace) {
    d.field("number", &RandomKofotPlace::number);
    d.field("kofotPlace1", &RandomKofotPlace::kofotPlace1).required();
    d.field("kofotPlace2", &RandomKofotPlace::kofotPlace2).required();
    d.field("kofotPlace3", &RandomKofotPlace::kofotPlace3).required();
}

VT_COMPONENT(RandomDunkPlace) {
    d.field("number", &RandomDunkPlace::number);
    d.field("dunkPlace1", &RandomDunkPlace::dunkPlace1).required();
    d.field("dunkPlace2", &RandomDunkPlace::dunkPlace2).required();
    d.field("dunkPlace3", &RandomDunkPlace::dunkPlace3).required();
    d.field("dunkPlace4", &RandomDunkPlace::dunkPlace4).required();
}

}  // namespace vt
