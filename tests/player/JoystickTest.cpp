// The game's on-screen pads: tap counting, the visible stick's image and the
// invisible look pad's drag.
#include "PlayerFixture.h"

namespace vt::test {
namespace {

// Drives the visible stick and the invisible look pad with simulated touches and checks tap
// counts, finger ownership, images and output. Touches are changed between calls to world.frame,
// since the pads react to them when a frame runs. Both pads are the same Joystick type: the
// stick's image follows the finger from its resting rect, while the pad measures the drag from the
// point of first contact. A lastFingerId of -1 means that a pad holds no finger.
class Pads : public PlayerTest {
protected:
    Joystick* stick = nullptr;
    Joystick* pad = nullptr;
    GuiTexture* knob = nullptr;
    GuiTexture* padImage = nullptr;

    void beforeRig() override { floorAt(0); }
    void SetUp() override {
        PlayerTest::SetUp();
        stick = world.find("JoystickParent/Joystick")->get<Joystick>();
        pad = world.find("swipe")->get<Joystick>();
        run(1);
        knob = stick->gui.get();
        padImage = pad->gui.get();
    }
    // Frames are a fixed 1/60 second, which makes the tap window predictable: 20 of them are about
    // 0.33 seconds, just over the 0.3 the count lasts.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60);
    }
    // Down and up fall in separate frames, so a tap takes two frames and three taps in a row take
    // 0.1 seconds, well inside the window.
    void tapAt(Vec2 p) {
        const int f = input->beginTouch(p);
        frames(1);
        input->endTouch(f, p);
        frames(1);
    }
};

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

TEST_F(Pads, BothKindsSitWhereTheScreenSizeSays) {
    const Rect rest = Joystick::restingRect(world.screen);
    // Width and height both come from the screen's width, which keeps the stick square: 0.13 *
    // 1280 = 166.4 each way, with its corner at (115.2, 93.6).
    EXPECT_EQ(rest, (Rect{0.09f * 1280, 0.13f * 720, 0.13f * 1280, 0.13f * 1280}));
    expectRect(knob->screenRect(), rest);
    expectRect(world.find("JoystickParent/JoystickRing")->get<GuiElement>()->screenRect(), rest);
    expectRect(padImage->screenRect(), Rect{640, 0, 640, 720});  // no faint second stick over the stick
    EXPECT_EQ(pad->touchZone, (Rect{640, 0, 640, 720})) << "the pad keeps the area its image had";
    EXPECT_EQ(stick->guiCenter, rest.center());
}

TEST_F(Pads, QuickTapsCountUpAndTheWindowForgetsThem) {
    const Vec2 at = knob->screenRect().center();
    tapAt(at);
    EXPECT_EQ(stick->tapCount, 1);
    tapAt(at);
    EXPECT_EQ(stick->tapCount, 2);
    tapAt(at);
    EXPECT_EQ(stick->tapCount, 3) << "the window is not renewed by later taps, but they count inside it";
    frames(20);
    EXPECT_EQ(stick->tapCount, 0) << "0.3 s after the first tap the count is gone";
    tapAt(at);
    EXPECT_EQ(stick->tapCount, 1);
    EXPECT_EQ(pad->tapCount, 0) << "taps on the stick are not the pad's";
}

TEST_F(Pads, TheStickImageFollowsTheFingerWithinItsBounds) {
    const Rect rest = knob->screenRect();
    const int f = input->beginTouch(rest.center());
    frames(1);
    EXPECT_TRUE(stick->IsFingerDown());
    input->moveTouch(f, rest.center() + Vec2(20, -30));
    frames(1);
    EXPECT_NEAR(knob->screenRect().x, rest.x + 20, 0.01f);
    EXPECT_NEAR(knob->screenRect().y, rest.y - 30, 0.01f);
    // Output is the offset over half the resting width: 20 / 83.2, about 0.24.
    EXPECT_NEAR(stick->position.x, 20 / (rest.w / 2), 1e-4f);

    input->moveTouch(f, {2000, -500});  // far off to the lower right
    frames(1);
    // The bounds are not treated alike: the right limit is stretched by 1.09, while the lower one
    // is used as it is.
    EXPECT_NEAR(knob->screenRect().x, stick->guiBoundary.max.x * 1.09f, 0.01f);
    EXPECT_NEAR(knob->screenRect().y, stick->guiBoundary.min.y, 0.01f);
    EXPECT_NEAR(stick->position.y, -1, 1e-4f) << "the centre reaches the rim below";

    input->endTouch(f);
    frames(1);
    EXPECT_FALSE(stick->IsFingerDown());
    expectRect(knob->screenRect(), rest);
    EXPECT_EQ(stick->position, Vec2(0, 0));
}

TEST_F(Pads, ThePadReportsTheDragFromWhereTheFingerCameDown) {
    const Vec2 down{900, 300};
    const int f = input->beginTouch(down);
    frames(1);
    EXPECT_EQ(pad->lastFingerId, f);
    EXPECT_EQ(pad->fingerDownPos, down);
    EXPECT_FLOAT_EQ(padImage->color.a, Joystick::kPadAlphaDown);
    input->moveTouch(f, down + Vec2(160, -90));  // a quarter of the zone each way
    frames(1);
    // Full output is half the zone, 320 by 360 pixels, so 160 / 320 = 0.5 and -90 / 360 = -0.25.
    EXPECT_NEAR(pad->position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(pad->position.y, -0.25f, 1e-4f);
    // A drag far past the zone is clamped on each axis separately, giving a corner value and not a
    // unit-length direction.
    input->moveTouch(f, down + Vec2(-2000, 2000));
    frames(1);
    EXPECT_EQ(pad->position, Vec2(-1, 1));
    input->endTouch(f);
    frames(1);
    EXPECT_EQ(pad->position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(padImage->color.a, Joystick::kPadAlphaUp);
}

TEST_F(Pads, DeadZoneAndNormalizeShapeThePadsOutput) {
    pad->deadZone = {0.2f, 0.2f};
    const Vec2 down{900, 300};
    const int f = input->beginTouch(down);
    frames(1);
    struct Case {
        Vec2 drag;  // fractions of the half zone
        bool normalize;
        Vec2 expected;
    };
    // The dead zone works per axis: 0.1 and 0.15 are below 0.2 and become 0. Without normalize,
    // larger values pass unchanged. With it, the rest is stretched to start from 0: (0.5 - 0.2) /
    // 0.8 = 0.375 and (0.6 - 0.2) / 0.8 = 0.5, so full deflection still gives 1.
    const Case cases[] = {
        {{0.1f, -0.15f}, false, {0, 0}},
        {{0.5f, -0.6f}, false, {0.5f, -0.6f}},
        {{0.5f, -0.6f}, true, {0.375f, -0.5f}},
        {{1, 0.1f}, true, {1, 0}},
    };
    for (const Case& c : cases) {
        pad->normalize = c.normalize;
        // The drag is always taken from the first contact point, so one finger serves every case
        // and nothing adds up between them.
        input->moveTouch(f, down + c.drag * Vec2(320, 360));
        frames(1);
        EXPECT_NEAR(pad->position.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(pad->position.y, c.expected.y, 1e-4f);
    }
}

TEST_F(Pads, AFingerTakenByOnePadIsLetGoByTheOther) {
    // This point lies in the pad's right half of the screen, away from the stick, so the pad takes
    // the finger first.
    const int f = input->beginTouch({700, 200});
    frames(1);
    EXPECT_EQ(pad->lastFingerId, f);
    input->moveTouch(f, knob->screenRect().center());  // slides onto the stick
    frames(1);
    EXPECT_EQ(stick->lastFingerId, f);
    EXPECT_EQ(pad->lastFingerId, -1);
}

TEST_F(Pads, EndingTheGameHidesThePadsAndStopsTheController) {
    fps->OnEndGame();
    // The stick is hidden by now, so it is fetched with findAny.
    EXPECT_FALSE(world.findAny("JoystickParent/Joystick")->activeSelf());
    EXPECT_FALSE(Joystick::enumeratedJoysticks);
    EXPECT_FALSE(fps->enabled());
}

}  // namespace
}  // namespace vt::test
