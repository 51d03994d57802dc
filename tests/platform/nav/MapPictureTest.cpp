// The top-down map picture of a small scene.
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

#include "platform/core/World.h"
#include "platform/nav/MapPicture.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"

using namespace vt;

namespace {

// Turns two corners into the centre and full size the collider wants. The floor from (0, -0.2, 0)
// to (10, 0, 6) becomes position (5, -0.1, 3) and size (10, 0.2, 6).
void box(World& world, const char* name, Vec3 min, Vec3 max, bool isStatic = true, bool trigger = false) {
    Object* o = world.create(name);
    o->setStatic(isStatic);
    o->setPosition((min + max) * 0.5f);
    auto* c = o->add<BoxCollider>();
    c->size = max - min;
    c->isTrigger = trigger;
}

// A room with a wall, a patrol point, a trigger and a door obstacle.
void smallScene(World& world) {
    box(world, "Floor", {0, -0.2f, 0}, {10, 0, 6});
    // Ends at z = 4 while the floor runs on to z = 6, which leaves the opening where the door
    // obstacle stands.
    box(world, "Wall", {4.9f, 0, 0}, {5.1f, 2.5f, 4});
    box(world, "Hearing", {7, 0, 4}, {9, 2, 5.5f}, false, true);
    world.create("Nav1")->setPosition({2, 0, 1.5f});
    // Has no place mark in the expected picture, unlike Nav1; it is there to show that not every
    // object gets one.
    world.create("Unlabelled")->setPosition({8, 0, 1.5f});
    Object* door = world.create("Door");
    door->setPosition({5, 1, 5});
    door->add<NavMeshObstacle>()->size = {0.1f, 2, 1};
}

// Compares the three colour channels and ignores alpha. The default tolerance of 2 absorbs
// rounding in blended colours; opaque ones are checked with 0.
bool near(const std::uint8_t* px, const std::uint8_t expected[3], int tolerance = 2) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(int(px[k]) - int(expected[k])) > tolerance) return false;
    return true;
}

// Truncates to the pixel that holds the point. There is no bounds check here, so callers pass
// points that lie inside the picture.
const std::uint8_t* at(const MapImage& img, Vec3 world) {
    const Vec2 p = img.toPixel(world);
    return img.pixel(int(p.x), int(p.y));
}

// The navmesh tint laid over the floor colour.
void navOverFloor(std::uint8_t out[3]) {
    // Ordinary alpha blending: each channel is floor * (1 - a) + navmesh * a, with a scaled from
    // 0..255 to 0..1.
    const float a = float(mapcolours::navmesh[3]) / 255.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = std::uint8_t(std::lround(float(mapcolours::floor[k]) * (1 - a) + float(mapcolours::navmesh[k]) * a));
}

}  // namespace

