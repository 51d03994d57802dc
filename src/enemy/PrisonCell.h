#pragma once
// The cell in the cellar and the house camera that watches it: a player who
// walks into the camera's view is shut in, an alarm lamp blinks and beeps, and
// four noises one after the other call Vettra down to the cell.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class Collider;

// The camera's sight volume.
class cameraSeeTrigger : public Component {
public:
    Ref<Object> noiceObject1, noiceObject2, noiceObject3, noiceObject4;
    bool camSee = false;       // the trap has fired
    bool camActivated = false; // the lamp has been started
    bool doorClosed = false;   // the cell door has been slammed
    Ref<Object> Vettra;
    Ref<Object> player;        // carries pickUp
    Ref<Object> doorTrigger;
    Ref<Object> planka1, planka2, planka3;
    Ref<Object> cameraAlarm;   // carries camLampBlink
    Ref<Object> prisonDoor;
    Ref<Object> galler, gallerColliders;

    void onTriggerEnter(Collider& other) override;

private:
    void trapPlayer();
    Sequence callHer();
};

// The alarm lamp: blinks red and grey once a second with a beep on red until soundOff.
class camLampBlink : public Component {
public:
    bool startBlink = false;
    bool soundOff = false;
    Color red{0.85f, 0.05f, 0.03f, 1};
    Color grey{0.45f, 0.45f, 0.45f, 1};
    AudioClipRef pipljud;

    void update() override;

private:
    Sequence blink();
    void show(const Color& c, bool lit);
};

// The volume in front of the cell door: Vettra arriving at the shut cell.
class vettraClosePrisondoor : public Component {
public:
    Ref<Object> prisonDoor, vettra, vettraEyes, noiceObjects, planka1, planka2, planka3, camSound;
    bool doorClosed = false, firstTime = false, playerEscaped = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

}  // namespace vt
