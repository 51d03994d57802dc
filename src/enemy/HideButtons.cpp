/*
 * Puts the player into a hiding place and brings him out again, with one shared routine driven by
 * a table entry per place. A press goes through update() to toggle(), which picks enter() or
 * leave() by PlayerHiding. Both switch the player and the inside view in opposite directions and
 * write two flags on EnemyAIVettra, which her bed, coffin and car checks read. enter() also
 * records which controls were showing, and leave() relies on that record.
 */
#include "enemy/HideButtons.h"

#include "enemy/EnemyAIVettra.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "player/Outside.h"

namespace vt {

namespace {

using V = EnemyAIVettra;

// The beds share one place flag and differ in the second, from which bedCheck picks the camera and
// sound for bed 1, 2 or 3. The buttons keep a reference to their entry, not a copy, so the entries
// must outlive them.
const HidePlace kBed1{&V::playerHidingUnderBed, &V::hidingUnderBed1, {0, -90, 0}, {0, 90, 0}, false,
                      "underBed", "fromBed"};
const HidePlace kBed2{&V::playerHidingUnderBed, &V::hidingUnderBed2, {0, -90, 0}, {0, 0, 0}, false,
                      "underBed", "fromBed"};
const HidePlace kBed3{&V::playerHidingUnderBed, &V::hidingUnderBed3, {0, -90, 0}, {0, -90, 0}, false,
                      "underBed", "fromBed"};
// Each coffin has a place flag of its own, because outOfHiding chooses the exit by that flag
// alone.
const HidePlace kCoffin{&V::playerHidingInCoffin, &V::hidingInCoffin4, {0, -180, 0}, {0, 0, 0}, true,
                        "CoffinIn", "CoffinUt"};
const HidePlace kCoffinBY{&V::playerHidingInCoffinBackyard, &V::hidingInCoffinBY, {0, -180, 0}, {0, 0, 0}, true,
                          "CoffinIn", "CoffinUt"};
const HidePlace kCar{&V::playerHidingInCar, &V::hidingInCar, {0, 0, 0}, {0, 0, 0}, false, "CarIn", "CarOut"};

}  // namespace

bedButton::bedButton() : HideButton(kBed1) {}
bedButton2::bedButton2() : HideButton(kBed2) {}
bedButton3::bedButton3() : HideButton(kBed3) {}
coffinButton::coffinButton() : HideButton(kCoffin) {}
coffinButtonBackyard::coffinButtonBackyard() : HideButton(kCoffinBY) {}
insideCarButton::insideCarButton() : HideButton(kCar) {}

void HideButton::start() {
    if (!button) button = object().get<GuiTexture>();
    if (button) button->texture = hideTexture;
}

void HideButton::update() {
    GuiTexture& face = *button;
    // A touch counts when the finger lifts over the picture, not when it lands. The picture is set
    // after all presses, so it shows the state they led to.
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended && face.hitTest(t.position)) toggle();
    if (Input::getButtonDown("hide")) toggle();
    face.texture = PlayerHiding ? UnhideTexture : hideTexture;
}

void HideButton::toggle() {
    if (PlayerHiding) leave();
    else enter();
}

void HideButton::enter() {
    EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
    PlayerHiding = true;  // first: switching him off takes him out of the volume at the place
    player->setActive(false);
    underBed->setActive(true);
    // Set on each entry, so the view starts from the table's angles however it was turned last
    // time.
    underBedCam->setLocalEulerAngles(place_.viewOnEntering);
    if (place_.lid) coffinLock->setLocalEulerAngles({lockRotXNer, 0, 0});
    // The member pointer is read from the entry first, then applied to her: for kBed2 these two
    // lines set playerHidingUnderBed and hidingUnderBed2.
    brain.*place_.place = true;
    brain.*place_.which = true;
    brain.playerNearVettra = false;
    // Must run once per stay: a second call before restoreControls() would record the controls as
    // hidden.
    hideControls();
    // These three are not recorded, and leave() does not show them again.
    for (const Ref<Object>* o : {&pickupButton, &openDoorButton, &mittenRing})
        if (Object* p = o->tryGet()) p->setActive(false);
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", place_.soundIn);
}

