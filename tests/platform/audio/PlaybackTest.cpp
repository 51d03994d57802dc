/*
 * Drives AudioSource through the null device, where simulated frames move the playhead, so lengths
 * and positions can be checked exactly without waiting. The first fixture looks at playback state:
 * the playhead, the number of voices, and how pausing, stopping, disabling and destroying affect
 * them. The second builds on it, adds a listener and a looping spatial tone, and compares the
 * mixed left and right levels. Levels are read after a short run, so that changes to poses and
 * settings have reached the mix.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"

using namespace vt;

namespace {

constexpr float kDt = 1.0f / 60;
// About 45 microseconds, the rounding allowed where a playhead position or an end time is
// compared.
constexpr float kSample = 1.0f / 22050;

// World, system and source are built in declaration order, so the system is already there when the
// source is added.
class audioPlayback : public ::testing::Test {
protected:
    World world{test::assetsDir()};
    AudioSystem* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);
    Object* speaker = world.create("Speaker");
    AudioSource* source = speaker->add<AudioSource>();

    // Frames run until the source falls silent, in seconds.
    float secondsUntilSilent(float limit = 10) {
        // A source that never stops ends the loop at the limit, and the caller's upper bound then
        // fails.
        int frames = 0;
        while (source->isPlaying() && frames * kDt < limit) {
            world.frame(kDt);
            ++frames;
        }
        return float(frames) * kDt;
    }
};

}  // namespace

TEST_F(audioPlayback, NullDeviceEndsAClipAfterItsLengthOverPitch) {
    EXPECT_EQ(audio->device(), AudioSystem::Device::Null);
    const AudioClipRef clip = test::tone(0.5f);
    for (float pitch : {1.0f, 2.0f, 0.5f, 1.5f}) {
        source->clip = clip;
        source->pitch = pitch;
        source->play();
        EXPECT_TRUE(source->isPlaying());
        // Pitch 2 plays the 0.5 s clip in 0.25 s, pitch 0.5 in 1 s.
        const float expected = 0.5f / pitch;
        const float took = secondsUntilSilent();
        // The end is only noticed at a frame boundary, so it may be seen up to one frame late but
        // not early.
        EXPECT_GE(took, expected - kSample) << "pitch " << pitch;
        EXPECT_LT(took, expected + kDt + kSample) << "pitch " << pitch;
        // The voice is released at the end of the clip. A leak would show as a growing count,
        // since the same source is used for the next pitch.
        EXPECT_EQ(audio->voiceCount(), 0);
    }
}

TEST_F(audioPlayback, LoopingWrapsAndPlaysOn) {
    source->clip = test::tone(0.5f);
    source->loop = true;
    source->play();
    test::run(world, 1.25f);
    EXPECT_TRUE(source->isPlaying());
    // 1.25 s is two full passes of 0.5 s and 0.25 s into the third.
    EXPECT_NEAR(source->time(), 0.25f, 2 * kSample);
    source->loop = false;  // the current pass is the last
    EXPECT_NEAR(secondsUntilSilent(), 0.25f, kDt + kSample);
}

TEST_F(audioPlayback, GlobalPauseHoldsEverySourceWhereItWas) {
    source->clip = test::tone(1.0f);
    source->play();
    Object* other = world.create("Other");
    auto* second = other->add<AudioSource>();
    second->playOneShot(test::tone(0.6f));
    test::run(world, 0.3f);
    ASSERT_NEAR(source->time(), 0.3f, 2 * kSample);

    world.time.audioPaused = true;
    // The pause outlasts both clips, so a playhead that kept running would have ended them.
    test::run(world, 2.0f);
    EXPECT_TRUE(source->isPlaying()) << "held, not stopped";
    EXPECT_TRUE(second->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 2 * kSample);
    // Started while paused: waits for the pause to end.
    auto* third = world.create("Third")->add<AudioSource>();
    third->clip = test::tone(0.1f);
    third->play();
    test::run(world, 0.5f);
    EXPECT_TRUE(third->isPlaying());

    world.time.audioPaused = false;
    // The first source moves from 0.3 to 0.5 s, and the third, held until now, plays through its
    // 0.1 s.
    test::run(world, 0.2f);
    EXPECT_NEAR(source->time(), 0.5f, 2 * kSample);
    EXPECT_TRUE(second->isPlaying()) << "0.5 s of its 0.6 s played";
    EXPECT_FALSE(third->isPlaying());
    // Brings the one-shot to 0.65 s, past its 0.6 s.
    test::run(world, 0.15f);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(audioPlayback, TimeScaleZeroDoesNotStopSound) {
    world.time.timeScale = 0;
    source->clip = test::tone(0.5f);
    source->play();
    // Sound runs on unscaled time: with the scale at 0 the playhead still covers the full 0.3 s.
    test::run(world, 0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 2 * kSample);
    EXPECT_NEAR(secondsUntilSilent(), 0.2f, kDt + kSample);
}

TEST_F(audioPlayback, PauseAndUnPauseKeepThePosition) {
    source->clip = test::tone(1.0f);
    source->play();
    test::run(world, 0.25f);
    source->pause();
    // Unlike the global pause, which leaves isPlaying true, pausing the source itself makes it
    // report false. It keeps its voice, so the count stays 1 and unPause resumes at 0.25 s.
    EXPECT_FALSE(source->isPlaying());
    test::run(world, 1.0f);
    EXPECT_NEAR(source->time(), 0.25f, 2 * kSample);
    EXPECT_EQ(audio->voiceCount(), 1);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    test::run(world, 0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 2 * kSample);
}

TEST_F(audioPlayback, SetTimeMovesThePlayheadOrTheNextStart) {
    source->clip = test::tone(1.0f);
    // With nothing playing, the position is remembered and the next play starts there.
    source->setTime(0.4f);
    EXPECT_FLOAT_EQ(source->time(), 0.4f);
    source->play();
    test::run(world, 0.1f);
    EXPECT_NEAR(source->time(), 0.5f, 2 * kSample);
    // While playing, the same call moves the running playhead instead.
    source->setTime(0.1f);
    EXPECT_NEAR(source->time(), 0.1f, 2 * kSample);
    source->stop();
    source->play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "a stop forgets the position";
}

TEST_F(audioPlayback, OneShotsOverlapEachOtherAndTheClip) {
    const AudioClipRef shot = test::tone(0.5f);
    source->playOneShot(shot);
    test::run(world, 0.1f);
    source->playOneShot(shot, 0.5f);
    EXPECT_EQ(audio->voiceCount(), 2);
    // The clock is now at 0.55 s. The first shot ended at 0.5 s; the second began at 0.1 s and
    // lasts until 0.6 s.
    test::run(world, 0.45f);
    EXPECT_EQ(audio->voiceCount(), 1) << "the first has ended";
    EXPECT_TRUE(source->isPlaying());
    test::run(world, 0.1f);
    EXPECT_EQ(audio->voiceCount(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->clip = test::tone(2.0f);
    source->play();
    source->playOneShot(shot);
    test::run(world, 0.2f);
    source->play();  // restarts the clip, leaves the one-shot
    // One voice for the restarted clip and one for the shot, not a third for the old pass.
    EXPECT_EQ(audio->voiceCount(), 2);
    EXPECT_NEAR(source->time(), 0.0f, 1e-4);
    // Stopping the source ends its one-shots along with the clip.
    source->stop();
    EXPECT_EQ(audio->voiceCount(), 0);
    source->playOneShot(AudioClipRef{});  // skipped
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(audioPlayback, SoundEndsWithItsObjectOrANewClip) {
    source->clip = test::tone(1.0f);
    source->play();
    // Same length and sound, but a different clip, which is enough to end the voice.
    source->clip = test::tone(1.0f);
    world.frame(kDt);
    EXPECT_FALSE(source->isPlaying()) << "a new clip cuts off the old";

    source->play();
    speaker->setActive(false);
    // Deactivating the object frees the voice at once, with no frame in between.
    EXPECT_EQ(audio->voiceCount(), 0);
    speaker->setActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts it again on enable";
    source->playOneShot(test::tone(1.0f));
    // Both the clip and the one-shot are playing here. The frame is needed because destruction
    // takes effect at frame end.
    speaker->destroy();
    world.frame(kDt);
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(audioPlayback, DisabledSourcesPlayNothing) {
    source->clip = test::tone(1.0f);
    source->setEnabled(false);
    source->play();
    // Being disabled blocks one-shots as well as the clip.
    source->playOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST_F(audioPlayback, ConsoleAndAnimationEventsReachPlayAndStop) {
    source->clip = test::tone(1.0f);
    const ComponentType* type = source->type();
    // Ops are looked up by name and the results are followed below, so a missing one has to end
    // the test here.
    ASSERT_TRUE(type->op("play") && type->op("stop"));
    type->op("play")->call(*source);
    EXPECT_TRUE(source->isPlaying());
    type->op("stop")->call(*source);
    EXPECT_FALSE(source->isPlaying());
}

// With no audio system the calls are accepted but start nothing, and settings such as the time
// still read back. The listener and the last frame check that stepping such a world works too.
TEST(audioWithoutSystem, ComponentsKeepSettingsAndPlayNothing) {
    World world(test::assetsDir());
    auto* s = world.create("S")->add<AudioSource>();
    s->clip = test::tone(0.5f);
    s->play();
    s->playOneShot(s->clip);
    s->pause();
    s->unPause();
    EXPECT_FALSE(s->isPlaying());
    s->setTime(0.2f);
    EXPECT_FLOAT_EQ(s->time(), 0.2f);
    world.create("Camera")->add<AudioListener>();
    world.frame(kDt);
}

// ---------------------------------------------------------------- what the listener hears

namespace {

// Adds the listening side. The listener starts at the origin facing +z, and tests move it or the
// speaker to change what is heard.
class audioMix : public audioPlayback {
protected:
    Object* ears = world.create("Camera");

    void SetUp() override {
        ears->add<AudioListener>();
        source->clip = test::tone(1.0f, 440, 0.25f);
        // Looping keeps the one second tone sounding however many times hear() runs the world.
        source->loop = true;
        source->spatialBlend = 1;
        source->play();
    }
    AudioSystem::Level hear() {
        // The level is that of the mix after these frames, so a change made just before the call
        // is included.
        test::run(world, 0.1f);
        return audio->nullDeviceLevel();
    }
    static float total(AudioSystem::Level l) { return l.left + l.right; }
};

}  // namespace

TEST_F(audioMix, PanningFollowsTheListenersPose) {
    source->minDistance = 10;  // no distance loss here
    speaker->setPosition({5, 0, 0});
    auto l = hear();
    EXPECT_GT(l.right, 1.5f * l.left) << "to the right of a listener facing +z";
    ears->setEulerAngles({0, 180, 0});
    l = hear();
    EXPECT_GT(l.left, 1.5f * l.right) << "turned round it is on the left";
    // The source at x = 5 is now straight ahead of a listener at x = 10, so both sides should
    // match.
    ears->setPosition({10, 0, 0});
    ears->setEulerAngles({0, -90, 0});  // facing -x, towards the source
    l = hear();
    EXPECT_NEAR(l.left, l.right, 0.05f * l.left);
    source->spatialBlend = 0;
    ears->setEulerAngles({0, 0, 0});
    l = hear();
    EXPECT_NEAR(l.left, l.right, 0.05f * l.left) << "2D sounds sit in the middle";
}

TEST_F(audioMix, DistanceFadesOnlyWhatIsSpatial) {
    source->minDistance = 1;
    source->maxDistance = 20;
    speaker->setPosition({0, 0, 1});
    // At 1 unit, equal to minDistance, nothing is lost. The cases below are measured against this
    // level.
    const float near = total(hear());
    ASSERT_GT(near, 0.01f);
    struct Case {
        AudioRolloff rolloff;
        float distance, blend, gain;
    };
    // Logarithmic gain is minDistance over distance: 1 / 4 = 0.25, and from 20 units on it stays
    // at 1 / 20 = 0.05. Linear gain falls to 0 at maxDistance: (20 - 10.5) / (20 - 1) = 0.5. Blend
    // mixes in the undiminished sound: 0.5 * 0.25 + 0.5 * 1 = 0.625.
    const Case cases[] = {
        {AudioRolloff::Logarithmic, 0.5f, 1, 1.0f},  // inside minDistance
        {AudioRolloff::Logarithmic, 4, 1, 0.25f},
        {AudioRolloff::Logarithmic, 40, 1, 0.05f},   // held at its value at maxDistance
        {AudioRolloff::Linear, 10.5f, 1, 0.5f},
        {AudioRolloff::Linear, 30, 1, 0.0f},
        {AudioRolloff::Logarithmic, 4, 0.5f, 0.625f},
    };
    for (const auto& c : cases) {
        source->rolloff = c.rolloff;
        source->spatialBlend = c.blend;
        speaker->setPosition({0, 0, c.distance});
        EXPECT_NEAR(total(hear()) / near, c.gain, 0.02f) << c.distance << " blend " << c.blend;
    }
}

TEST_F(audioMix, MuteVolumeAndListenerVolumeScaleTheMix) {
    speaker->setPosition({0, 0, 1});
    const float full = total(hear());
    source->volume = 0.5f;
    EXPECT_NEAR(total(hear()) / full, 0.5f, 0.02f);
    audio->setListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.5f);
    // Source and listener volume multiply: 0.5 * 0.5 = 0.25 of the full level.
    EXPECT_NEAR(total(hear()) / full, 0.25f, 0.02f);
    source->mute = true;
    EXPECT_EQ(total(hear()), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "muted sources play on";
    source->mute = false;
    // A negative volume is heard as silence, not as an inverted signal. Mute is lifted first so
    // that it cannot be the cause.
    audio->setListenerVolume(-1);
    EXPECT_EQ(total(hear()), 0.0f);
}
