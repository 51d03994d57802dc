#pragma once
// Loudness of a clip as a listener hears it: K-weighted, gated integrated
// loudness in LUFS (ITU-R BS.1770: 400 ms blocks every 100 ms, an absolute gate
// at -70 LUFS and a relative gate 10 LU under the mean). A clip shorter than one
// block is measured as one block. The sound tools level every clip by it and
// the tests check the levels with the same code.
#include "platform/audio/AudioClip.h"

namespace vt {

struct ClipLevels {
    double loudness = -70;  // LUFS; -70 for silence
    double peak = 0;        // highest sample, 0..1 of full scale
};

ClipLevels measureLevels(const AudioClip& clip);

}  // namespace vt
