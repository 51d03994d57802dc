/*
 * Draws small scenes through the real renderer and compares the resulting pixels and draw counts
 * with what the scene should give. The helpers add a camera, a light or a shape to world and
 * return it, so that a test can change it later. frame() then draws and refreshes the pixels read
 * by centre() and at() as well as the numbers in stats(), so each change needs a new frame()
 * before its check. Many shapes have receiveLight turned off, which makes their expected colour
 * exact without a lamp. The last test draws the fixture room as a whole and judges its overall
 * brightness.
 */
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "FixtureRoom.h"
#include "RenderTestUtil.h"
#include "platform/gui/Gui.h"
#include "platform/gui/Image.h"

namespace vt {
namespace {

using testing::renderScene;

// The name carries the depth cut to a whole number, so depth 5 gives Camera5. The position is set
// before lookAt because the aim is taken from it.
Object* addCamera(World& w, Vec3 at, Vec3 lookAt, float depth = 0) {
    Object* o = w.create("Camera" + std::to_string(int(depth)));
    o->setPosition(at);
    o->lookAt(lookAt);
    o->add<Camera>()->depth = depth;
    return o;
}

Light* addLight(World& w, Vec3 at, float intensity = 3, float range = 20) {
    Object* o = w.create("Light");
    o->setPosition(at);
    auto* l = o->add<Light>();
    l->color = {1, 1, 1, 1};
    l->intensity = intensity;
    l->range = range;
    return l;
}

// The size is the full extent around the centre: the default box at z = 3 has its front face at
// 2.5.
MeshRenderer* addShape(World& w, Shape shape, Vec3 at, Color c, Vec3 size = {1, 1, 1}) {
    Object* o = w.create("Shape");
    o->setPosition(at);
    auto* m = o->add<MeshRenderer>();
    m->shape = shape;
    m->color = c;
    m->size = size;
    return m;
}

TEST_F(renderScene, RedBoxInFrontOfTheCameraIsRedAtTheCentre) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    // The light stands in front of the box and to one side, so the face seen by the camera is lit.
    addLight(*world, {1.5f, 1.5f, 0.5f});
    addShape(*world, Shape::Box, {0, 0, 3}, {1, 0, 0, 1});
    frame();
    const Vec3 c = centre();
    EXPECT_GT(c.r, 0.4f);
    // Lighting decides how bright the red is, so green and blue are measured against it rather
    // than against fixed values.
    EXPECT_LT(c.g, c.r * 0.2f);
    EXPECT_LT(c.b, c.r * 0.2f);
    EXPECT_EQ(render->stats().drawn, 1);
}

// Every shape seen from outside shows its front; from inside a box its faces are culled.
TEST_F(renderScene, ShapesFaceOutwards) {
    struct Case {
        Shape shape;
        Vec3 eye;
    };
    // Views from above and below are moved off the axis by 0.1, because a camera looking straight
    // along its up direction has no definite roll. The wedge is seen from several sides because
    // its faces differ.
    const Case cases[] = {
        {Shape::Box, {0, 0, -3}},     {Shape::Box, {3, 0.2f, 0}},  {Shape::Box, {0, 3, 0.1f}},
        {Shape::Box, {0, -3, 0.1f}},  {Shape::Sphere, {0, 0, -3}}, {Shape::Cylinder, {0, 0, -3}},
        {Shape::Cylinder, {0, 3, 0.1f}}, {Shape::Capsule, {0, 0, -3}}, {Shape::Wedge, {0, 1.5f, -3}},
        {Shape::Wedge, {3, -0.3f, 0}}, {Shape::Wedge, {-3, -0.3f, 0}},  {Shape::Wedge, {0, 0, 3}},
        {Shape::Stairs, {0, 1, -3}},  {Shape::Plane, {0, 3, 0.1f}}, {Shape::Quad, {0, 0, -3}},
    };
    addLight(*world, {0, 0, 0}, 0);  // no light: unlit shapes show their plain colour
    Object* cam = addCamera(*world, {0, 0, -3}, {0, 0, 0});
    for (const Case& k : cases) {
        MeshRenderer* m = addShape(*world, k.shape, {0, 0, 0}, {0, 1, 0, 1});
        m->receiveLight = false;
        cam->setPosition(k.eye);
        cam->lookAt({0, 0, 0});
        frame();
        EXPECT_GT(centre().g, 0.9f) << "shape " << int(k.shape) << " from " << k.eye.x << "," << k.eye.y << ","
                                    << k.eye.z;
        m->object().destroy();
        // destroy() takes effect at the end of a world frame. A frame of zero length completes it
        // without moving time on, so the next shape is drawn alone.
        world->frame(0);
    }
    MeshRenderer* box = addShape(*world, Shape::Box, {0, 0, 0}, {0, 1, 0, 1}, {4, 4, 4});
    box->receiveLight = false;
    // The camera keeps the direction of the last case, along +z, and now stands in the middle of a
    // box 4 wide, looking at the inner side of a face 2 away.
    cam->setPosition({0, 0, 0});
    frame();
    EXPECT_LT(centre().g, 0.1f) << "the inside of a box is not drawn";
    box->doubleSided = true;
    frame();
    EXPECT_GT(centre().g, 0.9f) << "unless it is double-sided";
}

TEST_F(renderScene, DenseBlackFogHidesFarBoxes) {
    addCamera(*world, {0, 1, 0}, {0, 1, 1});
    auto* settings = world->create("Settings")->add<RenderSettings>();
    // The box has to lie within the far plane, or the first check would fail for a reason other
    // than fog.
    auto* box = addShape(*world, Shape::Box, {0, 1, 30}, {1, 1, 1, 1}, {6, 6, 1});
    box->receiveLight = false;
    frame();
    EXPECT_GT(centre().r, 0.9f) << "without fog the far box is plainly visible";
    settings->fog = true;
    settings->fogColor = {0, 0, 0, 1};
    // With exponential fog the distance times the density decides. The far box starts at 29.5,
    // which gives 7.4 and leaves less than 0.001 of its white. The near box added later starts at
    // 1.25, which gives 0.31 and leaves more than 0.7.
    settings->fogDensity = 0.25f;
    frame();
    EXPECT_LT(glm::length(centre()), 0.02f);
    // A near box is still seen through the same fog.
    addShape(*world, Shape::Box, {0, 1, 1.5f}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f})->receiveLight = false;
    frame();
    EXPECT_GT(centre().r, 0.5f);
    // Fog changed at run time through the scene's settings.
    RenderSettings::current(*world).fogColor = {0, 0, 1, 1};
    box->object().setPosition({0, 1, 60});
    frame();
    // Read in a corner because the near box still covers the centre.
    EXPECT_GT(at(2, 2).b, 0.95f) << "the background takes the fog colour";
}

