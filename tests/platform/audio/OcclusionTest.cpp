// A positioned sound behind walls: quieter, and its highs go first.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"

using namespace vt;

namespace {

constexpr float kDt = 1.0f / 60;

// The level the listener hears of a looping tone 1 unit ahead, after the occlusion has settled.
float heard(float freq, float walls, float spatialBlend = 1) {
    World world{test::assetsDir()};
    auto* audio = world.addSystem<AudioSystem>(AudioSystem::Device::Null);
    // For zero walls no probe is installed, so the open level is what a plain source gives.
    if (walls > 0) audio->setOcclusionProbe([walls](Vec3, Vec3) { return walls; });
    Object* speaker = world.create("Speaker");
    speaker->setPosition({0, 0, 1});
    auto* s = speaker->add<AudioSource>();
    s->clip = test::tone(1.0f, freq);
    s->loop = true;
    s->spatialBlend = spatialBlend;
    s->play();
    test::run(world, 0.6f, kDt);
    // Occlusion is scaled by how spatial the sound is: two walls at blend 0 must read 0, at blend
    // 1 they read 2.
    EXPECT_NEAR(audio->occlusion(*s), walls * spatialBlend, 0.01f);
    const auto level = audio->nullDeviceLevel();
    return level.left + level.right;
}

}  // namespace

TEST(audioOcclusion, EachWallHalvesTheVolumeAndTheHighsFallFurther) {
    const float lowOpen = heard(200, 0), lowWall = heard(200, 1), lowTwo = heard(200, 2);
    // Dividing by the open level cancels the tone's own loudness, leaving 0.5 for one wall and 0.5
    // * 0.5 = 0.25 for two.
    EXPECT_NEAR(lowWall / lowOpen, 0.5f, 0.08f);
    EXPECT_NEAR(lowTwo / lowOpen, 0.25f, 0.06f);
    const float highOpen = heard(6000, 0), highWall = heard(6000, 1);
    // A wall alone halves the lows; the high tone must drop below 0.5 * 0.7 = 0.35.
    EXPECT_LT(highWall / highOpen, 0.5f * 0.7f) << "the highs are cut more than the lows";
}

TEST(audioOcclusion, SoundsHeardTheSameEverywhereAreNotOccluded) {
    EXPECT_NEAR(heard(200, 2, 0) / heard(200, 0, 0), 1.0f, 0.02f);
}
