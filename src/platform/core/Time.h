#pragma once
#include <cstdint>

namespace vt {

// Frame clock. During fixed steps, delta() reads as the fixed step length.
struct Time {
    static constexpr float kFixedStep = 0.02f;

    float time = 0;           // scaled seconds since start
    float unscaledTime = 0;
    float deltaTime = 0;      // scaled length of this frame
    float unscaledDeltaTime = 0;
    float fixedTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    bool audioPaused = false;  // the audio layer pauses every source while set

    float delta() const { return inFixedStep ? kFixedStep : deltaTime; }
};

}  // namespace vt