TEST_F(renderScene, LinearFogEndClosesTheViewIntoDarkness) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    auto* s = world->create("Settings")->add<RenderSettings>();
    s->fog = true;
    s->fogMode = FogMode::Linear;
    s->fogStart = 2;
    s->fogEnd = 10;
    auto* box = addShape(*world, Shape::Box, {0, 0, 6}, {1, 1, 1, 1}, {3, 3, 0.1f});
    box->receiveLight = false;
    frame();
    // Holds the drawn fog against the value fogAmount computes, so the two have to follow the same
    // formula. The front face is at 5.95, where linear fog from 2 to 10 has reached 3.95 / 8,
    // about 0.49, and about 0.51 of the white is left.
    EXPECT_NEAR(centre().r, 1 - s->fogAmount(6 - 0.05f), 0.05f);
    // Beyond the fog end at 10 nothing of the box may be left.
    box->object().setPosition({0, 0, 12});
    frame();
    EXPECT_LT(centre().r, 0.02f);
}

TEST_F(renderScene, TheActiveCameraIsTheDeepestEnabledOne) {
    addShape(*world, Shape::Box, {0, 0, 3}, {1, 0, 0, 1})->receiveLight = false;
    addShape(*world, Shape::Box, {0, 0, -3}, {0, 0, 1, 1})->receiveLight = false;
    addCamera(*world, {0, 0, 0}, {0, 0, 1}, 0);         // sees red
    // Both cameras share a place and look opposite ways, so the colour at the centre tells which
    // one was used. The higher depth wins.
    Object* back = addCamera(*world, {0, 0, 0}, {0, 0, -1}, 5);  // sees blue
    frame();
    EXPECT_GT(centre().b, 0.9f);
    // Switching the whole object off has to hand the view to the other camera. Further down the
    // object is active again and the component alone is disabled, which must have the same effect.
    back->setActive(false);
    frame();
    EXPECT_GT(centre().r, 0.9f);
    back->setActive(true);
    back->get<Camera>()->setEnabled(false);
    EXPECT_EQ(Camera::active(*world)->depth, 0);
}

