/*
 * Draws uniform numbers from the generator, accepting bounds in either order.
 */
#include "platform/core/Random.h"

#include <utility>

namespace vt {

int Random::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float Random::rangef(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    // Equal bounds use up no draw, so the generator's sequence doesn't advance.
    if (hi == lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

}  // namespace vt
