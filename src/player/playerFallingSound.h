#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Object;

// The wind of a long fall, faded in while falling and out after landing.
class playerFallingSound : public Component {
public:
    AudioClipRef fallWindSound;
    bool soundPlaying = false;
    bool fadingSound = false;

    void playerFalling();
    void playerFallingNot();
    void update() override;
};

// A fall-start volume: from here on airborne time counts towards a deadly fall.
class stratFallTimer : public Component {
public:
    Ref<Object> player;  // carries FPSControllerNEW
    Ref<Object> Sound1;  // its backgroundSound fades down
    Ref<Object> Sound2;  // its backgroundSound fades up

    void onTriggerEnter(Collider& other) override;
};

}  // namespace vt
