/*
 * Gives the audio tests their asset and data folders, a generated sine clip and a way to advance a
 * World by whole frames. Both folders start from the source directory macro, so the working
 * directory does not matter.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

namespace vt::test {

inline std::filesystem::path assetsDir() { return std::filesystem::path(VETTRA_SOURCE_DIR) / "assets"; }
inline std::filesystem::path dataDir() {
    return std::filesystem::path(VETTRA_SOURCE_DIR) / "tests" / "platform" / "audio" / "data";
}

// A steady mono tone of exactly `seconds` at 22050 Hz.
inline AudioClipRef tone(float seconds, float freq = 440, float amplitude = 0.5f) {
    const int rate = 22050;
    std::vector<std::int16_t> pcm(std::size_t(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = std::int16_t(amplitude * 32767 * std::sin(2 * 3.14159265 * freq * double(i) / rate));
    return AudioClip::fromSamples(std::move(pcm), 1, rate, "tone");
}

// Runs frames of dt (unscaled) for about `seconds`.
inline void run(World& world, float seconds, float dt = 1.0f / 60) {
    // Rounding keeps float error from losing a frame: 0.5 s at 1/60 runs 30 frames.
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) world.frame(dt);
}

}  // namespace vt::test
