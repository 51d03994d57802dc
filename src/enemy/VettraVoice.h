#pragma once
// Vettra's voice and her footsteps.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vt {

// On her sound holder, with an audio source: a line at the end of each search,
// a laugh when the player is shut in the cell.
class VettraSounds : public Component {
public:
    std::vector<AudioClipRef> Vlaugh, VlaughAR, VlaughFR, VlaughESP, VlaughRU;
    AudioClipRef skratt;

    // A line in the player's language; nothing before a language has been chosen.
    void startVettraSound();
    // The laugh, where she stands.
    void vettraSkrattar();

private:
    const std::vector<AudioClipRef>& linesFor(const std::string& language) const;
};

// On her animation holder, with an audio source; her walk clip calls step() at each footfall.
class VettraFootstep : public Component {
public:
    std::vector<AudioClipRef> footstepVettra, footstepGrusVettra;
    bool walkGrus = false;  // set by her ground ray

    void step();
};

}  // namespace vt
