#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Animation;
class AudioSource;
class Object;

// The head bob and the footstep sounds. Sits on "Main Camera" with its own
// audio source; the head-bob clips call step() at each footfall.
class Footsteps : public Component {
public:
    std::vector<AudioClipRef> footstepConcrete;  // indoor floors ("golv")
    std::vector<AudioClipRef> footstepGrus;      // gravel ("grus")
    bool isWalking = true;
    bool walkGrus = false;
    Ref<Object> headBob;  // carries the head-bob animation
    bool day2 = false, day3 = false;

    // Starts or stops the head bob to match isWalking.
    void walk();
    // Silences the steps and stops the head bob.
    void stopwalk();
    // One footstep, if walking.
    void step();

    // The head-bob clip for the day.
    static const char* headBobClip(bool day2, bool day3);

private:
    Animation* animation() const;
};

// Starts the head bob while the stick or the keys push, stops it otherwise.
class InputController : public Component {
public:
    Ref<Object> footstepScriptHolder;  // carries Footsteps

    void update() override;
};

}  // namespace vt
