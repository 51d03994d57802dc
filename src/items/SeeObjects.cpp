/*
 * Turns touches on the hand buttons, or their desktop keys, into request flags on the pickUp
 * component that handHolder carries. The flags are only raised here, not cleared. The use button
 * also feeds the shared press counter that paces interstitials; drop and place do not.
 */
#include "items/SeeObjects.h"

#include "items/PickUp.h"
#include "platform/admediation/AdMediation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace vt {

namespace {

// How many of this frame's touches in the given phase lie on the button.
int touchesOn(const Component& button, TouchPhase phase) {
    const auto* face = button.object().get<GuiElement>();
    // Without a GuiElement no touch counts, which leaves the key as the only way to press.
    if (!face) return 0;
    int n = 0;
    for (const Touch& t : Input::touches())
        if (t.phase == phase && face->hitTest(t.position)) ++n;
    return n;
}

pickUp& handsOf(const Ref<Object>& holder) {
    auto* hands = holder->get<pickUp>();
    if (!hands) throw MissingReference(holder->name() + " carries no pickUp");
    return *hands;
}

}  // namespace

void SeeObjects::countPress() {
    ++counter;
    if (counter == maxCounter) {
        AdMediation::showInterstitial();
        counter = 0;
        log("ShowInterstitial");
    }
}

void SeeObjects::update() {
    int presses = touchesOn(*this, TouchPhase::Ended) + (Input::getButtonDown("use") ? 1 : 0);
    // Two touches ending in the same frame as a key press make three presses: the counter rises by
    // 3, while PickUp is merely set to true again.
    for (; presses > 0; --presses) {
        handsOf(handHolder).PickUp = true;
        countPress();
    }
}

void dropObjects::update() {
    if (touchesOn(*this, TouchPhase::Ended) > 0 || Input::getButtonDown("drop")) handsOf(handHolder).dropObject = true;
}

void placePlankaHole::update() {
    if (touchesOn(*this, TouchPhase::Began) > 0 || Input::getButtonDown("place"))
        handsOf(handHolder).placeObject = true;
}

VT_COMPONENT(SeeObjects) { d.field("handHolder", &SeeObjects::handHolder).required(); }
VT_COMPONENT(dropObjects) { d.field("handHolder", &dropObjects::handHolder).required(); }
VT_COMPONENT(placePlankaHole) { d.field("handHolder", &placePlankaHole::handHolder).required(); }

}  // namespace vt
