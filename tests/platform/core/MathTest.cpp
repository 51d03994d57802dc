/*
 * Checks rotation helpers by the direction or angle they produce, and the seeded random generator
 * by running two equal seeds side by side.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

using namespace vt;

TEST(Math, EulerRoundTrips) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 190, 0}};
    for (const Vec3& e : cases) {
        const Quat q = eulerDegrees(e);
        // The two quaternions are compared, not the angles, because one rotation can have several
        // Euler triples.
        const Quat back = eulerDegrees(toEulerDegrees(q));
        EXPECT_LT(angleDegrees(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR((eulerDegrees(0, 90, 0) * kForward).x, 1, 1e-5);
}

TEST(Math, LookRotationFacesTheDirection) {
    const Vec3 dir = glm::normalize(Vec3(1, 0.5f, -2));
    const Vec3 f = lookRotation(dir) * kForward;
    EXPECT_NEAR(glm::dot(f, dir), 1, 1e-5);
}

TEST(Random, InclusiveRangesAreRepeatable) {
    Random a(42), b(42);
    // Indexed by the value itself, so slot 0 stays unused for the range 1 to 5.
    bool seen[6] = {};
    for (int i = 0; i < 500; ++i) {
        const int v = a.range(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen[v] = true;
        EXPECT_EQ(v, b.range(1, 5));
    }
    for (int v = 1; v <= 5; ++v) EXPECT_TRUE(seen[v]) << v;
}