// Sets his facing but not his position, so he gets up where he was switched off; when Vettra pulls
// him from a coffin or the car, outOfHiding moves him to an exit instead.
void HideButton::leave() {
    EnemyAIVettra& brain = EnemyAIVettra::of(vettra);
    underBed->setActive(false);
    player->setActive(true);
    player->setLocalEulerAngles(place_.playerOnLeaving);
    if (place_.lid) coffinLock->setLocalEulerAngles({lockRotXUpp, 0, 0});
    PlayerHiding = false;
    brain.*place_.place = false;
    brain.*place_.which = false;
    restoreControls();
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", place_.soundOut);
}

// The controls come back as they were: a hidden drop button or fire holder must
// not come up with nothing behind it.
void HideButton::hideControls() {
    // The order must match the list in restoreControls(), since wasShown_ is tied to the controls
    // by index alone. A control that is absent leaves its slot unchanged.
    const Ref<Object>* controls[] = {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                                     &shootGunButtonHolder};
    for (int i = 0; i < 5; ++i)
        if (Object* p = controls[i]->tryGet()) {
            wasShown_[i] = p->activeSelf();
            p->setActive(false);
        }
}

void HideButton::restoreControls() {
    const Ref<Object>* controls[] = {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                                     &shootGunButtonHolder};
    // The joystick and crouch button, slots 0 and 1, come back whatever was recorded. The rest
    // follow the record: with the gun holder showing and the drop holder hidden on entry, slot 4
    // is true and slot 2 false, so only the gun holder returns.
    for (int i = 0; i < 5; ++i)
        if (Object* p = controls[i]->tryGet()) p->setActive(i < 2 || wasShown_[i]);
}

namespace {

// The fields live in the base class, but each button registers as its own type, hence the
// template. The view parameter is the scene's name for the underBed member, which differs between
// beds and the other places.
template <class B>
void describeHideButton(TypeBuilder<B>& d, const char* view) {
    d.field("player", &HideButton::player).required();
    d.field("vettra", &HideButton::vettra).required();
    d.field(view, &HideButton::underBed).required();
    d.field("underBedCam", &HideButton::underBedCam).required();
    d.field("lockRotXNer", &HideButton::lockRotXNer);
    d.field("lockRotXUpp", &HideButton::lockRotXUpp);
    d.field("PlayerHiding", &HideButton::PlayerHiding);
    d.field("joystick", &HideButton::joystick).required();
    d.field("crouchButton", &HideButton::crouchButton).required();
    d.field("dropButtonHolder", &HideButton::dropButtonHolder).required();
    d.field("shootButtonHolder", &HideButton::shootButtonHolder).required();
    d.field("shootGunButtonHolder", &HideButton::shootGunButtonHolder).required();
    d.field("pickupButton", &HideButton::pickupButton).required();
    d.field("openDoorButton", &HideButton::openDoorButton).required();
    d.field("mittenRing", &HideButton::mittenRing).required();
    d.field("soundHolder", &HideButton::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("hideTexture", &HideButton::hideTexture);
    d.field("UnhideTexture", &HideButton::UnhideTexture);
    d.field("button", &HideButton::button).optional("the button's picture, found on its own object when created");
    d.op("toggle", &HideButton::toggle);
}

}  // namespace

VT_COMPONENT(bedButton) { describeHideButton(d, "underBed"); }
VT_COMPONENT(bedButton2) { describeHideButton(d, "underBed"); }
VT_COMPONENT(bedButton3) { describeHideButton(d, "underBed"); }
// Only the two coffins register coffinLock, matching the entries whose lid is true; a new place
// with a lid needs this field as well, because enter() and leave() use it unchecked.
VT_COMPONENT(coffinButton) {
    describeHideButton(d, "inCoffin");
    d.field("coffinLock", &HideButton::coffinLock).required();
}
VT_COMPONENT(coffinButtonBackyard) {
    describeHideButton(d, "inCoffin");
    d.field("coffinLock", &HideButton::coffinLock).required();
}
VT_COMPONENT(insideCarButton) { describeHideButton(d, "inCoffin"); }

}  // namespace vt
