#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"

namespace vt::testing {

// A world with an offscreen window; skips the test when no GL context can be made at all.
class renderScene : public ::testing::Test {
protected:
    int width = 320, height = 180;

    void SetUp() override {
        world = std::make_unique<World>(std::string(VETTRA_SOURCE_DIR) + "/assets");
        std::string error;
        auto rs = RenderSystem::create(*world, {.offscreen = true, .width = width, .height = height}, error);
        if (!rs) GTEST_SKIP() << "no GL context: " << error;
        render = world->addSystem(std::move(rs));
    }
    void TearDown() override { world.reset(); }

    // One frame, then the drawn picture.
    void frame(float dt = 1.0f / 60) {
        world->frame(dt);
        world->draw();
        ASSERT_TRUE(render->readPixels(pixels, shotWidth, shotHeight));
    }
    // 0..1 colour at a pixel, bottom-left origin.
    Vec3 at(int x, int y) const {
        const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(shotWidth) + std::size_t(x)) * 4];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }
    Vec3 centre() const { return at(shotWidth / 2, shotHeight / 2); }

    std::unique_ptr<World> world;
    RenderSystem* render = nullptr;
    std::vector<std::uint8_t> pixels;
    int shotWidth = 0, shotHeight = 0;
};

}  // namespace vt::testing
