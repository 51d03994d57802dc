#pragma once
// Doors that do more than open and close: the cell door on its two pins, the
// bookcase that opens a crack and then wide, the car door hanging by a hinge
// and the loose bumper, the sliding door of the wine cellar and the wardrobe
// that closes round a player who steps in.
#include "platform/audio/AudioClip.h"
#include "platform/core/ByName.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

// The barred cell door: it starts open, the camera trap slams it shut, and with
// both pins knocked out it falls out of its frame.
class prisonDoorOpenClose : public Component {
public:
    static constexpr float kSwing = 1;         // s the door swings
    static constexpr float kHint = 30;         // s shut before the pins sparkle
    static constexpr float kBeforeFall = 2;    // s from the second pin to the fall
    static constexpr float kFallenFor = 15;    // s the fallen door lies before it goes

    bool DoorOpen = true;
    bool DoorMoving = false;
    AudioClipRef doorOpen, doorClose;
    bool doorLocked = false;
    bool sprint1Bort = false, sprint2Bort = false;
    Ref<Object> sprint1, sprint2;
    bool doorFree = false;
    Ref<Object> sparcle1, sparcle2;
    Ref<Object> galler, gallerColliders;
    Ref<Object> doorTrigger, camSeeTrigger;
    Ref<Object> camSound;  // carries camLampBlink
    bool doorOpenAgain = false;
    Ref<Object> vettra;    // carries EnemyAIVettra

    prisonDoorOpenClose() : reach_("prisonDoorOpenClose") {}

    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    Sequence opened();
    Sequence closed();
    Sequence loose();
    void pinTags(const char* tag1, const char* tag2);
    void sparkles(bool on);
    void playSound(const AudioClipRef& clip);

    ByName reach_;
    bool newClipSeen_ = false;
};

// A hinge pin: knocked up, it drops and goes.
class sprintScript : public Component {
public:
    bool sprintGone = false;
    Ref<Object> sparcle1;

    void update() override;

private:
    Sequence drop();
};

// Inside the cell: a player standing here is out of her sight.
class closePrisonDoorSimple : public Component {
public:
    Ref<Object> vettra;

    closePrisonDoorSimple() : reach_("closePrisonDoorSimple") {}
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    ByName reach_;
};

// In front of the bookcase, shown once its hidden button has opened it a crack.
class openSecretDoorTrigger : public Component {
public:
    Ref<Object> door, doorljud, doorTrigger;

    void onTriggerEnter(Collider& other) override;
};

// The broken car door lies 20 s after it has fallen off, then goes.
class destroyCarDoor : public Component {
public:
    float brokenCardoorTimer = 20;
    bool destroyBrokenCardorr = false;

    void update() override;
};

// The loose bumper falls off when walked into and goes 30 s later.
class carbumberTrigger : public Component {
public:
    static constexpr float kLies = 30;
    Ref<Object> bumper;

    void onTriggerEnter(Collider& other) override;

private:
    bool fallen_ = false;
};

// The sliding door follows its pressure plate between its two ends (world x).
class doorSlide : public Component {
public:
    static constexpr float kClosedX = 20.60735f;
    static constexpr float kOpenX = 16.31f;
    static constexpr float kSpeed = 3;  // m/s

    bool plattaTryck = false;
    bool maxH = false, maxV = false;
    AudioClipRef slidingDoor;
    bool stopsound = false, startsound = false;

    void start() override;
    void update() override;
    void StartSound();
    void StopSound();
};

// The wardrobe: stepping in closes both doors round the player.
class triggerCloseGarderobdoor : public Component {
public:
    Ref<Object> doorV, doorH;
    bool playerInLocker = false;
    Ref<Object> doorButton;
    Ref<Object> nos;     // carries AIfollow
    Ref<Object> player;  // carries FPSControllerNEW
    AudioClipRef gardeDoorsClose;

    triggerCloseGarderobdoor() : reach_("triggerCloseGarderobdoor") {}
    void onTriggerEnter(Collider& other) override;

private:
    ByName reach_;
};

// Each wardrobe door watches for its own opening (by the second enemy) and
// opens the other with it.
class GarderobDoorWatch : public Component {
public:
    Ref<Object> doorButton, nos, doorV, doorH, player;
    bool doorsClosed = true;

    void update() override;

protected:
    GarderobDoorWatch(const char* owner) : reach_(owner) {}
    virtual const char* ownOpenClip() const = 0;
    virtual const char* otherOpenClip() const = 0;
    virtual Ref<Object>& otherDoor() = 0;
    virtual void openSound() {}

    ByName reach_;
};

class IfgarderobDoorOpens : public GarderobDoorWatch {
public:
    Ref<Object> gardeDoorH;
    AudioClipRef gardeDoorsOpen;
    IfgarderobDoorOpens() : GarderobDoorWatch("IfgarderobDoorOpens") {}

protected:
    const char* ownOpenClip() const override { return "VgarderobDoorOpen"; }
    const char* otherOpenClip() const override { return "HgarderobDoorOpen"; }
    Ref<Object>& otherDoor() override { return gardeDoorH; }
    void openSound() override;
};

class IfHgarderobDoorOpens : public GarderobDoorWatch {
public:
    Ref<Object> gardeDoorV;
    IfHgarderobDoorOpens() : GarderobDoorWatch("IfHgarderobDoorOpens") {}

protected:
    const char* ownOpenClip() const override { return "HgarderobDoorOpen"; }
    const char* otherOpenClip() const override { return "VgarderobDoorOpen"; }
    Ref<Object>& otherDoor() override { return gardeDoorV; }
};

// The button shown while the player stands shut in the wardrobe: a tap pushes
// the doors open from inside, so nobody stays shut in.
class garderobDoorButton : public Component {
public:
    Ref<Object> doorV;

    void update() override;
};

}  // namespace vt
