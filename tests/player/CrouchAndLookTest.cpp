// Crouching with the button, the look and its stored sensitivity.
#include <cmath>

#include "PlayerFixture.h"
#include "platform/input/Input.h"
#include "player/SensitivitySlider.h"
#include "player/saveSensitivityData.h"

namespace vt::test {
namespace {

// Checks crouching by button, turning and pitching by the look axes, and the path of the
// sensitivity from the slider through the stored prefs to the look. The crouch tests tap the
// button's screen position and compare capsule height, speeds, head position, texture and recorded
// sounds. The sensitivity lives in two places, the integer "slideData" in the prefs and the static
// sliderValue, and the tests check both because they can differ. Objects are looked up only after
// PlayerTest::SetUp has run.
class Crouching : public PlayerTest {
protected:
    playerCrawl* crawl = nullptr;
    GuiTexture* button = nullptr;
    Object* head = nullptr;
    soundEffects* sounds = nullptr;

    void beforeRig() override { floorAt(0); }
    void SetUp() override {
        PlayerTest::SetUp();
        Object* b = world.find("CrouchButtonParent/PlayerHukarSigButton");
        crawl = b->get<playerCrawl>();
        button = b->get<GuiTexture>();
        head = world.find("Player/CameraShakeAnim");
        Object* holder = world.create("SoundHolder");
        sounds = holder->add<soundEffects>();
        crawl->soundHolder = holder;
        run(10);
    }
    // Compares the whole standing posture at once, so a toggle that restores only part of it, such
    // as the height without the speeds, is caught.
    void expectStanding() {
        EXPECT_FALSE(crawl->PlayerHukarSig);
        EXPECT_FALSE(fps->playerCrouch);
        EXPECT_FLOAT_EQ(cc->height, 2.76f);
        EXPECT_EQ(Vec3(fps->forwardSpeed, fps->backwardSpeed, fps->sidestepSpeed), Vec3(5, 4, 5));
        EXPECT_EQ(head->localPosition(), Vec3(0, 0.786f, 0));
        EXPECT_EQ(button->texture, "crouch_stand");
    }
};

TEST_F(Crouching, TapsOnTheButtonCrouchAndStandUp) {
    const Vec2 at = button->screenRect().center();
    tap(at);
    EXPECT_TRUE(crawl->PlayerHukarSig);
    EXPECT_TRUE(fps->playerCrouch);
    EXPECT_FLOAT_EQ(cc->height, 1.8f);
    EXPECT_EQ(Vec3(fps->forwardSpeed, fps->backwardSpeed, fps->sidestepSpeed), Vec3(1, 1, 1));
    EXPECT_EQ(head->localPosition(), Vec3(0, 0.016f, 0));
    EXPECT_EQ(button->texture, "crouch_down");
    EXPECT_EQ(sounds->calls, std::vector<std::string>{"hukarSig"});

    // The height drops by 2.76 - 1.8 = 0.96, so a capsule resized about its centre has its feet
    // 0.48 above the floor until it falls.
    run(20);
    EXPECT_NEAR(feet(), cc->skinWidth, 0.03f) << "the shorter capsule settles onto the floor";
    hold("Vertical", 1);
    run(5);
    EXPECT_NEAR(flatVelocity().z, 1, 0.01f);
    releaseAxes();

    tap(at);
    expectStanding();
    EXPECT_EQ(sounds->calls.back(), "standUp");
    run(10);
    EXPECT_NEAR(feet(), cc->skinWidth, 0.05f) << "standing up pushes out of the floor";
}

TEST_F(Crouching, TwoTapsEndingInOneFrameLeaveThePostureAlone) {
    const Vec2 at = button->screenRect().center();
    const int a = input->beginTouch(at), b = input->beginTouch(at + Vec2(10, 10));
    // The step between begin and end lets both touches be seen as down before they are released
    // together.
    run(1);
    input->endTouch(a);
    input->endTouch(b);
    run(1);
    expectStanding();
    // Both sounds in order prove that the two taps were handled one after the other and cancelled
    // out, not ignored.
    EXPECT_EQ(sounds->calls, (std::vector<std::string>{"hukarSig", "standUp"}));
}

TEST_F(Crouching, ATouchEndingBesideTheButtonOrOnAHiddenButtonDoesNothing) {
    // One full button width left of the centre is half a width outside the left edge.
    tap(button->screenRect().center() - Vec2(button->screenRect().w, 0));
    world.find("CrouchButtonParent")->setActive(false);
    tap(button->screenRect().center());
    // The parent is inactive here, hence findAny where the active parent was fetched with find.
    world.findAny("CrouchButtonParent")->setActive(true);
    run(1);
    expectStanding();
    EXPECT_TRUE(sounds->calls.empty());
}

TEST_F(Crouching, StandUpForcesStanding) {
    crawl->crouch();
    // No step runs between the two calls, so standUp has to undo a crouch made in the same frame.
    crawl->standUp();
    run(1);
    expectStanding();
    crawl->standUp();  // already standing: the same again
    run(1);
    expectStanding();
}

class Looking : public PlayerTest {
protected:
    void beforeRig() override { floorAt(0); }
    void SetUp() override {
        PlayerTest::SetUp();
        run(2);
    }
    float yaw() const { return player->eulerAngles().y; }
};

TEST_F(Looking, SensitivityDefaultsTo150WithoutStoringIt) {
    EXPECT_FLOAT_EQ(look->YawSpeed, 150);
    // Pitch runs at half the yaw speed, 150 / 2 = 75.
    EXPECT_FLOAT_EQ(look->PitchSpeed, 75);
    // Zero is what a key that was never written reads as, so using the default has not stored it.
    EXPECT_EQ(prefs().getInt("slideData"), 0);
}

TEST_F(Looking, TheLookAxesTurnTheBodyAndPitchTheHead) {
    hold("Mouse X", 0.5f);
    run(10);
    // Half deflection turns at 0.5 * 150 * 1.2 = 90 degrees per second, summed over ten fixed
    // steps.
    EXPECT_NEAR(yaw(), 10 * Time::kFixedStep * 0.5f * 150 * 1.2f, 0.01f);
    releaseAxes();

    hold("Mouse Y", 1);
    run(5);
    EXPECT_NEAR(look->rotationx, 5 * Time::kFixedStep * 75 * 1.2f, 0.01f);
    EXPECT_GT(camera->forward().y, 0) << "Mouse Y up looks up";
    run(200);
    EXPECT_FLOAT_EQ(look->rotationx, 80);
    hold("Mouse Y", -1);
    // From one stop to the other is 160 degrees at 75 * 1.2 = 90 per second, about 1.8 seconds, so
    // this needs more steps than the way up.
    run(400);
    EXPECT_FLOAT_EQ(look->rotationx, -80);
}

TEST_F(Looking, WithThePlayerControlsHiddenTheViewTurnsButDoesNotPitch) {
    world.find("JoystickParent")->setActive(false);
    hold("Mouse X", 1);
    hold("Mouse Y", 1);
    run(10);
    EXPECT_FLOAT_EQ(look->PitchSpeed, 0);
    EXPECT_FLOAT_EQ(look->rotationx, 0);
    EXPECT_GT(yaw(), 1);
}

// The prefs and the static sliderValue outlive a single test, so both are reset at the start and
// again at the end to keep values from leaking into other tests.
TEST(Sensitivity, ReadingAndWritingFollowTheStoredValue) {
    setPrefs(nullptr);
    saveSensitivityData::sliderValue = 0;
    prefs().setInt("slideData", 320);
    EXPECT_FLOAT_EQ(saveSensitivityData::get(), 320);

    struct Write {
        float value;
        int stored;
        float kept;
    };
    // The rows run in order and build on each other. Values of 10 or less change nothing, so the
    // first two rows still show 320. Above that the store takes the truncated integer while the
    // static keeps the fraction: 212.7 is stored as 212 and read back as 212.7.
    const Write writes[] = {{10, 320, 320}, {-5, 320, 320}, {10.5f, 10, 10.5f}, {600, 600, 600}, {212.7f, 212, 212.7f}};
    for (const Write& w : writes) {
        saveSensitivityData::set(w.value);
        EXPECT_EQ(prefs().getInt("slideData"), w.stored) << w.value;
        EXPECT_FLOAT_EQ(saveSensitivityData::get(), w.kept) << w.value;
    }
    setPrefs(nullptr);
    saveSensitivityData::sliderValue = 0;
}

class Slider : public PlayerTest {
protected:
    SensitivitySlider* slider = nullptr;
    Rect track;
    void SetUp() override {
        PlayerTest::SetUp();
        Object* o = world.findAny("SensitivitySlider");
        slider = o->get<SensitivitySlider>();
        track = SensitivitySlider::trackRect(world.screen);
    }
    void open() {
        world.findAny("SensitivitySlider")->setActive(true);
        run(1);
    }
    // From the thumb, where it stands, to toX.
    void drag(float toX) {
        // The thumb is 0.06 * 640 = 38.4 wide and its centre travels the track's width less one
        // thumb. k is the value's share of the range 10 to 600, so 200 gives 190 / 590, about
        // 0.32. Pressing anywhere else would miss the thumb's present place.
        const float thumb = 0.06f * 640, k = (slider->hSliderValue - 10) / 590;
        const int f = input->beginTouch({track.x + thumb / 2 + k * (track.w - thumb), track.center().y});
        run(1);
        input->moveTouch(f, {toX, track.center().y});
        run(1);
        input->endTouch(f);
        run(2);
    }
};

TEST_F(Slider, StartsFromTheStoredValueOrStores150) {
    open();
    EXPECT_FLOAT_EQ(slider->hSliderValue, 150);
    // Opening the slider writes the default, unlike the look, which uses 150 without storing it.
    EXPECT_EQ(prefs().getInt("slideData"), 150);
}

TEST_F(Slider, DraggingToTheEndsGives10WhichIsNotStoredAnd600WhichIs) {
    // Stored before open(), because the slider takes its starting value when it becomes active.
    prefs().setInt("slideData", 200);
    open();
    EXPECT_FLOAT_EQ(slider->hSliderValue, 200);

    // Ending 100 pixels outside the track shows that the value is clamped to the end of its range.
    drag(track.x - 100);
    EXPECT_FLOAT_EQ(slider->hSliderValue, 10);
    EXPECT_EQ(prefs().getInt("slideData"), 200) << "10 is never stored";
    EXPECT_FLOAT_EQ(saveSensitivityData::sliderValue, 200);

    drag(track.xMax() + 100);
    EXPECT_FLOAT_EQ(slider->hSliderValue, 600);
    EXPECT_EQ(prefs().getInt("slideData"), 600);
    run(1);
    EXPECT_FLOAT_EQ(look->YawSpeed, 600) << "the look takes the new value";
}

}  // namespace
}  // namespace vt::test
