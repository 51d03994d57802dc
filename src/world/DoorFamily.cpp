/*
 * Gives each door, drawer and lid its Leaf: the clips for opening and closing, two more names, a
 * number and a Pass mode. The shared door code gets it through leaf(), so many types here differ
 * only in data. Lockable doors add a locked clip with a sound and a short block, and two of them
 * shut themselves 3 s after opening. The describe helpers at the end register the fields of a base
 * before a type adds its own.
 */
#include "world/DoorFamily.h"

#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/core/Registry.h"

namespace vt {

// ---------------------------------------------------------------- lockable room doors

AudioClipRef LockableDoor::openSound() const {
    // The answer depends on the tag at the moment of the call, so it has to be asked before a
    // locked door's tag is changed, or the unlocking sound is lost.
    return object().compareTag("innerdoorLocked") ? doorUnLockedLjud : doorOpen;
}

// Handles the rattle, which counts only while the door is shut. doorLocked stays set until
// rattle() has waited rattleTime() seconds, and keeps the sound from starting again while the same
// clip is still playing.
void LockableDoor::otherClips(Animation& anim) {
    if (DoorOpen || doorLocked || !anim.isPlaying(lockedClip())) return;
    doorLocked = true;
    playSound(doorLockedLjud);
    startSequence(rattle());
}

Sequence LockableDoor::rattle() {
    co_await seconds(rattleTime());
    doorLocked = false;
}

// Clearing the flag here lets a door that has just shut rattle at once, even if an earlier
// rattle() is still waiting. The base call must stay, as this override stands in its place.
void LockableDoor::finishedClosing() {
    doorLocked = false;
    CarvingDoor::finishedClosing();
}

// The trailing return type lets Leaf be found in the class's own scope; written in front it would
// need its full name.
auto OpenCloseDoors::leaf() const -> const Leaf& {
    // Static, so the returned reference stays valid after the call, and all doors of this type
    // share the one Leaf.
    static constexpr Leaf l{"InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1,
                            Pass::PlayerWhileMoving};
    return l;
}

auto OpenCloseDoorVind::leaf() const -> const Leaf& {
    // The fourth name is the tag that openSound() tests for, where OpenCloseDoors has
    // innerdoorClosed.
    static constexpr Leaf l{"InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorLocked", 1,
                            Pass::PlayerWhileMoving};
    return l;
}

// A door that has been shut meanwhile is left alone rather than swung again from open.
Sequence OpenCloseDoorVind::afterOpened() {
    co_await seconds(3);
    if (DoorOpen) animation().play("InnerdoorClose");
}

auto OpenCloseBackdoor::leaf() const -> const Leaf& {
    // The clips are this door's own, but the other two names are the same as those of
    // OpenCloseDoorVind.
    static constexpr Leaf l{"BackDoorOpen", "BackDoorClose", "innerdoorOpen", "innerdoorLocked", 1,
                            Pass::PlayerWhileMoving};
    return l;
}

// Both names are needed: the leaf's closing clip is BackDoorClose, but afterOpened() shuts the
// door with InnerdoorClose. With the first alone, that closing would go unnoticed.
bool OpenCloseBackdoor::closeClipPlaying(Animation& anim) const {
    return anim.isPlaying("BackDoorClose") || anim.isPlaying("InnerdoorClose");
}

// A door already shut after 2 s is not swung at 3 s. The clip played here is not the leaf's, so it
// must stay among those closeClipPlaying() accepts.
Sequence OpenCloseBackdoor::afterOpened() {
    co_await seconds(3);
    if (DoorOpen) animation().play("InnerdoorClose");
}

// ---------------------------------------------------------------- the rest of the family

auto OpenCloseSmallDoors::leaf() const -> const Leaf& {
    // The one type here with OnlyPlayerWhileMoving; the room doors above use PlayerWhileMoving.
    static constexpr Leaf l{"SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1,
                            Pass::OnlyPlayerWhileMoving};
    return l;
}

auto openCloseVitrindoorL::leaf() const -> const Leaf& {
    static constexpr Leaf l{"VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen", "vitrindoorLclosed",
                            1, Pass::ColliderOffWhileMoving};
    return l;
}

auto openCloseVitrindoorR::leaf() const -> const Leaf& {
    // These clip names carry no R, unlike the two names after them and unlike the L in the left
    // door's clips.
    static constexpr Leaf l{"VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed", 1,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto openCloseVitrindoorVRL::leaf() const -> const Leaf& {
    static constexpr Leaf l{"VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen", "vitrindoorVRLclosed", 1,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto openCloseVitrindoorVRR::leaf() const -> const Leaf& {
    static constexpr Leaf l{"VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen", "vitrindoorVRRclosed", 1,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseKyl::leaf() const -> const Leaf& {
    // The clip names and the two names after them differ only in the case of the first letter, so
    // mind which slot is being edited.
    static constexpr Leaf l{"KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5f, Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseKitchenDoor1::leaf() const -> const Leaf& {
    static constexpr Leaf l{"KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open", "kitchenDoor1Closed", 0.5f,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseKitchenDoor2::leaf() const -> const Leaf& {
    static constexpr Leaf l{"KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open", "kitchenDoor2Closed", 0.5f,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseGarde1::leaf() const -> const Leaf& {
    static constexpr Leaf l{"Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5f,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseLoda1::leaf() const -> const Leaf& {
    // The two drawers are the only types here with Pass::Unchanged.
    static constexpr Leaf l{"Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5f, Pass::Unchanged};
    return l;
}

auto OpenCloseLoda2::leaf() const -> const Leaf& {
    static constexpr Leaf l{"Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5f, Pass::Unchanged};
    return l;
}

auto openCloseMotorhuv::leaf() const -> const Leaf& {
    // The first and third names are the same string but fill separate slots, the first being the
    // clip.
    static constexpr Leaf l{"motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed", 1,
                            Pass::PlayerWhileMoving};
    return l;
}

auto openCloseBaklucka::leaf() const -> const Leaf& {
    static constexpr Leaf l{"bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1,
                            Pass::PlayerWhileMoving};
    return l;
}

// ---------------------------------------------------------------- registry

namespace {

// The members belong to LockableDoor, but the builder is for the concrete type C, so each door
// type registers them for itself.
template <class C>
void describeLockable(TypeBuilder<C>& d) {
    describeCarvingDoor(d);
    d.field("doorOpen", &LockableDoor::doorOpen);
    d.field("doorClose", &LockableDoor::doorClose);
    d.field("doorLockedLjud", &LockableDoor::doorLockedLjud);
    d.field("doorUnLockedLjud", &LockableDoor::doorUnLockedLjud);
    d.field("doorLocked", &LockableDoor::doorLocked);
}

template <class C>
void describeOneSound(TypeBuilder<C>& d) {
    describeCarvingDoor(d);
    d.field("doorLjud", &OneSoundCarvingDoor::doorLjud);
}

// Drawers, like the car lids below, start from describeSwingingDoor() and not from
// describeCarvingDoor().
template <class C>
void describeDrawer(TypeBuilder<C>& d) {
    describeSwingingDoor(d);
    d.field("LodaUt", &Drawer::LodaUt);
    d.field("LodaIn", &Drawer::LodaIn);
}

template <class C>
void describeCarLid(TypeBuilder<C>& d) {
    describeSwingingDoor(d);
    d.field("doorOpen", &CarLid::doorOpen);
    d.field("doorClose", &CarLid::doorClose);
    d.field("doorLocked", &CarLid::doorLocked);
}

}  // namespace

VT_COMPONENT(OpenCloseDoors) { describeLockable(d); }
VT_COMPONENT(OpenCloseDoorVind) { describeLockable(d); }
VT_COMPONENT(OpenCloseBackdoor) { describeLockable(d); }

VT_COMPONENT(OpenCloseSmallDoors) {
    describeCarvingDoor(d);
    d.field("doorOpen", &OpenCloseSmallDoors::doorOpen);
    d.field("doorClose", &OpenCloseSmallDoors::doorClose);
}

VT_COMPONENT(openCloseVitrindoorL) { describeOneSound(d); }
VT_COMPONENT(openCloseVitrindoorR) { describeOneSound(d); }
VT_COMPONENT(openCloseVitrindoorVRL) { describeOneSound(d); }
VT_COMPONENT(openCloseVitrindoorVRR) { describeOneSound(d); }
VT_COMPONENT(OpenCloseKyl) { describeOneSound(d); }
VT_COMPONENT(OpenCloseKitchenDoor1) { describeOneSound(d); }

// Unlike OpenCloseKitchenDoor1 this door is registered as a swinging one, so doorLjud is added by
// hand and not through describeOneSound().
VT_COMPONENT(OpenCloseKitchenDoor2) {
    describeSwingingDoor(d);
    d.field("doorLjud", &OpenCloseKitchenDoor2::doorLjud);
}

// Has a second sound, so it registers both itself on top of the carving door's fields.
VT_COMPONENT(OpenCloseGarde1) {
    describeCarvingDoor(d);
    d.field("doorLjud", &OpenCloseGarde1::doorLjud);
    d.field("doorLjud2", &OpenCloseGarde1::doorLjud2);
}

VT_COMPONENT(OpenCloseLoda1) { describeDrawer(d); }
VT_COMPONENT(OpenCloseLoda2) { describeDrawer(d); }
VT_COMPONENT(openCloseMotorhuv) { describeCarLid(d); }
VT_COMPONENT(openCloseBaklucka) { describeCarLid(d); }

}  // namespace vt
