/*
 * Turns each touch that ends on the button, and the door action, into a press, which sets flags on
 * openDoors and leaves the opening to that component.
 */
#include "world/DoorButton.h"

#include "items/SeeObjects.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "world/OpenDoors.h"

namespace vt {

void pressOpenDoor::update() {
    auto* button = object().get<GuiElement>();
    if (!button) throw MissingReference("the door button has no GUI texture to touch");
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended && button->hitTest(t.position)) press();
    if (Input::getButtonDown("door")) press();
}

void pressOpenDoor::press() {
    auto* doors = doorScriptHolder->get<openDoors>();
    if (!doors) throw MissingReference("'" + doorScriptHolder->path() + "' has no openDoors");
    // Two presses in one frame set the same flags twice, but each is counted.
    doors->openTheDoor = true;
    doors->playSound = false;
    SeeObjects::countPress();
}

VT_COMPONENT(pressOpenDoor) { d.field("doorScriptHolder", &pressOpenDoor::doorScriptHolder).required(); }

}  // namespace vt
