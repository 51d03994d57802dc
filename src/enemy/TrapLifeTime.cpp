/*
 * Counts the timer down by frame time and destroys the owning object once it falls below zero.
 */
#include "enemy/TrapLifeTime.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"

namespace vt {

void trapLifeTime::update() {
    timer -= deltaTime();
    if (timer < 0) object().destroy();
}

VT_COMPONENT(trapLifeTime) { d.field("timer", &trapLifeTime::timer); }

}  // namespace vt
