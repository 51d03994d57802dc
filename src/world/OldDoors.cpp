/*
 * Runs three kinds of door by watching their Animation each frame: a clip that starts playing
 * changes the door's flag and tag. The old doors take their whole cycle from SwingingDoor and add
 * the carving flag on the door stop and the tag of a blocked door. The two-leaf door follows each
 * leaf separately in watch() and retags itself after a pause, until its health runs out and
 * smash() ends it. The locker keeps a single flag.
 */
#include "world/OldDoors.h"

#include <string>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace vt {

// ---------------------------------------------------------------- old doors

void OldDoor::update() {
    SwingingDoor::update();
    // This has to follow the base update, which sets "Untagged" when a clip starts. Written every
    // frame, it also replaces the open tag that the opening sequence sets later.
    if (DoorBlocked) object().setTag("doorLockedNoKey");
}

void OldDoor::setCarve(bool on) { partners_.setBool(*doorStop, "enableDisableCarve", "doorOpenCarve", on); }

auto OpenCloseOldDoor::leaf() const -> const Leaf& {
    // Neither tag has a row in openDoors::act(), so the player's ray does not work this door.
    static constexpr Leaf l{"InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed", 2,
                            Pass::ColliderOffWhileMoving};
    return l;
}

auto OpenCloseLeftOldDoor::leaf() const -> const Leaf& {
    static constexpr Leaf l{"InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed", 2,
                            Pass::ColliderOffWhileMoving};
    return l;
}

// ---------------------------------------------------------------- the two-leaf door

void OpenCloseDoorV::update() {
    if (doorDead) return;
    if (doorHealth <= 0) {
        smash();
        return;
    }
    auto* anim = object().get<Animation>();
    if (!anim) throw MissingReference("this door has no Animation to watch");
    watch(*anim, DoorHOpen, {"InnerDoorHOpen", "InnerDoorHClose", "innerdoorHOpen", "innerdoorHClosed"});
    watch(*anim, DoorVOpen, {"InnerDoorVOpen", "InnerDoorVClose", "innerdoorVOpen", "innerdoorVClosed"});
}

void OpenCloseDoorV::watch(Animation& anim, bool& open, const LeafClips& leaf) {
    // The flag makes a clip that plays over many frames count once. When InnerDoorHOpen starts
    // while DoorHOpen is false, the tag becomes "Untagged" at once and "innerdoorHOpen" 1 s later.
    if (!open && anim.isPlaying(leaf.openClip)) {
        open = true;
        object().setTag("Untagged");
        startSequence(retagLater(leaf.openTag));
    } else if (open && anim.isPlaying(leaf.closeClip)) {
        open = false;
        object().setTag("Untagged");
        startSequence(retagLater(leaf.closedTag));
    }
}

// The tag is taken by value so that the sequence owns its text across the wait.
Sequence OpenCloseDoorV::retagLater(std::string tag) {
    co_await seconds(1);
    object().setTag(std::move(tag));
}

void OpenCloseDoorV::smash() {
    // With this set, update() returns early from now on, so the smash runs once although the
    // object lives on for another 10 s.
    doorDead = true;
    if (auto* anim = object().get<Animation>()) anim->play("InnerDoorVSmash");
    object().setTag("Untagged");
    // Only the first solid collider is switched off; triggers are passed over.
    for (auto* c : object().getAll<Collider>())
        if (!c->isTrigger) {
            c->setEnabled(false);
            break;
        }
    object().destroy(10);
    if (doorDeadLjud) playClipAtPoint(world(), doorDeadLjud, object().position());
    doorStop->setActive(false);
}

// ---------------------------------------------------------------- locker

void lockerdoorscript::update() {
    auto* anim = object().get<Animation>();
    if (!anim) throw MissingReference("this door has no Animation to watch");
    if (!doorOpen && anim->isPlaying("LockerDoorOpen")) {
        doorOpen = true;
        object().setTag("Untagged");
    } else if (doorOpen && anim->isPlaying("LockerDoorClose")) {
        doorOpen = false;
    }
}

// ---------------------------------------------------------------- registry

namespace {

template <class C>
void describeOldDoor(TypeBuilder<C>& d) {
    describeSwingingDoor(d);
    d.field("doorStop", &OldDoor::doorStop).required();
    d.field("DoorBlocked", &OldDoor::DoorBlocked);
}

}  // namespace

VT_COMPONENT(OpenCloseOldDoor) { describeOldDoor(d); }
VT_COMPONENT(OpenCloseLeftOldDoor) { describeOldDoor(d); }

VT_COMPONENT(OpenCloseDoorV) {
    d.field("DoorHOpen", &OpenCloseDoorV::DoorHOpen);
    d.field("DoorVOpen", &OpenCloseDoorV::DoorVOpen);
    d.field("doorHealth", &OpenCloseDoorV::doorHealth);
    d.field("doorDead", &OpenCloseDoorV::doorDead);
    d.field("doorStop", &OpenCloseDoorV::doorStop).required();
    d.field("doorDeadLjud", &OpenCloseDoorV::doorDeadLjud);
}

VT_COMPONENT(lockerdoorscript) { d.field("doorOpen", &lockerdoorscript::doorOpen); }

}  // namespace vt
