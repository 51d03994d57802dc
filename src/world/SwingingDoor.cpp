/*
 * Turns clips played on a door into its state. update() notices the open or close clip,
 * startOpening() or startClosing() sets the flags and clears the tag, and a sequence sets the new
 * tag after the pause. Subclasses supply the clips, tags and sounds and hook in at the start and
 * end of a movement.
 */
#include "world/SwingingDoor.h"

#include <string>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

Animation& SwingingDoor::animation() const {
    auto* anim = object().get<Animation>();
    if (!anim) throw MissingReference("this door has no Animation to watch");
    return *anim;
}

bool SwingingDoor::closeClipPlaying(Animation& anim) const { return anim.isPlaying(leaf().closeClip); }

void SwingingDoor::update() {
    Animation& anim = animation();
    // DoorOpen is tested too, so a clip that plays over many frames starts only one movement.
    if (!DoorOpen && anim.isPlaying(leaf().openClip))
        startOpening();
    else if (DoorOpen && closeClipPlaying(anim))
        startClosing();
    else
        otherClips(anim);
}

void SwingingDoor::startOpening() {
    playSound(openSound());  // chosen before the retag: a locked door opens with its own sound
    DoorOpen = true;
    DoorMoving = true;
    object().setTag("Untagged");
    if (leaf().pass == Pass::ColliderOffWhileMoving) setOwnCollider(false);
    startSequence(opening());
    beganOpening();
}

void SwingingDoor::startClosing() {
    playSound(closeSound());
    DoorOpen = false;
    DoorMoving = true;
    object().setTag("Untagged");
    if (leaf().pass == Pass::ColliderOffWhileMoving) setOwnCollider(false);
    startSequence(closing());
    beganClosing();
}

Sequence SwingingDoor::opening() {
    co_await seconds(leaf().pause);
    object().setTag(std::string(leaf().openTag));
    DoorMoving = false;
    if (leaf().pass == Pass::ColliderOffWhileMoving) setOwnCollider(true);
    // Runs once the door is tagged and at rest, so an override can wait here and then shut the
    // door itself.
    co_await afterOpened();
}

Sequence SwingingDoor::afterOpened() { co_return; }

Sequence SwingingDoor::closing() {
    // Asked through closePause(), not the leaf, because a blocked OldDoor waits 1 s instead of its
    // leaf's 2.
    co_await seconds(closePause());
    if (retagWhenClosed()) object().setTag(std::string(leaf().closedTag));
    DoorMoving = false;
    if (leaf().pass == Pass::ColliderOffWhileMoving) setOwnCollider(true);
    finishedClosing();
}

void SwingingDoor::onTriggerEnter(Collider& other) {
    const Pass pass = leaf().pass;
    if (pass != Pass::PlayerWhileMoving && pass != Pass::OnlyPlayerWhileMoving) return;
    Collider* own = ownCollider();
    if (!own || &other == own) return;
    const bool player = other.object().compareTag("Player");
    // A moving door lets the player through, and an entry while it is at rest restores the
    // contact. Others entering a moving door change nothing; at rest they are restored only under
    // PlayerWhileMoving.
    if (DoorMoving && player)
        physics::ignoreCollision(*own, other, true);
    else if (!DoorMoving && (player || pass == Pass::PlayerWhileMoving))
        physics::ignoreCollision(*own, other, false);
}

void SwingingDoor::playSound(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = object().get<AudioSource>()) source->playOneShot(clip);
}

Collider* SwingingDoor::ownCollider() const {
    // Takes the first solid collider whether enabled or not, since setOwnCollider(true) has to
    // find the one it switched off.
    for (auto* c : object().getAll<Collider>())
        if (!c->isTrigger) return c;
    return nullptr;
}

void SwingingDoor::setOwnCollider(bool on) {
    if (Collider* c = ownCollider()) c->setEnabled(on);
}

// Carving lasts from the start of opening to the end of closing, so it also covers the time the
// door stands open.
void CarvingDoor::beganOpening() { Innerdoor->carve = true; }
void CarvingDoor::finishedClosing() { Innerdoor->carve = false; }

}  // namespace vt
