/*
 * Plays small clips on a door with a hinge and compares pose, state and fired events after a known
 * number of frames. Each test adds clips to the Animation component, starts one and steps the
 * world; the AnimationSystem added by the fixture then moves the time on, writes the tracks and
 * calls the events. Time is the number of frames times their length times the speed, so the
 * expected values can be worked out by hand. Tables of cases cover the wrap modes, backwards play
 * and the order of events.
 */
#include "platform/anim/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"

using vt::WrapMode;

namespace {

// One second: Hinge slides from x 0 to 1 and turns from 0 to 90 degrees of yaw.
std::shared_ptr<vt::Clip> swingClip(std::string name, WrapMode wrap) {
    // At speed 1 the pose is easy to read: after t seconds x is t and the yaw is 90 times t.
    auto c = std::make_shared<vt::Clip>(std::move(name));
    c->wrapMode = wrap;
    c->position("Hinge").key(0, vt::Vec3(0, 0, 0)).key(1, vt::Vec3(1, 0, 0));
    c->rotation("Hinge").key(0, vt::Vec3(0, 0, 0)).key(1, vt::Vec3(0, 90, 0));
    return c;
}

// Holds Hinge at x and yaw, looping.
std::shared_ptr<vt::Clip> holdClip(std::string name, float x, float yaw) {
    // Two equal keys give the clip a length of one second without any movement, so during a
    // cross-fade the pose depends on the weights alone.
    auto c = std::make_shared<vt::Clip>(std::move(name));
    c->wrapMode = WrapMode::Loop;
    c->position("Hinge").key(0, vt::Vec3(x, 0, 0)).key(1, vt::Vec3(x, 0, 0));
    c->rotation("Hinge").key(0, vt::Vec3(0, yaw, 0)).key(1, vt::Vec3(0, yaw, 0));
    return c;
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.addSystem<vt::AnimationSystem>(world);
        door = world.create("Door");
        hinge = world.create("Hinge", door);
        anim = door->add<vt::Animation>();
        probe = door->add<AnimProbe>();
    }
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) world.frame(dt);
    }
    float hingeX() const { return hinge->localPosition().x; }
    // Measured as the angle to the unturned rotation, so it carries no sign: a turn to the left
    // and one to the right read the same.
    float hingeYaw() const { return vt::angleDegrees(hinge->localRotation(), vt::Quat(1, 0, 0, 0)); }

    // Declared before the world and so destroyed after it, which means that lines logged while the
    // world is torn down are still caught.
    LogCapture log;
    vt::World world;
    vt::Object* door;
    vt::Object* hinge;
    vt::Animation* anim;
    AnimProbe* probe;
};

// ctest -R anim picks these tests by name.
using animPlayback = AnimationTest;

