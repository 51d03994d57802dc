// The faders' rules where two requests meet, on the real audio layer (null device).
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "sound/AmbienceFaders.h"
#include "sound/MusicFaders.h"

namespace vt {
namespace {

// Seconds per frame: 50 frames make one second.
constexpr float kDt = 0.02f;

// A world of its own with one looping source for a fader to work on. The clip is one second long
// (22050 samples at 22050 Hz), so without the loop it could run out during the longer tests and
// isPlaying() would say nothing about the fader.
struct Holder {
    World world{std::string(VETTRA_SOURCE_DIR) + "/assets"};
    Object* object = nullptr;
    AudioSource* source = nullptr;

    explicit Holder(float volume) {
        world.addSystem<AudioSystem>(AudioSystem::Device::Null);
        object = world.create("Holder");
        source = object->add<AudioSource>();
        source->loop = true;
        std::vector<std::int16_t> hum(22050, 1000);
        source->clip = AudioClip::fromSamples(std::move(hum), 1, 22050, "hum");
        source->playOnAwake = false;
        source->volume = volume;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kDt);
    }
};

TEST(Ambience, RiseAndFallSetTogetherRunOnceThenTheRiseGoesOn) {
    struct Case {
        const char* what;
        float start;
        bool up, down;
        float after;  // volume after one frame
        bool upAfter, downAfter;
    } cases[] = {
        {"above the ceiling drops to it at once", 0.5f, true, false, 0.1f, false, false},
        {"both: they cancel, the fall is dropped", 0.05f, true, true, 0.05f, true, false},
        {"a fall ends at silence", 0.004f, false, true, 0.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Holder h(c.start);
        auto* bg = h.object->add<backgroundSound>();
        h.frames(1);  // started
        // Set again after the starting frame, so that the case begins from its own volume whatever
        // that frame did to it.
        h.source->volume = c.start;
        bg->fadeUp = c.up;
        bg->fadeDown = c.down;
        h.frames(1);
        EXPECT_NEAR(h.source->volume, c.after, 1e-5f);
        EXPECT_EQ(bg->fadeUp, c.upAfter);
        EXPECT_EQ(bg->fadeDown, c.downAfter);
    }
}

TEST(NightSound, LowWinsOverHigh) {
    Holder h(0.3f);
    auto* night = h.object->add<FadeNightSound>();
    h.frames(1);
    night->gameStart = false;
    h.source->volume = 0.3f;
    night->fadeUp();
    // Both requests are made before a frame runs. That frame must leave the volume at 0.3 and drop
    // only the rise; the fall then goes on alone.
    night->fadeDown();
    h.frames(1);
    EXPECT_NEAR(h.source->volume, 0.3f, 1e-5f);
    EXPECT_FALSE(night->soundHigh);
    EXPECT_TRUE(night->soundLow);
    // 0.8 s, enough for the fall from 0.3 to end. It has to stop at exactly 0.15 and not go on to
    // silence.
    h.frames(40);
    EXPECT_FLOAT_EQ(h.source->volume, 0.15f);
    EXPECT_FALSE(night->soundLow);
}

TEST(TeddyMusic, ACatchHoldsTheMusicUntilItHasFadedOut) {
    Holder h(0.1f);
    auto* teddy = h.object->add<fadeUpDownTeddyMusic>();
    h.frames(1);
    teddy->startFade = true;
    h.frames(1);
    EXPECT_TRUE(h.source->isPlaying());
    // Read after the first fading frame, which may already have moved the volume from 0.1.
    const float reached = h.source->volume;
    teddy->playerCaught = true;
    // At 0.02 s a frame this takes off 50 * 0.02 * 0.05 = 0.05. The catch is still being handled
    // then, so startFade has to be untouched.
    h.frames(50);  // 1 s at 0.05 per second
    EXPECT_NEAR(h.source->volume, reached - 0.05f, 1e-3f);
    EXPECT_TRUE(teddy->startFade);
    EXPECT_FALSE(teddy->musicOn);
    // Another 1.4 s could take off 0.07, more than the roughly 0.05 that is left, so the music
    // reaches silence and the flags are cleared.
    h.frames(70);
    EXPECT_FALSE(teddy->playerCaught);
    EXPECT_FALSE(teddy->startFade);
    EXPECT_FALSE(h.source->isPlaying());
}

}  // namespace
}  // namespace vt
