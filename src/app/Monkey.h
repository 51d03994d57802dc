#pragma once
#include <cstdint>

namespace vt {

class World;

// The monkey soak: `frames` frames of random touches, sticks, axes, keys and
// button presses through the input layer, from `seed`. After every frame the
// player's and Vettra's positions must be finite and inside the world.
// Returns the exit status: 0 when they were, 1 at the first frame they were not.
int runMonkey(World& world, long frames, float dt, std::uint64_t seed);

}  // namespace vt
