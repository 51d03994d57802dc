#pragma once
// The volumes around the hiding places, and the view from under a bed.
//
//   bedTrigger    beside a hiding place: the player standing there sees its button
//   hideTrigger   a low spot (behind the boiler...): she can neither see nor catch him
//   gardeTrigger  inside a wardrobe: she sees him only from closer by
//   bedEyes       the under-bed view (bedEyes2, bedEyes3 for beds 2 and 3): when she
//                 looks under the bed it turns to her and the player can no longer look away
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Collider;
class CameraFollowExample;

class bedTrigger : public Component {
public:
    Ref<Object> button;  // the hide button of this place

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

class hideTrigger : public Component {
public:
    Ref<Object> vettra;     // carries EnemyAIVettra
    Ref<Object> vettraEye;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

class gardeTrigger : public Component {
public:
    Ref<Object> vettra;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

class BedEyes : public Component {
public:
    bool lookAtVettra = false;
    Ref<Object> vettra;            // the point to turn to
    float speed = 2;               // radians per second
    Ref<Object> playerStop;        // the camera found by name
    Ref<CameraFollowExample> playerStopscript;

    void start() override;
    void update() override;
    void faceVettraBed();

protected:
    explicit BedEyes(const char* camName) : camName_(camName) {}

private:
    const char* camName_;
};

class bedEyes : public BedEyes {
public:
    bedEyes() : BedEyes("BedCam1") {}
};
class bedEyes2 : public BedEyes {
public:
    bedEyes2() : BedEyes("BedCam2") {}
};
class bedEyes3 : public BedEyes {
public:
    bedEyes3() : BedEyes("BedCam3") {}
};

}  // namespace vt
