#pragma once
// The common shape of everything in the house that swings, slides or pulls out.
// A door watches its own Animation: when it sees its open or close clip playing
// -- whoever played it, the player's door ray, Vettra, the day reset -- it makes
// its sound, goes "Untagged" while it moves and, after a pause, takes the tag of
// its new state. The tag is the door's state for everyone else.
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Sequence.h"

namespace vt {

class Animation;
class Collider;
class NavMeshObstacle;

class SwingingDoor : public Component {
public:
    bool DoorOpen = false;    // open or opening
    bool DoorMoving = false;  // a clip started less than the pause ago

    void update() override;
    void onTriggerEnter(Collider& other) override;

protected:
    // What the leaf's own collider does while it moves.
    enum class Pass {
        Unchanged,
        PlayerWhileMoving,      // the player walks through a moving leaf; anything else collides again once it rests
        OnlyPlayerWhileMoving,  // as above, but only the player's collision is ever switched back on
        ColliderOffWhileMoving, // the collider is off from the clip's start until the pause is over
    };
    struct Leaf {
        std::string_view openClip, closeClip;
        std::string_view openTag, closedTag;
        float pause = 1;
        Pass pass = Pass::Unchanged;
    };
    virtual const Leaf& leaf() const = 0;

    virtual AudioClipRef openSound() const { return {}; }
    virtual AudioClipRef closeSound() const { return {}; }
    virtual bool closeClipPlaying(Animation& anim) const;
    // Hooks around the common course of a swing.
    virtual void beganOpening() {}
    virtual void beganClosing() {}
    virtual void finishedClosing() {}
    virtual Sequence afterOpened();
    virtual float closePause() const { return leaf().pause; }
    virtual bool retagWhenClosed() const { return true; }
    // Runs each frame after the clips have been looked at (the rattle of a locked door).
    virtual void otherClips(Animation&) {}

    Animation& animation() const;
    void playSound(const AudioClipRef& clip);
    // The leaf's solid collider (the first one that is not a trigger), or null.
    Collider* ownCollider() const;
    void setOwnCollider(bool on);

private:
    void startOpening();
    void startClosing();
    Sequence opening();
    Sequence closing();
};

// A door that carves its leaf into the navigation mesh while it is open, so
// that the enemy walks round an open door and through a closed one (which she
// then opens).
class CarvingDoor : public SwingingDoor {
public:
    Ref<NavMeshObstacle> Innerdoor;

protected:
    void beganOpening() override;
    void finishedClosing() override;
};

// The fields every member shares, for the registry.
template <class C>
void describeSwingingDoor(TypeBuilder<C>& d) {
    d.field("DoorOpen", &SwingingDoor::DoorOpen);
    d.field("DoorMoving", &SwingingDoor::DoorMoving);
}
template <class C>
void describeCarvingDoor(TypeBuilder<C>& d) {
    describeSwingingDoor(d);
    d.field("Innerdoor", &CarvingDoor::Innerdoor).required();
}

}  // namespace vt