TEST_F(renderScene, ObjectsOutsideTheViewAreCulled) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    addShape(*world, Shape::Box, {0, 0, 5}, {1, 1, 1, 1});
    addShape(*world, Shape::Box, {0, 0, -5}, {1, 1, 1, 1});      // behind
    addShape(*world, Shape::Box, {50, 0, 5}, {1, 1, 1, 1});      // far to the side
    addShape(*world, Shape::Box, {0, 0, 500}, {1, 1, 1, 1});     // past the far plane
    // It spans x from 2.5 to 5.5 and z from 0.5 to 3.5. Its centre is out of view, so a test of
    // the centre point alone would wrongly drop it.
    auto* big = addShape(*world, Shape::Box, {4, 0, 2}, {1, 1, 1, 1}, {3, 3, 3});  // its corner is in view
    frame();
    // The first number counts the boxes in the scene, the second those left after culling: the one
    // straight ahead and the big one.
    EXPECT_EQ(render->stats().objects, 5);
    EXPECT_EQ(render->stats().drawn, 2);
    big->setEnabled(false);
    frame();
    EXPECT_EQ(render->stats().drawn, 1);
}

TEST_F(renderScene, TransparentSurfacesBlendOverOpaqueOnes) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    // Adding the glass first makes the order matter: drawn in that order, it would blend with the
    // empty background instead of the red box. Drawn last, half its green mixes with half the red
    // behind it. Alpha is taken as it stands here, not doubled as for a GuiTexture.
    auto* glass = addShape(*world, Shape::Quad, {0, 0, 2}, {0, 1, 0, 0.5f}, {2, 2, 1});  // nearer, added first
    glass->receiveLight = false;
    addShape(*world, Shape::Box, {0, 0, 4}, {1, 0, 0, 1}, {3, 3, 0.2f})->receiveLight = false;
    frame();
    const Vec3 c = centre();
    EXPECT_NEAR(c.r, 0.5f, 0.06f);
    EXPECT_NEAR(c.g, 0.5f, 0.06f);
}

TEST_F(renderScene, PointLightLightsWhatIsNearAndNotWhatIsFar) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    auto* s = world->create("Settings")->add<RenderSettings>();
    // With no ambient light, what the wall shows comes from the lamp alone, so out of range must
    // mean black.
    s->ambient = {0, 0, 0, 1};
    Light* lamp = addLight(*world, {0, 0, 2}, 2, 4);
    auto* wall = addShape(*world, Shape::Quad, {0, 0, 3}, {1, 1, 1, 1}, {1, 1, 1});
    frame();
    EXPECT_GT(centre().r, 0.5f);
    // 23 from the wall, against a range of 4.
    lamp->object().setPosition({0, 0, -20});  // out of range
    frame();
    EXPECT_LT(centre().r, 0.02f);
    // The same light changes its type while the scene runs. Put back within range, it leaves the
    // wall dark or lights it by its direction alone.
    lamp->type = LightType::Spot;  // a spot pointing away lights nothing
    lamp->object().setPosition({0, 0, 2});
    lamp->object().lookAt({0, 0, -5});
    frame();
    EXPECT_LT(centre().r, 0.02f);
    lamp->object().lookAt({0, 0, 5});
    frame();
    EXPECT_GT(centre().r, 0.5f);
    // Emission is added whatever the light does, so blue rises close to full.
    wall->emission = {0, 0, 1, 1};
    frame();
    EXPECT_GT(centre().b, 0.9f);
}