TEST_F(animPlayback, OnceClipPlaysToItsEndHoldsTheEndFrameAndStops) {
    anim->addClip(swingClip("Open", WrapMode::Once));
    ASSERT_TRUE(anim->play("Open"));
    EXPECT_TRUE(anim->isPlaying("Open"));

    // A quarter of the second gives x 0.25 and a yaw of 0.25 * 90 = 22.5 degrees.
    run(1, 0.25f);
    EXPECT_NEAR(hingeX(), 0.25f, 1e-5);
    EXPECT_NEAR(hingeYaw(), 22.5f, 1e-3);
    run(2, 0.25f);
    EXPECT_NEAR(hingeX(), 0.75f, 1e-5);
    EXPECT_TRUE(anim->isPlaying());

    // The fourth quarter reaches the end. The same frame writes the end pose and stops the clip;
    // stopping first would leave the hinge at 0.75.
    run(1, 0.25f);
    EXPECT_FALSE(anim->isPlaying("Open"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(hingeX(), 1, 1e-5);
    EXPECT_NEAR(hingeYaw(), 90, 1e-3);
    EXPECT_EQ(anim->state("Open").time, 0) << "a finished once-state rewinds";

    // The hinge is moved by hand to a place the clip never reaches, so any further write would
    // show.
    hinge->setLocalPosition({5, 0, 0});
    run(3, 0.25f);
    EXPECT_EQ(hingeX(), 5) << "a stopped clip no longer writes";

    anim->play("Open");
    run(1, 0.25f);
    EXPECT_NEAR(hingeX(), 0.25f, 1e-5) << "playing a stopped clip starts it over";
}

TEST_F(animPlayback, ClampForeverHoldsTheEndFrameAndKeepsPlayingAndPlayAgainDoesNotRewind) {
    anim->addClip(swingClip("Open", WrapMode::ClampForever));
    anim->play("Open");
    run(2, 0.25f);
    // The clip is still playing, so this must not restart it: three frames in all give 0.75, where
    // a rewind would give 0.25. The cross-fade to the same clip below is held to the same rule.
    anim->play("Open");
    run(1, 0.25f);
    EXPECT_NEAR(hingeX(), 0.75f, 1e-5);
    anim->crossFade("Open");
    run(1, 0.25f);
    EXPECT_NEAR(hingeX(), 1, 1e-5);

    // Well past the end, the normalized time stays at 1 instead of growing with the frames.
    run(5, 0.25f);
    EXPECT_TRUE(anim->isPlaying("Open"));
    EXPECT_FLOAT_EQ(anim->state("Open").normalizedTime(), 1);
    EXPECT_NEAR(hingeX(), 1, 1e-5);
}

TEST_F(animPlayback, CrossFadeBlendsByWeightAndStopsTheFadedClip) {
    anim->addClip(holdClip("Stand", 0, 0));
    anim->addClip(holdClip("Turn", 10, 90));
    anim->play("Stand");
    run(1, 0.1f);

    ASSERT_TRUE(anim->crossFade("Turn", 0.3f));
    // Half of the 0.3 s fade has passed, so both weights are 0.5: x is 0.5 * 0 + 0.5 * 10 = 5 and
    // the yaw lies midway between 0 and 90.
    run(1, 0.15f);
    EXPECT_NEAR(anim->state("Stand").weight, 0.5f, 1e-5);
    EXPECT_NEAR(anim->state("Turn").weight, 0.5f, 1e-5);
    EXPECT_TRUE(anim->isPlaying("Stand"));
    EXPECT_NEAR(hingeX(), 5, 1e-4);
    EXPECT_NEAR(hingeYaw(), 45, 1e-2);

    // 0.15 + 0.2 = 0.35 s is past the end of the fade, so the old clip is stopped and the new
    // weight is held at 1 rather than running beyond it.
    run(1, 0.2f);
    EXPECT_FALSE(anim->isPlaying("Stand"));
    EXPECT_FLOAT_EQ(anim->state("Turn").weight, 1);
    EXPECT_NEAR(hingeX(), 10, 1e-4);
    EXPECT_NEAR(hingeYaw(), 90, 1e-2);
}

// The pose expected is the same in each case; what differs is whether the speed is set before or
// after play(), and whether the clip counts as playing afterwards.
struct BackwardsCase {
    const char* name;
    bool speedBeforePlay;
    WrapMode wrap;
    bool playingAfter;
};

class BackwardsTest : public AnimationTest, public ::testing::WithParamInterface<BackwardsCase> {};

TEST_P(BackwardsTest, SpeedMinusFiftyLandsOnTheFirstFrameWithinTwoFrames) {
    const auto& p = GetParam();
    anim->addClip(swingClip("PlayerDie", p.wrap));
    anim->play("PlayerDie");
    // 1.5 s take the one-second clip past its end, so backwards play starts from the end pose.
    run(6, 0.25f);
    ASSERT_NEAR(hingeX(), 1, 1e-5);

    auto& state = anim->state("PlayerDie");
    if (p.speedBeforePlay) state.speed = -50;
    anim->play("PlayerDie");
    if (!p.speedBeforePlay) state.speed = -50;
    // One frame covers 50 / 60 = 0.83 s of the clip. Counted from the end, the first frame leads
    // to about 0.17 and the second passes the start, where the pose has to stop at 0.
    run(2, 1 / 60.0f);

    EXPECT_NEAR(hingeX(), 0, 1e-6);
    EXPECT_NEAR(hingeYaw(), 0, 1e-2);
    EXPECT_EQ(anim->isPlaying("PlayerDie"), p.playingAfter);
}

INSTANTIATE_TEST_SUITE_P(anim, BackwardsTest,
                         ::testing::Values(BackwardsCase{"SpeedThenPlay", true, WrapMode::Once, false},
                                           BackwardsCase{"PlayThenSpeed", false, WrapMode::Once, false},
                                           BackwardsCase{"ClampForeverHolds", true, WrapMode::ClampForever, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected x follows from frames * 0.25 * speed, folded into the one-second clip. Played
// backwards, the count starts at the end.
struct WrapCase {
    const char* name;
    WrapMode wrap;
    float speed;
    int frames;  // of 0.25 s
    float x;
};

class WrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, PositionAfterFrames) {
    const auto& p = GetParam();
    anim->addClip(swingClip("Swing", p.wrap));
    // The speed is set before play(), which looks at its sign to choose the end to start from.
    // Looping, five frames backwards lead from 1 to -0.25, which wraps to 0.75; in ping-pong the
    // same -0.25 is mirrored to 0.25. Forwards, 1.25 becomes 0.25 when looping and 0.75 in
    // ping-pong.
    anim->state("Swing").speed = p.speed;
    anim->play("Swing");
    run(p.frames, 0.25f);
    EXPECT_NEAR(hingeX(), p.x, 1e-5);
    EXPECT_TRUE(anim->isPlaying("Swing"));
}

INSTANTIATE_TEST_SUITE_P(anim, WrapTest,
                         ::testing::Values(WrapCase{"LoopSecondPass", WrapMode::Loop, 1, 5, 0.25f},
                                           WrapCase{"LoopBackwardsFromTheEnd", WrapMode::Loop, -1, 3, 0.25f},
                                           WrapCase{"LoopBackwardsOverTheStart", WrapMode::Loop, -1, 5, 0.75f},
                                           WrapCase{"LoopFast", WrapMode::Loop, 6, 1, 0.5f},
                                           WrapCase{"PingPongComingBack", WrapMode::PingPong, 1, 5, 0.75f},
                                           WrapCase{"PingPongSecondRound", WrapMode::PingPong, 1, 9, 0.25f},
                                           WrapCase{"PingPongBackwardsTurnsAtTheStart", WrapMode::PingPong, -1, 5, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Joined by single spaces, the same form that callList() gives, so the two strings can be compared
// directly.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : " ") + s;
    return out;
}

struct EventCase {
    const char* name;
    bool atEnds;  // events at 0 and at the end, else at 0.25 and 0.75
    WrapMode wrap;
    float speed;
    float dt;
    int frames;
    // The names expected from the probe, in the order in which they were called.
    std::string calls;
};

class EventTest : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTest, FireOncePerPassInPlayingOrder) {
    const auto& p = GetParam();
    auto c = std::make_shared<vt::Clip>("Walk");
    c->wrapMode = p.wrap;
    // The clip has events but no tracks, so its length is set outright; the passes counted in the
    // table rest on it being one second.
    c->setLength(1);
    c->event(p.atEnds ? 0 : 0.25f, "AnimProbe.step").event(p.atEnds ? 1 : 0.75f, "AnimProbe.land");
    anim->addClip(c);
    anim->state("Walk").speed = p.speed;
    anim->play("Walk");
    run(p.frames, p.dt);
    EXPECT_EQ(probe->callList(), p.calls);
}

// Each list can be counted from the clip time. At 1.9 s a loop has met 0.25, 0.75, 1.25 and 1.75,
// hence two pairs; 33.3 s give 33 pairs and one more step. Events on the seam of a loop both fire,
// the end before the start, while a ping-pong clip touches each turning point once. An event is
// due as soon as its time is reached, so 2.0 s of looping already include the second seam. The cap
// of 256 calls equals 128 pairs.
INSTANTIATE_TEST_SUITE_P(
    anim, EventTest,
    ::testing::Values(
        EventCase{"LoopNormalSpeed", false, WrapMode::Loop, 1, 0.1f, 19, "step land step land"},
        // 3.7 passes per frame, 33.3 s of clip in all
        EventCase{"LoopVeryFast", false, WrapMode::Loop, 37, 0.1f, 9, repeat("step land", 33) + " step"},
        EventCase{"LoopBackwards", false, WrapMode::Loop, -1, 0.1f, 19, "land step land step"},
        EventCase{"LoopBoundary", true, WrapMode::Loop, 1, 0.25f, 8, "step land step land step"},
        EventCase{"OnceFrameSkipsOverEvents", false, WrapMode::Once, 1, 0.6f, 5, "step land"},
        EventCase{"OnceAtBothEnds", true, WrapMode::Once, 1, 0.25f, 8, "step land"},
        EventCase{"OnceBackwardsAtMinusFifty", false, WrapMode::Once, -50, 1 / 60.0f, 3, "land step"},
        EventCase{"OnceBackwardsAtBothEnds", true, WrapMode::Once, -50, 1 / 60.0f, 3, "land step"},
        EventCase{"PingPong", false, WrapMode::PingPong, 1, 0.1f, 25, "step land land step step"},
        EventCase{"PingPongVeryFast", false, WrapMode::PingPong, 50, 0.1f, 1,
                  "step land land step step land land step step land"},
        EventCase{"PingPongTurningPointsOnce", true, WrapMode::PingPong, 1, 0.25f, 16, "step land step land step"},
        // a million passes in one frame: the first 256 events fire and the frame ends
        EventCase{"CappedPerFrame", false, WrapMode::Loop, 1e6f, 0.1f, 1, repeat("step land", 128)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(animPlayback, TimeScaleZeroFreezesPoseAndEvents) {
    auto c = swingClip("Swing", WrapMode::Loop);
    c->event(0.75f, "AnimProbe.step");
    anim->addClip(c);
    anim->play("Swing");
    run(2, 0.25f);
    // The clip stands at 0.5, short of the event at 0.75. Ten frozen frames must neither move it
    // nor fire the event; the first frame after them reaches 0.75 and does.
    world.time.timeScale = 0;
    run(10, 0.25f);
    EXPECT_NEAR(hingeX(), 0.5f, 1e-5);
    EXPECT_TRUE(probe->calls.empty());
    world.time.timeScale = 1;
    run(1, 0.25f);
    EXPECT_EQ(probe->callList(), "step");
}

TEST_F(animPlayback, PropertyTracksDriveComponentFieldsAndFindNewTargets) {
    auto* hingeProbe = hinge->add<AnimProbe>();
    auto c = std::make_shared<vt::Clip>("Glow");
    c->wrapMode = WrapMode::Loop;
    // An empty path means the object that holds the Animation. The last part of a name may pick
    // one channel, so offset.x and tint.r keep the values they had.
    c->property("", "AnimProbe.intensity").key(0, 0).key(1, 2);
    c->property("", "AnimProbe.offset.y").key(0, 0).key(1, 4);
    c->property("Hinge", "AnimProbe.tint.a").key(0, 1).key(1, 0);
    anim->addClip(c);
    anim->play("Glow");
    run(2, 0.25f);
    EXPECT_NEAR(probe->intensity, 1, 1e-5);
    EXPECT_NEAR(probe->offset.y, 2, 1e-5);
    EXPECT_EQ(probe->offset.x, 0);
    EXPECT_NEAR(hingeProbe->tint.a, 0.5f, 1e-5);
    EXPECT_EQ(hingeProbe->tint.r, 1);

    // The next frame finds no target for the tint track. That must pass without a log line and
    // without ending the search, so that the new component is picked up.
    world.destroy(hingeProbe);
    run(1, 0.25f);
    auto* replacement = hinge->add<AnimProbe>();
    // 0.5 + 0.25 + 0.125 = 0.875 s, and the alpha that falls from 1 to 0 is then 0.125.
    run(1, 0.125f);
    EXPECT_NEAR(replacement->tint.a, 0.125f, 1e-5) << "the track binds to the new component";
    EXPECT_EQ(log.count("Glow"), 0);
}

TEST_F(animPlayback, ProblemsAreLoggedOncePerPlaceAndPlaybackGoesOn) {
    auto c = std::make_shared<vt::Clip>("Broken");
    c->wrapMode = WrapMode::Loop;
    c->position("Hinge").key(0, vt::Vec3(0)).key(1, vt::Vec3(1, 0, 0));
    c->position("Nope").key(0, vt::Vec3(0)).key(1, vt::Vec3(1, 0, 0));
    c->property("", "AnimProbe.count").key(0, 0).key(1, 5);
    c->event(0.1f, "AnimProbe.explode").event(0.2f, "AnimProbe.step");
    anim->addClip(c);
    anim->play("Broken");
    // 2.5 s of looping pass the events three times, at 0.1 and 0.2 of each round. The failing one
    // therefore throws three times but is logged once, and the step after it is called three
    // times.
    run(10, 0.25f);

    EXPECT_NEAR(hingeX(), 0.5f, 1e-5);
    EXPECT_EQ(probe->calls.size(), 3u) << "the events after a failing one still fire";
    EXPECT_EQ(log.count("no object 'Nope'"), 1);
    EXPECT_EQ(log.count("AnimProbe.count (int) cannot be animated"), 1);
    EXPECT_EQ(log.count("boom"), 1);

    EXPECT_FALSE(anim->play("Missing"));
    EXPECT_FALSE(anim->crossFade("Missing"));
    // Two calls failed on the same name, and one line covers both.
    EXPECT_EQ(log.count("no clip 'Missing'"), 1);
    EXPECT_TRUE(anim->isPlaying("Broken")) << "a failed play() changes nothing";
    // state() throws for an unknown name, while findState() gives null, so code that is unsure of
    // a clip asks the latter.
    EXPECT_THROW(anim->state("Missing"), vt::MissingReference);
}

TEST_F(animPlayback, ClipListChangesKeepTheStatesOfUnchangedClips) {
    anim->addClip(swingClip("Open", WrapMode::Once));
    anim->play("Open");
    run(2, 0.25f);
    anim->addClip(swingClip("Close", WrapMode::Once));
    EXPECT_TRUE(anim->isPlaying("Open"));
    EXPECT_NEAR(anim->state("Open").time, 0.5f, 1e-5);
    // A clip of the same name takes the place of the old one. Its state starts afresh and stopped,
    // and the list does not grow, which leaves one state after the removal below.
    anim->addClip(swingClip("Open", WrapMode::Once));  // replaced: a new state
    EXPECT_FALSE(anim->isPlaying("Open"));
    anim->removeClip("Close");
    EXPECT_EQ(anim->findState("Close"), nullptr);
    EXPECT_EQ(anim->states().size(), 1u);
}

TEST(animWithoutSystem, StatesChangeButNothingMoves) {
    vt::World world;
    auto* door = world.create("Door");
    auto* hinge = world.create("Hinge", door);
    hinge->setLocalPosition({7, 0, 0});
    auto* anim = door->add<vt::Animation>();
    anim->addClip(swingClip("Open", WrapMode::Once));
    anim->play("Open");
    // 2.5 s would have ended this one-second clip. With no system to advance the time it still
    // counts as playing, and the hinge keeps the place given by hand.
    for (int i = 0; i < 10; ++i) world.frame(0.25f);
    EXPECT_EQ(hinge->localPosition().x, 7);
    EXPECT_TRUE(anim->isPlaying("Open"));
}

TEST(animSystem, PicksUpEnabledAnimationsAndSkipsDisabledOnes) {
    vt::World world;
    auto* a = world.create("A")->add<vt::Animation>();
    auto* b = world.create("B")->add<vt::Animation>();
    b->setEnabled(false);
    // Both components exist before the system does, so it has to find those already in the world.
    auto* system = world.addSystem<vt::AnimationSystem>(world);
    EXPECT_EQ(system->count(), 1u);
    b->setEnabled(true);
    // The count is 1 again but for the other component: b was enabled, and a drops out because its
    // object is inactive.
    a->object().setActive(false);
    EXPECT_EQ(system->count(), 1u);
}

}  // namespace
