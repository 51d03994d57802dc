// The movement stick and the look pad turning fingers into axes.
#include "InputTestUtil.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace vt::test {
namespace {

// A 200×200 stick base at (100, 100) on the 1280×720 screen, and the look pad.
struct ControlsWorld : InputWorld {
    // The members are initialised in this order: the object must exist before base is added to it,
    // and the world in InputWorld is built before both.
    Object* stickObject = world.create("Stick");
    GuiTexture* base = stickObject->add<GuiTexture>();
    TouchStick* stick = nullptr;
    TouchLookPad* pad = nullptr;

    ControlsWorld() {
        base->anchor = Anchor::BottomLeft;
        base->pixelInset = {100, 100, 200, 200};
        stick = stickObject->add<TouchStick>();
        // Fixed here because the expected values below are worked out with 0.1.
        stick->deadZone = 0.1f;
        pad = world.create("LookPad")->add<TouchLookPad>();
    }
    // (200, 200) with the base above: 100 plus half of 200 on both axes.
    Vec2 centre() const { return base->screenRect().center(); }
    Vec2 axes() const { return {Input::getAxis("Horizontal"), Input::getAxis("Vertical")}; }
    Vec2 look() const { return {Input::getAxis("Mouse X"), Input::getAxis("Mouse Y")}; }
};

TEST(inputTouchStick, DeflectionFollowsTheFingerFromTheCentre) {
    struct Case {
        const char* name;
        // Half the base is 100 pixels, so an offset of 100 means full deflection on that axis.
        Vec2 offset;  // from the base's centre, pixels (the base is 200×200)
        Vec2 expected;
    };
    // The dead zone works per axis: (8, -9) is (0.08, -0.09) of full travel, each part under 0.1,
    // though its length is about 0.12. Half way gives (0.5 - 0.1) / 0.9, about 0.44. The far
    // corner, (4, -3) before clamping, is cut to (1, -1) one axis at a time.
    const Case cases[] = {
        {"centre", {0, 0}, {0, 0}},
        {"right edge", {100, 0}, {1, 0}},
        {"top edge", {0, 100}, {0, 1}},
        {"beyond the corner clamps", {400, -300}, {1, -1}},
        {"inside the dead zone", {8, -9}, {0, 0}},
        {"half way, past the dead zone", {50, 0}, {(0.5f - 0.1f) / 0.9f, 0}},
    };
    for (const Case& c : cases) {
        ControlsWorld w;
        const int f = w.input->beginTouch(w.centre());
        w.frame();
        // The finger needs a second frame before it pushes, which is why the move is sent only
        // after this one.
        EXPECT_EQ(w.axes(), Vec2(0, 0)) << c.name << ": no push on the frame the finger lands";
        w.input->moveTouch(f, w.centre() + c.offset);
        w.frame();
        EXPECT_NEAR(w.axes().x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(w.axes().y, c.expected.y, 1e-5f) << c.name;
        // With no keys held, the stick is the only source and its own position must equal the
        // axes.
        EXPECT_EQ(w.stick->position, w.axes()) << c.name;
    }
}

TEST(inputTouchStick, FingerHoldsTheStickOffTheBaseUntilLifted) {
    ControlsWorld w;
    const int f = w.input->beginTouch(w.centre());
    w.frame();
    // 700 pixels to the right of the centre and level with it, so x is clamped to 1.
    w.input->moveTouch(f, {900, 200});  // far off the base, over the look pad
    w.frame();
    EXPECT_EQ(w.axes().x, 1);
    EXPECT_EQ(w.look(), Vec2(0, 0)) << "the stick's finger is not a look finger";

    w.input->endTouch(f);
    w.frame();
    EXPECT_EQ(w.axes(), Vec2(0, 0)) << "a lifted finger stops the player at once";
    // -1 means that no finger is held, which frees the stick for the next one.
    EXPECT_EQ(w.stick->ownedFinger(), -1);
}

TEST(inputTouchStick, AFingerThatLandsElsewhereDoesNotTakeTheStick) {
    ControlsWorld w;
    // Outside the base, which spans 100 to 300. Sliding onto it later must not help: ownership is
    // settled where the finger lands.
    const int f = w.input->beginTouch({600, 100});
    w.frame();
    w.input->moveTouch(f, w.centre() + Vec2(90, 0));
    w.frame();
    EXPECT_EQ(w.axes(), Vec2(0, 0));
    EXPECT_EQ(w.stick->ownedFinger(), -1);
}

TEST(inputTouchStick, KeysAndStickAddUpAndClamp) {
    ControlsWorld w;
    const int f = w.input->beginTouch(w.centre());
    w.input->moveTouch(f, w.centre() + Vec2(-100, 100));
    w.input->injectKey(Key::A, true);
    w.input->injectKey(Key::S, true);
    // Two frames, because the first only shows the landing and the move follows in the second. The
    // sum (-2, 0) is then clamped to (-1, 0).
    w.frames(2);
    EXPECT_EQ(w.axes(), Vec2(-1, 0)) << "stick (-1, 1) plus keys (-1, -1)";
}

TEST(inputTouchStick, DisablingTheStickLetsGoOfItsFinger) {
    ControlsWorld w;
    const int f = w.input->beginTouch(w.centre());
    w.input->moveTouch(f, w.centre() + Vec2(100, 0));
    w.frames(2);
    ASSERT_EQ(w.axes().x, 1);
    w.stickObject->setActive(false);  // the pause menu hides the controls
    w.frame();
    EXPECT_EQ(w.axes(), Vec2(0, 0));
    // The finger has been down all along. The stick forgot it when it was switched off and now
    // waits for a new landing, so the player does not start walking when the controls return.
    w.stickObject->setActive(true);
    w.input->moveTouch(f, w.centre() + Vec2(90, 0));
    w.frame();
    EXPECT_EQ(w.axes(), Vec2(0, 0)) << "an old finger does not take the stick back";
}

TEST(inputTouchStick, KnobFollowsTheFingerWithinTheBaseAndComesBack) {
    ControlsWorld w;
    auto* knob = w.world.create("Knob")->add<GuiTexture>();
    knob->anchor = Anchor::BottomLeft;
    knob->pixelInset = {170, 170, 60, 60};  // centred on the base
    w.stick->knob = knob;

    const int f = w.input->beginTouch(w.centre());
    // The knob may go 100 pixels from the centre on an axis, so 500 up becomes 100 while 50 to the
    // right is kept.
    w.input->moveTouch(f, w.centre() + Vec2(50, 500));
    w.frames(2);
    EXPECT_EQ(knob->screenRect().center(), w.centre() + Vec2(50, 100));
    w.input->endTouch(f);
    w.frame();
    // The knob returns to the rectangle it had before the drag.
    EXPECT_EQ(knob->screenRect(), (Rect{170, 170, 60, 60}));
}

TEST(inputTouchLookPad, DragTurnsTheLookByPixelsPerSecond) {
    ControlsWorld w;
    const int f = w.input->beginTouch({900, 300});
    w.frame();
    EXPECT_EQ(w.look(), Vec2(0, 0)) << "landing is not a drag";
    w.input->moveTouch(f, {930, 290});
    w.frame();
    // The axis is pixels × sensitivity / frame time. Code that multiplies the axis by the frame
    // time gets the same turn at any frame rate.
    const float k = w.pad->sensitivity / kFrame;
    EXPECT_FLOAT_EQ(w.look().x, 30 * k);
    EXPECT_FLOAT_EQ(w.look().y, -10 * k);
    w.frame();
    EXPECT_EQ(w.look(), Vec2(0, 0)) << "a finger held still stops the turn";
    // The look finger must not leak into the movement axes.
    EXPECT_EQ(w.axes(), Vec2(0, 0));
}

// The same swipe on a bigger screen turns the same angle.
TEST(inputTouchLookPad, DragIsMeasuredInReferencePixels) {
    ControlsWorld w;
    // Twice the reference size of 1280×720, so the 60 pixels dragged below count as 30.
    w.world.screen = {2560, 1440};
    const int f = w.input->beginTouch({1800, 600});
    w.frame();
    w.input->moveTouch(f, {1860, 600});
    w.frame();
    EXPECT_FLOAT_EQ(w.look().x, 30 * w.pad->sensitivity / kFrame);
}

TEST(inputTouchLookPad, OnlyFingersThatLandOnThePadLook) {
    ControlsWorld w;
    // The pad checks where a finger lands, so dragging this one across to x = 900 still gives no
    // look.
    const int left = w.input->beginTouch({500, 600});  // left half, not on the stick
    w.frame();
    w.input->moveTouch(left, {900, 600});
    w.frame();
    EXPECT_EQ(w.look(), Vec2(0, 0));
}

TEST(inputTouchControls, StickAndLookFingersWorkTogether) {
    ControlsWorld w;
    // The area is given in fractions of the screen. Now the first finger lands on both controls,
    // and the stick must win it.
    w.pad->area = {0, 0, 1, 1};  // a pad over the whole screen, under the stick
    const int move = w.input->beginTouch(w.centre());
    const int turn = w.input->beginTouch({900, 300});
    w.frame();
    w.input->moveTouch(move, w.centre() + Vec2(0, 100));
    w.input->moveTouch(turn, {920, 300});
    w.frame();
    EXPECT_EQ(w.axes(), Vec2(0, 1));
    // The turning finger moved 20 pixels across. The other finger's 100 pixels upwards must not be
    // added to the look.
    EXPECT_FLOAT_EQ(w.look().x, 20 * w.pad->sensitivity / kFrame) << "only the look finger turns";
    EXPECT_EQ(w.input->ownerOf(move), w.stick);
    EXPECT_EQ(w.input->ownerOf(turn), w.pad);
}

}  // namespace
}  // namespace vt::test