TEST(MapPicture, DrawsWallsNavmeshAndLabelledPlacesWithOrWithoutTheSystem) {
    // Every check in the body has to hold both ways, so the picture must not depend on a
    // navigation system being installed.
    for (bool withSystem : {true, false}) {
        SCOPED_TRACE(withSystem ? "with the navigation system" : "without it");
        World world;
        smallScene(world);
        if (withSystem) {
            ASSERT_TRUE(world.addSystem<NavigationSystem>(world)->rebuild());
        }
        MapImage img;
        std::string error;
        MapOptions options;
        ASSERT_TRUE(drawMap(world, options, img, error)) << error;
        // The 10 x 6 m floor gets a margin of 1 m on each side: 10 + 2 = 12 across and 6 + 2 = 8
        // down.
        EXPECT_EQ(img.width, int(std::ceil(12 * options.pixelsPerMetre)));
        EXPECT_EQ(img.mapHeight, int(std::ceil(8 * options.pixelsPerMetre)));
        EXPECT_GT(img.height, img.mapHeight);  // the legend

        std::uint8_t tinted[3];
        navOverFloor(tinted);
        EXPECT_TRUE(near(at(img, {2.5f, 0, 3}), tinted));
        EXPECT_TRUE(near(at(img, {5, 0, 2}), mapcolours::wall, 0));
        EXPECT_TRUE(near(at(img, {2, 0, 1.5f}), mapcolours::place, 0));
        // For a check that must not match, the wide tolerance makes the test stricter: even a
        // colour close to the place mark fails.
        EXPECT_FALSE(near(at(img, {8, 0, 1.5f}), mapcolours::place, 20));
        // Half a metre outside the floor, so within the margin.
        EXPECT_TRUE(near(at(img, {-0.5f, 0, 3}), mapcolours::background, 0));
        // The door carves: its own box is drawn in the obstacle colour.
        const std::uint8_t* door = at(img, {5, 0, 5.2f});
        EXPECT_GT(door[0], door[2] + 60);

        // The label's text sits to the right of the dot.
        const Vec2 dot = img.toPixel({2, 0, 1.5f});
        int ink = 0;
        // Searches 20 rows around the dot and 33 columns starting 7 pixels to its right. Dark
        // pixels are counted instead of comparing letter shapes, so a change of font need not
        // break the test.
        for (int y = int(dot.y) - 10; y < int(dot.y) + 10; ++y)
            for (int x = int(dot.x) + 7; x < int(dot.x) + 40; ++x)
                if (img.pixel(x, y)[0] < 90) ++ink;
        EXPECT_GT(ink, 10);
    }
}

TEST(MapPicture, WritesAPngOfTheDrawnSize) {
    World world;
    smallScene(world);
    const auto png = std::filesystem::temp_directory_path() / "vettra_nav_map_test.png";
    std::string error;
    ASSERT_TRUE(renderMapPicture(world, png, error)) << error;
    int w = 0, h = 0, n = 0;
    // Asks for 4 channels whatever the file holds, which is why the offset below can multiply by
    // 4.
    stbi_uc* data = stbi_load(png.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    MapImage img;
    // Drawn again with default options, because renderMapPicture() was given none; size and pixel
    // position can then be compared with the file.
    ASSERT_TRUE(drawMap(world, {}, img, error));
    EXPECT_EQ(w, img.width);
    EXPECT_EQ(h, img.height);
    std::uint8_t tinted[3];
    navOverFloor(tinted);
    const Vec2 p = img.toPixel({2.5f, 0, 3});
    // Both coordinates are cut to whole pixels before the multiplication. A fractional row times
    // the width would shift the column as well.
    EXPECT_TRUE(near(data + (std::size_t(p.y) * std::size_t(w) + std::size_t(p.x)) * 4, tinted));
    stbi_image_free(data);
    std::filesystem::remove(png);
}

TEST(MapPicture, ReportsWhatItCannotDo) {
    World empty;
    std::string error;
    // The target directory is a usable one, so the refusal comes from the empty world and not from
    // the file.
    EXPECT_FALSE(renderMapPicture(empty, std::filesystem::temp_directory_path() / "vettra_empty.png", error));
    EXPECT_NE(error.find("nothing to draw"), std::string::npos);

    World world;
    smallScene(world);
    error.clear();
    EXPECT_FALSE(renderMapPicture(world, "/nonexistent-dir/map.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(MapPicture, HeightRangePicksOneStorey) {
    World world;
    box(world, "Ground", {0, -0.2f, 0}, {10, 0, 6});
    box(world, "Loft", {0, 2.8f, 0}, {4, 3, 6});
    box(world, "LoftWall", {2, 3, 0}, {2.2f, 5.5f, 6});
    MapOptions ground;
    // Lies between the ground floor's top at 0 and the loft slab's underside at 2.8, so the slab
    // and the wall standing on it are both left out.
    ground.maxY = 2.5f;
    MapImage img;
    std::string error;
    ASSERT_TRUE(drawMap(world, ground, img, error)) << error;
    std::uint8_t tinted[3];
    navOverFloor(tinted);
    EXPECT_TRUE(near(at(img, {2.1f, 0, 3}), tinted));  // under the loft wall
}
