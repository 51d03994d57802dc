#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/render/ProceduralTextures.h"
#include "platform/render/Shapes.h"

namespace vt {
namespace {

float channelDiff(const GuiImage& img, int x0, int y0, int x1, int y1) {
    const std::uint8_t* a = &img.rgba[(std::size_t(y0) * img.width + x0) * 4];
    const std::uint8_t* b = &img.rgba[(std::size_t(y1) * img.width + x1) * 4];
    return float(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]));
}

// Across the wrap, neighbouring texels differ no more than neighbours inside
// do, or than those across the middle line (where patterns repeat too: a
// mortar joint at the edge is a joint in the middle as well).
float seamRatio(const GuiImage& img, bool acrossX) {
    const int n = img.width;
    float seam = 0, inside = 0, middle = 0;
    for (int i = 0; i < n; ++i) {
        auto diff = [&](int a, int b) { return acrossX ? channelDiff(img, a, i, b, i) : channelDiff(img, i, a, i, b); };
        seam += diff(n - 1, 0);
        middle += diff(n / 2 - 1, n / 2);
        for (int k = 1; k < n; k += 16) inside += diff(k - 1, k) / float(n / 16);
    }
    return seam / std::max({inside, middle, 1.0f});
}

TEST(renderTextures, AreStableDistinctAndSeamless) {
    std::set<std::vector<std::uint8_t>> seen;
    for (std::string_view name : proceduralTextureNames()) {
        GuiImage a, b;
        ASSERT_TRUE(makeProceduralTexture(name, a)) << name;
        ASSERT_TRUE(makeProceduralTexture(name, b));
        EXPECT_EQ(a.rgba, b.rgba) << name << " is the same every time";
        EXPECT_TRUE(seen.insert(a.rgba).second) << name << " looks like another texture";
        EXPECT_LT(seamRatio(a, true), 2.5f) << name << " has a seam left to right";
        EXPECT_LT(seamRatio(a, false), 2.5f) << name << " has a seam bottom to top";
    }
    EXPECT_EQ(proceduralTextureNames().size(), 12u);
    GuiImage none;
    EXPECT_FALSE(makeProceduralTexture("velvet", none));
}

TEST(renderShapes, TilingCoordinatesAreInMetres) {
    // A 6 m wall: its front face spans 6 metres of texture, not one.
    const MeshData wall = buildShape(Shape::Box, {6, 3, 0.2f}, 0);
    float lo = 1e9f, hi = -1e9f;
    for (const Vertex& v : wall.vertices)
        if (v.normal.z < -0.9f) {
            lo = std::min(lo, v.uvMetres.x);
            hi = std::max(hi, v.uvMetres.x);
        }
    EXPECT_NEAR(hi - lo, 6, 1e-4f);
    // Every shape's points lie inside its bounds.
    for (Shape s : {Shape::Box, Shape::Plane, Shape::Cylinder, Shape::Sphere, Shape::Capsule, Shape::Wedge,
                    Shape::Stairs, Shape::Quad}) {
        const MeshData m = buildShape(s, {1, 2, 3}, 5);
        ASSERT_FALSE(m.indices.empty());
        for (const Vertex& v : m.vertices)
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(v.position[k], m.bounds.min[k] - 1e-4f) << int(s);
                EXPECT_LE(v.position[k], m.bounds.max[k] + 1e-4f) << int(s);
            }
    }
}

}  // namespace
}  // namespace vt
