// Touch phases, positions and tap counts as game code sees them.
#include <gmock/gmock.h>

#include "InputTestUtil.h"
#include "platform/input/Input.h"

namespace vt::test {
namespace {

using ::testing::ElementsAre;

TEST(inputTouch, PhasesRunBeganMovedStationaryEndedOnceEach) {
    InputWorld w;
    // Injected touches wait for the next frame, so nothing is readable until frame() has run.
    const int f = w.input->beginTouch({100, 100});
    w.frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, Vec2(100, 100));
    // The first frame has no earlier position to compare with, so the movement is zero.
    EXPECT_EQ(Input::touch(0).deltaPosition, Vec2(0, 0));

    w.input->moveTouch(f, {110, 95});
    w.frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    // The step since the last frame: 110 - 100 and 95 - 100.
    EXPECT_EQ(Input::touch(0).deltaPosition, Vec2(10, -5));
    EXPECT_FLOAT_EQ(Input::touch(0).deltaTime, kFrame);

    // No event came in for the finger, so it must be reported as resting with zero movement, not
    // keep its last step.
    w.frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(0).deltaPosition, Vec2(0, 0));

    // Lifted without a position. Ended shows for exactly one frame and then the finger is gone, so
    // code that acts on Ended acts once.
    w.input->endTouch(f);
    EXPECT_THAT(w.phasesOver(f, 3), ElementsAre(kEnded, kGone, kGone));
    EXPECT_EQ(Input::touchCount(), 0);
}

// A quick tap falls between two frames: it must still show as began, then ended.
TEST(inputTouch, DownAndUpBetweenFramesShowInTwoFrames) {
    InputWorld w;
    const int f = w.input->beginTouch({50, 50});
    w.input->moveTouch(f, {60, 50});
    w.input->endTouch(f, {70, 50});
    // Only the landing is played in this frame; the move and the lift wait. If they were folded
    // in, the touch would begin at (70, 50) and a button under (50, 50) would miss it.
    w.frame();
    ASSERT_NE(w.find(f), nullptr);
    EXPECT_EQ(w.find(f)->phase, TouchPhase::Began);
    EXPECT_EQ(w.find(f)->position, Vec2(50, 50)) << "a touch begins where the finger came down";
    w.frame();
    ASSERT_NE(w.find(f), nullptr);
    EXPECT_EQ(w.find(f)->phase, TouchPhase::Ended);
    EXPECT_EQ(w.find(f)->position, Vec2(70, 50)) << "and ends where it was lifted";
    // Measured from where the last frame showed the finger: 70 - 50 = 20. The stop at 60 was never
    // shown by itself.
    EXPECT_EQ(w.find(f)->deltaPosition, Vec2(20, 0));
}

TEST(inputTouch, SameFingerDownUpDownTakesThreeFrames) {
    InputWorld w;
    const FingerEvent events[] = {
        {FingerEvent::Down, 3, {10, 10}}, {FingerEvent::Up, 3, {10, 10}}, {FingerEvent::Down, 3, {20, 20}}};
    // Sent as raw events because the id must stay 3 throughout; beginTouch chooses its own.
    for (auto& e : events) w.input->pushFingerEvent(e);
    // A frame takes at most one landing or lift of a finger, so three events need three frames and
    // the fourth finds the finger resting. None of the events is dropped or merged.
    EXPECT_THAT(w.phasesOver(3, 4), ElementsAre(kBegan, kEnded, kBegan, kStationary));
    EXPECT_EQ(w.find(3)->position, Vec2(20, 20));
}

