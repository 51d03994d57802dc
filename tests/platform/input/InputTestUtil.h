#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace vt::test {

constexpr float kFrame = 1.0f / 60.0f;

// A headless world at 1280×720 with the virtual input source.
struct InputWorld {
    World world;
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);

    void frame(float dt = kFrame) { world.frame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    const Touch* find(int finger) const {
        for (const Touch& t : input->touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }
    // The phase of a finger in each of the next n frames; -1 when absent.
    std::vector<int> phasesOver(int finger, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frame();
            const Touch* t = find(finger);
            out.push_back(t ? int(t->phase) : -1);
        }
        return out;
    }
};

constexpr int kBegan = int(TouchPhase::Began), kMoved = int(TouchPhase::Moved),
              kStationary = int(TouchPhase::Stationary), kEnded = int(TouchPhase::Ended),
              kCanceled = int(TouchPhase::Canceled), kGone = -1;

}  // namespace vt::test
