/*
 * Makes OpenAL find no backend, then checks that asking for the default device yields the null
 * device, one log line and a clip that still ends on time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"

using namespace vt;

// A machine without a sound card: no OpenAL backend opens a device.
TEST(audioFallback, NoSoundDeviceFallsBackToTheNullDeviceWithOneLogLine) {
    // Has to be set before the audio system opens its device. The last argument overwrites a value
    // the test run already set.
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    std::vector<std::string> lines;
    auto previous = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    setLogToStderr(false);
    {
        World world(test::assetsDir());
        auto* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Default);
        EXPECT_EQ(audio->device(), AudioSystem::Device::Null);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("null device"), std::string::npos) << lines[0];

        auto* s = world.create("S")->add<AudioSource>();
        s->clip = test::tone(0.5f);
        s->play();
        test::run(world, 0.45f);
        EXPECT_TRUE(s->isPlaying());
        test::run(world, 0.1f);
        EXPECT_FALSE(s->isPlaying());
    }
    // The sink writes into the local lines vector, so it is put back before that vector goes away.
    setLogToStderr(true);
    setLogSink(previous);
}
