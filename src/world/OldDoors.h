#pragma once
// The doors of the old part of the house, which only the second enemy opens,
// the two-leaf door that can be smashed, and the locker.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "world/Partners.h"
#include "world/SwingingDoor.h"

namespace vt {

// An old door tells the carving component on its door stop whether it is open.
// A blocked door ("DoorBlocked", set in the scene) reads "doorLockedNoKey".
class OldDoor : public SwingingDoor {
public:
    Ref<Object> doorStop;
    bool DoorBlocked = false;

    void update() override;

protected:
    void beganOpening() override { setCarve(true); }
    void beganClosing() override { setCarve(false); }
    float closePause() const override { return DoorBlocked ? 1.0f : leaf().pause; }
    bool retagWhenClosed() const override { return !DoorBlocked; }

private:
    void setCarve(bool on);
    Partners partners_{*this};
};

class OpenCloseOldDoor : public OldDoor {
    const Leaf& leaf() const override;
};
class OpenCloseLeftOldDoor : public OldDoor {
    const Leaf& leaf() const override;
};

// Two leaves, H and V, each with its own clips and tags; the door falls apart
// once its health is used up.
class OpenCloseDoorV : public Component {
public:
    bool DoorHOpen = false, DoorVOpen = false;
    float doorHealth = 100;
    bool doorDead = false;
    Ref<Object> doorStop;
    AudioClipRef doorDeadLjud;

    void update() override;

private:
    struct LeafClips {
        const char *openClip, *closeClip, *openTag, *closedTag;
    };
    void watch(Animation& anim, bool& open, const LeafClips& leaf);
    Sequence retagLater(std::string tag);
    void smash();
};

// A locker door: only whether it is open is kept; opening clears its tag.
class lockerdoorscript : public Component {
public:
    bool doorOpen = false;

    void update() override;
};

}  // namespace vt
