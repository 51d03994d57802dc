#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vt {

// The sound under each day title.
class SoundEffectsPlayerInBed : public Component {
public:
    AudioClipRef startText;

    void startTextSound();
};

}  // namespace vt