// The two kinds of touch buttons: a tap acts on a touch that ends inside, a
// touch-down on one that begins inside. A finger that slides off is not a tap.
TEST(inputTouch, BeganAndEndedPositionsDecideTapAndTouchDown) {
    struct Box {
        Vec2 lo, hi;
        // The low edges belong to the box and the high ones do not, so two boxes side by side
        // never both claim a point.
        bool contains(Vec2 p) const { return p.x >= lo.x && p.y >= lo.y && p.x < hi.x && p.y < hi.y; }
    } button{{0, 0}, {100, 100}};
    InputWorld w;
    int began = 0, ended = 0;
    // Must run after every frame: Began and Ended are each visible for one frame only, and a
    // skipped frame would lose a tap.
    auto count = [&] {
        for (const Touch& t : Input::touches()) {
            if (t.phase == TouchPhase::Began && button.contains(t.position)) ++began;
            if (t.phase == TouchPhase::Ended && button.contains(t.position)) ++ended;
        }
    };
    // Lands inside at (50, 50) and is lifted outside at (300, 50), so it is a touch-down and no
    // tap.
    const int slideOff = w.input->beginTouch({50, 50});
    w.input->moveTouch(slideOff, {300, 50});
    w.input->endTouch(slideOff);
    // The opposite case: it lands outside and is lifted at (20, 20), so it counts as a tap only.
    const int slideOn = w.input->beginTouch({300, 300});
    w.input->endTouch(slideOn, {20, 20});
    for (int i = 0; i < 3; ++i) {
        w.frame();
        count();
    }
    EXPECT_EQ(began, 1);  // the finger that came down on the button
    EXPECT_EQ(ended, 1);  // the finger that was lifted on it
}

TEST(inputTouch, TapCountsUpForQuickTapsOnTheSameSpot) {
    struct Case {
        const char* name;
        float gap;     // seconds between lifting and the next touch
        Vec2 second;   // where the second touch comes down (the first is at 200, 200)
        int expected;  // the second touch's tap count
    };
    // The second case lies about 27 pixels away and still counts as the same spot, while 200
    // pixels does not. A gap of 0.1 seconds is quick enough and 0.5 is not.
    const Case cases[] = {
        {"quick, same spot", 0.1f, {200, 200}, 2},
        {"quick, a finger's width off", 0.1f, {225, 210}, 2},
        {"too late", 0.5f, {200, 200}, 1},
        {"elsewhere", 0.1f, {400, 200}, 1},
    };
    for (const Case& c : cases) {
        InputWorld w;
        const int first = w.input->beginTouch({200, 200});
        w.input->endTouch(first);
        // One frame shows the first touch as Began and the next as Ended, so the gap below starts
        // after the lift.
        w.frames(2);
        // The pause is played as one long frame, so the test does not really wait.
        w.frame(c.gap);
        const int second = w.input->beginTouch(c.second);
        w.frame();
        // Asserted because the next line reads through the pointer.
        ASSERT_NE(w.find(second), nullptr) << c.name;
        EXPECT_EQ(w.find(second)->tapCount, c.expected) << c.name;
    }
}

TEST(inputTouch, ThirdQuickTapCountsThree) {
    InputWorld w;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int f = w.input->beginTouch({640, 360});
        w.frame();
        // Read in the frame in which the finger lands, so the count has to be ready at Began. It
        // climbs 1, 2, 3, as only a frame or so passes between the taps.
        count = w.find(f)->tapCount;
        w.input->endTouch(f);
        w.frame();
    }
    EXPECT_EQ(count, 3);
}

TEST(inputTouch, CancelEndsEveryTouchAsCanceled) {
    InputWorld w;
    const int a = w.input->beginTouch({10, 10});
    // The touch is shown as Began first, so the cancel reaches a finger that game code already
    // knows.
    w.frame();
    w.input->cancelTouch(a);
    // Canceled replaces Ended and also lasts one frame. Code that looks for Ended therefore sees
    // no tap.
    EXPECT_THAT(w.phasesOver(a, 2), ElementsAre(kCanceled, kGone));
}

TEST(inputTouch, TouchIndexOutOfRangeIsEmpty) {
    InputWorld w;
    w.frame();
    // With no touches, index 0 is already out of range. The result is an empty touch with finger
    // id -1, so a careless index reads as no finger; a negative index gives the same.
    EXPECT_EQ(Input::touch(0).fingerId, -1);
    EXPECT_EQ(Input::touch(-1).fingerId, -1);
}