TEST_F(renderScene, WorldScreenFollowsTheDrawableSize) {
    EXPECT_EQ(world->screen.width, width);
    EXPECT_EQ(world->screen.height, height);
    // The window is resized through SDL directly, so the renderer has to notice the new size by
    // itself. The checks come after a frame() that gives it the chance.
    SDL_SetWindowSize(static_cast<SDL_Window*>(render->nativeWindow()), 400, 300);
    frame();
    EXPECT_EQ(world->screen.width, 400);
    EXPECT_EQ(world->screen.height, 300);
    EXPECT_EQ(shotWidth, 400);
}

TEST_F(renderScene, ScreenshotWritesTheFrameAsPng) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    addShape(*world, Shape::Box, {0, 0, 3}, {1, 0, 0, 1})->receiveLight = false;
    frame();
    const auto file = std::filesystem::temp_directory_path() / "vettra-render-test" / "shot.png";
    // Clears away the result of an earlier run, so that the file read below must come from this
    // call. On a first run the folder does not exist either, and screenshot() has to make it.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(render->screenshot(file, error)) << error;
    GuiImage img;
    ASSERT_TRUE(loadImageFile(file, {}, img, error)) << error;
    EXPECT_EQ(img.width, width);
    EXPECT_EQ(img.height, height);
    // Four bytes per pixel, row by row. In a picture of 320 by 180 the middle pixel starts at (90
    // * 320 + 160) * 4 = 115840.
    const std::uint8_t* mid = &img.rgba[(std::size_t(height / 2) * width + width / 2) * 4];
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[1], 20);
    // A file where a folder should be.
    EXPECT_FALSE(render->screenshot(file / "inside-a-file.png", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(renderScene, MissingTextureDrawsPlainAndUnknownNamesLoadOnce) {
    addCamera(*world, {0, 0, 0}, {0, 0, 1});
    auto* m = addShape(*world, Shape::Box, {0, 0, 3}, {1, 1, 1, 1});
    m->receiveLight = false;
    m->texture = "no-such-texture";
    frame();
    // The texture multiplies the colour, so white that stays white means that no texture darkened
    // it.
    EXPECT_GT(centre().r, 0.95f);
    m->texture = "brick";
    frame();
    EXPECT_LT(centre().r, 0.9f) << "a procedural texture darkens the plain white";

    // A black picture outside the textures folder is not read, by any spelling.
    const auto black = std::filesystem::temp_directory_path() / "vettra-render-black.png";
    const std::vector<std::uint8_t> px(4 * 4 * 4, 0);
    std::string error;
    ASSERT_TRUE(writePngBottomUp(black, 4, 4, px, error)) << error;
    // One name is the absolute path, the other climbs up with nine steps first. Steps above the
    // root stay at the root, so the climb need not match the depth of the folder. Had either been
    // read, the box would lose its white.
    for (const std::string& name : {black.string(), std::string("../../../../../../../../..") + black.string()}) {
        m->texture = name;
        frame();
        EXPECT_GT(centre().r, 0.95f) << name;
    }
}

// Static objects are baked into shared batches; changes to them still show.
TEST_F(renderScene, StaticObjectsDrawInBatchesAndFollowChanges) {
    // The camera faces x = 3, where wall[2] stands, so the centre pixel follows that one box
    // through all the changes below.
    addCamera(*world, {3, 0, 0}, {3, 0, 1});
    std::vector<MeshRenderer*> wall;  // all in one batching area
    for (int i = 0; i < 5; ++i) {
        // The boxes are 1 wide and 1 apart, so they form an unbroken wall from x = 0.5 to 5.5.
        MeshRenderer* m = addShape(*world, Shape::Box, {float(i) + 1, 0, 4}, {1, 0, 0, 1}, {1, 3, 0.2f});
        m->receiveLight = false;
        m->object().setStatic(true);
        wall.push_back(m);
    }
    frame();
    EXPECT_GT(centre().r, 0.9f);
    EXPECT_EQ(render->stats().drawn, 5);
    // The statistics count objects and draw calls apart: five boxes with one texture go out in a
    // single call.
    EXPECT_EQ(render->stats().drawCalls, 1);
    wall[2]->color = {0, 1, 0, 1};
    frame();
    EXPECT_GT(centre().g, 0.9f);
    EXPECT_LT(centre().r, 0.1f);
    wall[2]->object().setActive(false);
    frame();
    EXPECT_LT(glm::length(centre()), 0.05f) << "switched off, it leaves the batch";
    wall[2]->object().setActive(true);
    // At y = 10 the box is above the view. Its old place must be empty, with no baked copy left
    // behind.
    wall[2]->object().setPosition({3, 10, 4});  // moved at run time though static
    frame();
    EXPECT_LT(glm::length(centre()), 0.05f);
    wall[2]->object().setPosition({3, 0, 4});
    wall[2]->texture = "brick";  // another texture: another batch
    frame();
    // One batch for the four plain boxes and one for the brick box.
    EXPECT_EQ(render->stats().drawCalls, 2);
    // The count stays at two: the opaque batch of four and the see-through box by itself.
    wall[2]->color.a = 0.5f;  // transparent: drawn on its own, after the opaque ones
    frame();
    EXPECT_EQ(render->stats().drawCalls, 2);
    EXPECT_EQ(render->stats().drawn, 5);
    // Destroying all of them must empty the batches too, not just the list of objects.
    for (auto* m : wall) m->object().destroy();
    frame();
    EXPECT_EQ(render->stats().drawn, 0);
}

// Needs no fixture, because it makes its own World and expects the first create() to fail. It is
// skipped where a window can open, since there is then no error to look at.
TEST(renderWindow, WithoutADisplayCreateSaysWhatToDo) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available here";
    World world;
    std::string error;
    auto rs = RenderSystem::create(world, {.offscreen = false}, error);
    if (rs) GTEST_SKIP() << "a window opened without a display (a console driver)";
    // The message has to name both options that work without a display.
    EXPECT_NE(error.find("--offscreen"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    // And an offscreen one still works afterwards.
    EXPECT_TRUE(RenderSystem::create(world, {.offscreen = true}, error)) << error;
}

class renderFixtureRoom : public renderScene {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so that set-up already finds the
    // larger size.
    renderFixtureRoom() {
        width = 1280;
        height = 720;
    }
};

// The fixture room: dark corners, a warm pool of lamp light. Written out for a look.
TEST_F(renderFixtureRoom, IsDarkWithWarmLampLight) {
    fixture::Room room = fixture::buildRoom(*world);
    // One second of world time, so the dust has started when the picture is taken.
    for (int i = 0; i < 30; ++i) world->frame(1.0f / 30);
    frame();
    // The table top under the lamp.
    auto* cam = room.camera->get<Camera>();
    // The offset moves the point from the lamp's foot, whose radius is 0.08, out onto the cloth
    // beside it. The result is in pixels of the shot, ready for at().
    const Vec3 lit = cam->worldToScreenPoint(room.lamp->position() + Vec3(0.25f, 0, -0.15f), shotWidth, shotHeight);
    const Vec3 tableTop = at(int(lit.x), int(lit.y));
    // The light's own colour has red at 1 and blue at 0.42, so the margin of 1.3 leaves room for
    // ambient light and fog.
    EXPECT_GT(tableTop.r, tableTop.b * 1.3f) << "lamp light is warm";
    float sum = 0;
    // Three channels of up to 255 add up to 765 at most, so a pixel counts from 0 to 1. Alpha is
    // left out.
    for (std::size_t i = 0; i < pixels.size(); i += 4) sum += float(pixels[i] + pixels[i + 1] + pixels[i + 2]) / 765.0f;
    const float mean = sum / float(pixels.size() / 4);
    // The two limits leave a wide band, so small changes to the room pass while a black or evenly
    // lit picture does not.
    EXPECT_LT(mean, 0.3f) << "the room is dark on the whole";
    EXPECT_GT(mean, 0.03f) << "but not black";
    if (const char* dir = std::getenv("VETTRA_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(render->screenshot(std::filesystem::path(dir) / "render-fixture.png", error)) << error;
    }
}

}  // namespace
}  // namespace vt
