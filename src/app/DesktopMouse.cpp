#include "app/DesktopMouse.h"

#include "app/DevConsole.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace vt {

// The mouse looks around only in the house while the game runs: the menus
// (the title screen, the pause menu) are clicked with a visible pointer.
void DesktopMouse::update() {
    const bool playing = world().sceneName() == "Scene" && world().time.timeScale > 0;
    if (Input::mouseCaptured()) {
        if (!playing) Input::setMouseCaptured(false);
        return;
    }
    if (!playing) return;
    if (auto* console = world().findComponent<DevConsole>(); console && console->open) return;
    for (const Touch& t : Input::touches())
        if (t.fingerId == 0 && t.phase == TouchPhase::Began) {
            Input::setMouseCaptured(true);
            return;
        }
}

VT_COMPONENT(DesktopMouse) {}

void createDesktopMouse(World& world) {
    Object* o = world.create("Desktop mouse");
    o->keepAcrossLoads();
    o->add<DesktopMouse>();
}

}  // namespace vt