TEST(inputTouch, NoInputSystemReadsAsNothing) {
    // A bare world without an InputSystem. The static Input calls must fall back to neutral values
    // here, so that game code can run without input.
    World world;
    world.frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0);
    EXPECT_FALSE(Input::getButton("use"));
    EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 0));
    Input::setMouseCaptured(true);  // harmless
    // The request to capture is dropped and not remembered.
    EXPECT_FALSE(Input::mouseCaptured());
}

// --- the mouse as a finger on desktop

TEST(inputMouse, LeftButtonIsFingerZeroWhileNotCaptured) {
    InputWorld w;
    w.input->injectMouseButton(MouseButton::Left, true, {30, 40});
    // Sent before any frame has run: the first frame shows only the landing at (30, 40), and the
    // motion follows in the second.
    w.input->injectMouseMotion({35, 40}, {5, 0});
    w.frame();
    ASSERT_NE(w.find(0), nullptr);
    EXPECT_EQ(w.find(0)->phase, TouchPhase::Began);
    w.frame();
    EXPECT_EQ(w.find(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(w.find(0)->position, Vec2(35, 40));
    w.input->injectMouseButton(MouseButton::Left, false, {35, 40});
    EXPECT_THAT(w.phasesOver(0, 2), ElementsAre(kEnded, kGone));
    EXPECT_FALSE(Input::getButton("fire"));
}

TEST(inputMouse, CapturedMouseFiresAndLooksInsteadOfTouching) {
    InputWorld w;
    // Capture changes what the same button and motion mean, so it is set before they are injected.
    Input::setMouseCaptured(true);
    w.input->injectMouseButton(MouseButton::Left, true, {30, 40});
    w.input->injectMouseMotion({40, 35}, {10, -5});
    w.frame();
    // The press goes to the fire action alone; a touch as well would press whatever lies under the
    // pointer.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getButtonDown("fire"));
    // The axis is pixels × mouseLook / frame time, so 10 pixels in a 1/60 second frame give 600 ×
    // mouseLook.
    const float perPixel = w.input->settings.mouseLook / kFrame;
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 10 * perPixel);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -5 * perPixel);
    w.frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0) << "no motion, no look";
}

// The look turns by frame time × axis, so the same mouse travel must turn the
// same angle at any frame rate.
TEST(inputMouse, LookTravelDoesNotDependOnFrameRate) {
    for (float dt : {1.0f / 30, 1.0f / 144}) {
        InputWorld w;
        Input::setMouseCaptured(true);
        w.input->injectMouseMotion({0, 0}, {12, 0});
        w.frame(dt);
        // The axis holds 12 × mouseLook / dt, and multiplying by dt leaves 12 × mouseLook for both
        // frame times.
        EXPECT_FLOAT_EQ(Input::getAxis("Mouse X") * dt, 12 * w.input->settings.mouseLook) << dt;
    }
}

TEST(inputMouse, CapturingCancelsTheMouseFingerAndEscapeReleases) {
    InputWorld w;
    w.input->injectMouseButton(MouseButton::Left, true, {30, 40});
    w.frame();
    // The button is still down at this point. Its finger must end as Canceled, or taking the mouse
    // would count as a tap.
    Input::setMouseCaptured(true);
    EXPECT_THAT(w.phasesOver(0, 2), ElementsAre(kCanceled, kGone));

    // One key press does two things in the same frame: it frees the mouse and still reaches the
    // game as the pause action.
    w.input->injectKey(Key::Escape, true);
    w.frame();
    EXPECT_FALSE(Input::mouseCaptured());
    EXPECT_TRUE(Input::getButtonDown("pause"));
}

TEST(inputMouse, InjectedFingersNeverTakeTheMouseFinger) {
    InputWorld w;
    // Injected before the mouse button, so it would get finger 0 if numbers were simply handed out
    // in order. Injected ids start at kInjectedFingerBase, which keeps 0 free for the mouse.
    const int injected = w.input->beginTouch({5, 5});
    w.input->injectMouseButton(MouseButton::Left, true, {30, 40});
    w.frame();
    EXPECT_GE(injected, InputSystem::kInjectedFingerBase);
    ASSERT_NE(w.find(0), nullptr);
    EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
}  // namespace vt::test
