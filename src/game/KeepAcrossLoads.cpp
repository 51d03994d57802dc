/*
 * Registers two components without fields whose awake() asks their own object to be kept.
 */
#include "game/KeepAcrossLoads.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"

namespace vt {

void BetweenScenesValues::awake() { object().keepAcrossLoads(); }
void gameOverScenes::awake() { object().keepAcrossLoads(); }

VT_COMPONENT(BetweenScenesValues) {}
VT_COMPONENT(gameOverScenes) {}

}  // namespace vt
