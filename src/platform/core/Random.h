#pragma once
#include <cstdint>
#include <random>

namespace vt {

// The engine's one random generator, seeded by --seed for repeatable runs.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform integer in [lo, hi], both ends included ("uniform 1..5").
    int range(int lo, int hi);
    // Uniform float in [lo, hi].
    float rangef(float lo, float hi);
    float value() { return rangef(0, 1); }

private:
    std::mt19937_64 gen_;
};

}  // namespace vt
