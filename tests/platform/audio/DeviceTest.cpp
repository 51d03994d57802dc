/*
 * Checks that the default output device moves on the wall clock, and that two worlds with an audio
 * system each keep separate playheads and voices. The first test keeps stepping frames while it
 * sleeps between them, until the source falls silent. The second uses the null device, where
 * stepping a world's frames is what moves its sounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"

using namespace vt;

// The tests run with ALSOFT_DRIVERS=null: the default device is OpenAL's own
// null backend, which plays in real time on its own thread.
TEST(audioDevice, DefaultDevicePlaysInRealTime) {
    World world(test::assetsDir());
    auto* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Default);
    ASSERT_EQ(audio->device(), AudioSystem::Device::Default);
    world.create("Camera")->add<AudioListener>();
    auto* s = world.create("S")->add<AudioSource>();
    s->clip = test::tone(0.2f);
    s->spatialBlend = 1;
    s->play();
    world.frame(1.0f / 60);
    EXPECT_TRUE(s->isPlaying());

    const auto start = std::chrono::steady_clock::now();
    // The five second deadline keeps a sound that never ends from hanging the run; the check after
    // the loop fails instead.
    while (s->isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world.frame(0.01f);
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_GT(took, 0.1) << "a sound card plays at its own pace, not the frame clock's";
    EXPECT_EQ(audio->voiceCount(), 0);
}

TEST(audioDevice, TwoWorldsKeepTheirOwnSounds) {
    World first(test::assetsDir());
    auto* a = first.addSystem<AudioSystem>(AudioSystem::Device::Null);
    auto* sa = first.create("S")->add<AudioSource>();
    World second(test::assetsDir());
    auto* b = second.addSystem<AudioSystem>(AudioSystem::Device::Null);
    auto* sb = second.create("S")->add<AudioSource>();
    sa->clip = test::tone(1.0f);
    sb->clip = test::tone(1.0f);
    // The first world runs 0.5 s before the second starts its sound. If stepping one world moved
    // the other, sa would stand at 0.75 s, not 0.5 s.
    sa->play();
    test::run(first, 0.5f);
    sb->play();
    test::run(second, 0.25f);
    EXPECT_NEAR(sa->time(), 0.5f, 1e-3);
    EXPECT_NEAR(sb->time(), 0.25f, 1e-3);
    EXPECT_EQ(a->voiceCount(), 1);
    EXPECT_EQ(b->voiceCount(), 1);
}
