#include "game/playerDead.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vt {

void playerDead::startEndScene() { log("game over: first scene (not built yet)"); }
void playerDead::startEndScene2() { log("game over: second scene (not built yet)"); }

VT_COMPONENT(playerDead) {
    d.op("startEndScene", &playerDead::startEndScene);
    d.op("startEndScene2", &playerDead::startEndScene2);
}

}  // namespace vt
