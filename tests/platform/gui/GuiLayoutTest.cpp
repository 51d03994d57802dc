/*
 * Checks how GUI rectangles given in a 1280 by 720 reference frame, with y pointing up, land on
 * real screens. Layout is tested first as plain functions, including the way back from pixels.
 * Then GuiTexture components in a World show the same rules in hit tests, draw order and loading
 * from scene text.
 */
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"

namespace vt {
namespace {

void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// A 100×50 button in the reference frame's corners and middle, on a screen of the
// same shape (uniform ×1.5) and on a squarer one (×0.8, keeping its aspect).
TEST(guiLayout, AnchorsKeepElementsAtTheirEdgeOnAnyScreen) {
    struct Case {
        Anchor anchor;
        Rect inset;
        Screen screen;
        Rect want;
    };
    // The scale is the smaller of the two ratios. For hd both are 1.5; for square it is 1024 /
    // 1280 = 0.8, not 768 / 720, which leaves 768 - 576 = 192 pixels of spare height.
    const Screen hd{1920, 1080}, square{1024, 768};
    // The anchor decides where the spare height goes. On square, Center gets half of it, 335 * 0.8
    // + 96 = 364, and Top gets all of it, 620 * 0.8 + 192 = 688. Stretch scales each axis by its
    // own ratio and so has nothing to spare.
    const Case cases[] = {
        {Anchor::BottomLeft, {10, 20, 100, 50}, hd, {15, 30, 150, 75}},
        {Anchor::TopRight, {1170, 650, 100, 50}, hd, {1755, 975, 150, 75}},
        {Anchor::Center, {590, 335, 100, 50}, hd, {885, 502.5f, 150, 75}},
        {Anchor::BottomLeft, {10, 20, 100, 50}, square, {8, 16, 80, 40}},
        // 10 px in from the right edge and 20 from the top, scaled by 0.8.
        {Anchor::TopRight, {1170, 650, 100, 50}, square, {936, 712, 80, 40}},
        {Anchor::Center, {590, 335, 100, 50}, square, {472, 364, 80, 40}},
        {Anchor::Top, {590, 620, 100, 50}, square, {472, 688, 80, 40}},
        {Anchor::Stretch, {0, 0, 1280, 720}, square, {0, 0, 1024, 768}},
        {Anchor::Stretch, {640, 0, 640, 360}, hd, {960, 0, 960, 540}},
    };
    for (const Case& c : cases) expectRect(layoutRect(c.inset, c.anchor, c.screen), c.want, "layout");
}

TEST(guiLayout, ReferenceRectUndoesLayout) {
    const Screen screens[] = {{1280, 720}, {2400, 1080}, {800, 1280}};
    for (const Screen& s : screens)
        for (Anchor a : {Anchor::BottomLeft, Anchor::Center, Anchor::TopRight, Anchor::Stretch, Anchor::Left}) {
            const Rect inset{123, 45, 200, 80};
            expectRect(referenceRect(layoutRect(inset, a, s), a, s), inset, "round trip");
        }
    // Flips the y axis: 720 - 20 - 50 = 650 is the bottom edge of the rectangle.
    expectRect(fromTopLeft(10, 20, 100, 50, {1280, 720}), {10, 650, 100, 50}, "top-left y down");
}

TEST(guiLayout, HitTestFollowsTheScreenAndActivation) {
    World world;
    Object* o = world.create("Button");
    auto* t = o->add<GuiTexture>();
    t->anchor = Anchor::BottomRight;
    t->pixelInset = {1180, 0, 100, 100};  // the bottom-right corner
    world.frame(0);
    EXPECT_TRUE(t->hitTest({1279, 1}));
    EXPECT_FALSE(t->hitTest({1179, 1}));
    world.screen = {2560, 1440};  // twice the reference
    EXPECT_TRUE(t->hitTest({2559, 1}));
    // At scale 2 the square covers x from 2360 to 2560 and y from 0 to 200, so this point is just
    // inside and the next one just outside.
    EXPECT_TRUE(t->hitTest({2361, 199}));
    EXPECT_FALSE(t->hitTest({2359, 100}));
    expectRect(t->screenRect(), {2360, 0, 200, 200}, "scaled corner");
    // The new square holds the point (120, 120), so the misses below can come only from the
    // disabled component or the inactive object.
    t->setScreenRect({100, 100, 50, 50});
    expectRect(t->screenRect(), {100, 100, 50, 50}, "set in pixels");
    t->setEnabled(false);
    EXPECT_FALSE(t->hitTest({120, 120}));
    t->setEnabled(true);
    o->setActive(false);
    EXPECT_FALSE(t->hitTest({120, 120}));
}

TEST(guiLayout, GuiTextureDrawsTwiceItsStoredColour) {
    struct Case {
        float stored, drawn;
    };
    // The doubled value is capped at 1: 0.5 already draws at full strength, and 0.8 gives 1, not
    // 1.6. Alpha follows the same rule.
    for (const Case& c : {Case{0, 0}, Case{0.1f, 0.2f}, Case{0.25f, 0.5f}, Case{0.5f, 1}, Case{0.8f, 1}}) {
        GuiTexture t;
        t.color = {c.stored, c.stored, c.stored, c.stored};
        const Color d = t.drawnColor();
        EXPECT_FLOAT_EQ(d.a, c.drawn);
        EXPECT_FLOAT_EQ(d.r, c.drawn);
    }
}

TEST(guiLayout, DrawOrderFollowsOrderThenSceneOrder) {
    World world;
    auto add = [&](const char* name, int order) {
        auto* t = world.create(name)->add<GuiTexture>();
        // The name doubles as the texture so that an entry in the draw list can be traced back to
        // its object.
        t->texture = name;
        t->order = order;
        return t;
    };
    add("top", 5);
    add("first", 0);
    add("second", 0);
    // This one and "clear" have the highest order, so they would show up at the end of the list if
    // inactive or fully transparent textures were not left out.
    add("hidden", 9)->object().setActive(false);
    add("clear", 9)->color.a = 0;
    add("bottom", -1);
    world.frame(0);
    GuiDrawList list;
    collectGuiDraw(world, list);
    std::vector<std::string> names;
    for (auto& item : list.items()) names.push_back(item.texture);
    EXPECT_EQ(names, (std::vector<std::string>{"bottom", "first", "second", "top"}));
}

TEST(guiLayout, FieldsLoadFromSceneText) {
    World world;
    const char* text =
        "object Overlay\n"
        "  component GuiTexture\n"
        "    texture white\n"
        "    color 0 0 0 0.5\n"
        "    pixelInset 0 0 1280 720\n"
        "    anchor stretch\n"
        "    order 10\n";
    SceneFile scene;
    std::vector<LoadError> errors;
    parseSceneText(text, "test.scene", scene, errors);
    // The message is built only if the assertion fails, so front() is not called on an empty
    // vector.
    ASSERT_TRUE(errors.empty()) << errors.front().message;
    errors = buildScene(world, scene);
    ASSERT_TRUE(errors.empty()) << errors.front().message;
    auto* t = world.findComponent<GuiTexture>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->anchor, Anchor::Stretch);
    EXPECT_EQ(t->order, 10);
    // The text stores an alpha of 0.5, which doubles to fully opaque.
    EXPECT_FLOAT_EQ(t->drawnColor().a, 1);
    world.screen = {1024, 768};
    expectRect(t->screenRect(), {0, 0, 1024, 768}, "an overlay covers any screen");
}

}  // namespace
}  // namespace vt
