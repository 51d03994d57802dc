#pragma once
// The members of the door family: room doors, small doors, display-case doors,
// the fridge, the kitchen cupboards, the wardrobe, drawers and the car's bonnet
// and boot. They differ only in clips, tags, pauses, sounds, carving and what
// their collider does while they move (see SwingingDoor).
#include "platform/audio/AudioClip.h"
#include "world/SwingingDoor.h"

namespace vt {

// A room door that can be locked: "innerdoorLocked" rattles on its locked clip
// and stays shut; its open clip played on it while still locked opens it with
// the unlocking sound.
class LockableDoor : public CarvingDoor {
public:
    AudioClipRef doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud;
    bool doorLocked = false;  // a rattle is in progress

protected:
    virtual std::string_view lockedClip() const = 0;
    virtual float rattleTime() const = 0;

    AudioClipRef openSound() const override;
    AudioClipRef closeSound() const override { return doorClose; }
    void otherClips(Animation& anim) override;
    void finishedClosing() override;

private:
    Sequence rattle();
};

class OpenCloseDoors : public LockableDoor {
protected:
    const Leaf& leaf() const override;
    std::string_view lockedClip() const override { return "InnerdoorLocked"; }
    float rattleTime() const override { return 1; }
};

// The loft door: it swings shut by itself 3 s after it has opened, and shutting
// locks it again.
class OpenCloseDoorVind : public LockableDoor {
protected:
    const Leaf& leaf() const override;
    std::string_view lockedClip() const override { return "InnerdoorLocked"; }
    float rattleTime() const override { return 1.3f; }
    Sequence afterOpened() override;
};

// The back door: opens on its own clips, swings shut by itself 3 s after
// opening and locks again. It shuts by "InnerdoorClose" -- the clip the door
// ray plays on any open room door -- as well as by its own "BackDoorClose".
class OpenCloseBackdoor : public LockableDoor {
protected:
    const Leaf& leaf() const override;
    std::string_view lockedClip() const override { return "BackDoorLocked"; }
    float rattleTime() const override { return 1.3f; }
    bool closeClipPlaying(Animation& anim) const override;
    Sequence afterOpened() override;
};

class OpenCloseSmallDoors : public CarvingDoor {
public:
    AudioClipRef doorOpen, doorClose;

protected:
    const Leaf& leaf() const override;
    AudioClipRef openSound() const override { return doorOpen; }
    AudioClipRef closeSound() const override { return doorClose; }
};

// Cupboard-like doors with one sound for both ways.
class OneSoundCarvingDoor : public CarvingDoor {
public:
    AudioClipRef doorLjud;

protected:
    AudioClipRef openSound() const override { return doorLjud; }
    AudioClipRef closeSound() const override { return doorLjud; }
};

class openCloseVitrindoorL : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};
class openCloseVitrindoorR : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};
class openCloseVitrindoorVRL : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};
class openCloseVitrindoorVRR : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};
class OpenCloseKyl : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};
class OpenCloseKitchenDoor1 : public OneSoundCarvingDoor {
    const Leaf& leaf() const override;
};

// The second kind of kitchen cupboard does not carve.
class OpenCloseKitchenDoor2 : public SwingingDoor {
public:
    AudioClipRef doorLjud;

protected:
    const Leaf& leaf() const override;
    AudioClipRef openSound() const override { return doorLjud; }
    AudioClipRef closeSound() const override { return doorLjud; }
};

class OpenCloseGarde1 : public CarvingDoor {
public:
    AudioClipRef doorLjud, doorLjud2;

protected:
    const Leaf& leaf() const override;
    AudioClipRef openSound() const override { return doorLjud; }
    AudioClipRef closeSound() const override { return doorLjud2; }
};

class Drawer : public SwingingDoor {
public:
    AudioClipRef LodaUt, LodaIn;

protected:
    AudioClipRef openSound() const override { return LodaUt; }
    AudioClipRef closeSound() const override { return LodaIn; }
};
class OpenCloseLoda1 : public Drawer {
    const Leaf& leaf() const override;
};
class OpenCloseLoda2 : public Drawer {
    const Leaf& leaf() const override;
};

// The car's bonnet and boot.
class CarLid : public SwingingDoor {
public:
    AudioClipRef doorOpen, doorClose;
    bool doorLocked = false;

protected:
    AudioClipRef openSound() const override { return doorOpen; }
    AudioClipRef closeSound() const override { return doorClose; }
    void finishedClosing() override { doorLocked = false; }
};
class openCloseMotorhuv : public CarLid {
    const Leaf& leaf() const override;
};
class openCloseBaklucka : public CarLid {
    const Leaf& leaf() const override;
};

}  // namespace vt
