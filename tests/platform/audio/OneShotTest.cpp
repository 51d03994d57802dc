/*
 * Covers playClipAtPoint, which creates an object named "One shot audio" with a playing source on
 * it. The object goes away when its clip has played out, when its source is stopped, or after the
 * clip's length if the world has no audio system. The tests measure that lifetime by stepping
 * frames until the name is no longer found.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"

using namespace vt;

namespace {

constexpr float kDt = 1.0f / 60;

// Seconds of frames until "One shot audio" is gone.
float secondsUntilGone(World& world, float limit = 20) {
    // Time is counted in whole frames, so a result can be up to one frame late. An object that
    // never goes ends the loop at the limit, and the caller's comparison fails.
    int frames = 0;
    while (world.find("One shot audio") && frames * kDt < limit) {
        world.frame(kDt);
        ++frames;
    }
    return float(frames) * kDt;
}

class audioOneShot : public ::testing::Test {
protected:
    World world{test::assetsDir()};
    AudioSystem* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);
};

}  // namespace

TEST_F(audioOneShot, IsASpatialSourceThatLivesForTheClipsLength) {
    std::string error;
    const AudioClipRef crash = AudioClip::named(test::assetsDir(), "vase_crash", error);
    ASSERT_TRUE(crash) << error;
    Object* o = playClipAtPoint(world, crash, {1, 2, 3});
    ASSERT_EQ(world.find("One shot audio"), o);
    EXPECT_EQ(o->position(), Vec3(1, 2, 3));
    auto* s = o->get<AudioSource>();
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(float(s->volume), 1.0f);
    EXPECT_EQ(s->clip, crash);
    EXPECT_TRUE(s->isPlaying());

    const float lived = secondsUntilGone(world);
    // The end falls on the first frame boundary at or after the clip's length, hence the one frame
    // of room above it and none below.
    EXPECT_GE(lived, crash.length()) << "not before the clip has played out";
    EXPECT_LT(lived, crash.length() + kDt + 1e-4f);
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(audioOneShot, AVolumeArgumentSetsTheSourceVolume) {
    Object* o = playClipAtPoint(world, *test::tone(0.2f), {0, 0, 0}, 0.4f);
    EXPECT_FLOAT_EQ(float(o->get<AudioSource>()->volume), 0.4f);
    // An empty clip creates no object, so callers must expect a null result.
    EXPECT_EQ(playClipAtPoint(world, AudioClipRef{}, {0, 0, 0}), nullptr);
}

TEST_F(audioOneShot, TimeHeldByTheGlobalPauseDoesNotCount) {
    const AudioClipRef clip = test::tone(0.5f);
    playClipAtPoint(world, clip, {0, 0, 0});
    test::run(world, 0.2f);
    world.time.audioPaused = true;
    world.time.timeScale = 0;
    // Ten times the clip's length passes while paused, so a countdown in real time would have
    // removed the object.
    test::run(world, 5.0f);
    ASSERT_TRUE(world.find("One shot audio"));
    world.time.audioPaused = false;
    world.time.timeScale = 1;
    const float rest = secondsUntilGone(world);
    // 0.2 s of the 0.5 s clip ran before the pause, which leaves 0.3 s.
    EXPECT_NEAR(rest, 0.3f, kDt + 1e-4f);
}

TEST_F(audioOneShot, GoesAtOnceWhenStopped) {
    Object* o = playClipAtPoint(world, test::tone(2.0f), {0, 0, 0});
    world.frame(kDt);
    o->get<AudioSource>()->stop();
    world.frame(kDt);
    EXPECT_FALSE(world.find("One shot audio"));
}

TEST(audioOneShotWithoutSystem, StillGoesAfterTheClipsLength) {
    World world(test::assetsDir());
    world.time.timeScale = 0.5f;  // counted in real seconds all the same
    playClipAtPoint(world, test::tone(0.5f), {0, 0, 0});
    // Counted in scaled time, the half speed clock would make this 1.0 s.
    EXPECT_NEAR(secondsUntilGone(world), 0.5f, kDt + 1e-4f);
}
