// Her voice, her footsteps and her look.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BrainFixture.h"
#include "enemy/VettraLook.h"
#include "enemy/VettraVoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

namespace vt::test {
namespace {

// A tenth of a second of mono sound: 2205 samples at 22050 a second. The samples are all alike, as
// the tests tell clips apart by name only.
AudioClipRef clip(const std::string& name) {
    return AudioClip::fromSamples(std::vector<std::int16_t>(2205, 1000), 1, 22050, name);
}

class Voice : public Corridor {
protected:
    VettraSounds* voice() { return at("Vettra/VettraSounds")->get<VettraSounds>(); }
    AudioSource* mouth() { return at("Vettra/VettraSounds")->get<AudioSource>(); }
    // Each list holds a single clip, so whichever entry is picked, its name shows which list it
    // came from.
    void SetUp() override {
        Corridor::SetUp();
        auto* v = voice();
        v->Vlaugh = {clip("default")};
        v->VlaughAR = {clip("arabic")};
        v->VlaughFR = {clip("french")};
        v->VlaughESP = {clip("spanish")};
        v->VlaughRU = {clip("russian")};
    }
};

// A stored language without a list of its own, such as "english", falls back to Vlaugh. The source
// is stopped after each row so that isPlaying() speaks for that row alone.
TEST_F(Voice, ALineInTheStoredLanguage) {
    const std::pair<const char*, const char*> rows[] = {
        {"arabic", "arabic"}, {"french", "french"}, {"spanish", "spanish"},
        {"russian", "russian"}, {"english", "default"}, {"", "default"}};
    for (auto [language, line] : rows) {
        prefs().setString("Language", language);
        voice()->startVettraSound();
        EXPECT_EQ(mouth()->clip.name(), line) << language;
        EXPECT_TRUE(mouth()->isPlaying());
        mouth()->stop();
    }
}

// With no language stored she stays silent; the fallback to Vlaugh needs a stored value.
TEST_F(Voice, NothingBeforeALanguageIsChosen) {
    voice()->startVettraSound();
    EXPECT_FALSE(mouth()->isPlaying());
}

// The first half lets the walk animation call the step by itself within three seconds. The second
// stops that sound and calls step() directly with walkGrus set: the empty gravel list must neither
// fail nor fall back to the board clip.
TEST_F(Voice, HerWalkSoundsHerFootstepsOnBoardsAndGravel) {
    blindfold();
    auto* feet = at("Vettra/VettraBody");
    auto* steps = feet->get<VettraFootstep>();
    steps->footstepVettra = {clip("board")};
    steps->footstepGrusVettra = {};
    goTo("Nav7");
    ASSERT_GE(runUntil([&] { return feet->get<AudioSource>()->isPlaying(); }, 3), 0) << "the walk clip steps";
    feet->get<AudioSource>()->stop();
    steps->walkGrus = true;
    steps->step();
    EXPECT_FALSE(feet->get<AudioSource>()->isPlaying()) << "no gravel clip: nothing";
}

// The index is stored through settings(), not in the test body, because the dress is already
// picked when the body starts.
class LookStored : public Corridor {
    void settings() override { prefs().setInt("vettraIndex", 1); }
};

TEST_F(LookStored, TheStoredIndexPicksHerDress) {
    auto* model = at("Vettra/VettraBody")->get<ModelRenderer>();
    EXPECT_EQ(model->retexture, "Dress");
    EXPECT_EQ(model->retextureWith, "wallpaper");
}

class LookOutOfRange : public Corridor {
    void settings() override { prefs().setInt("vettraIndex", 5); }
};

// An index past the end must be ignored, not clamped or wrapped: retextureWith stays empty, so no
// texture is swapped.
TEST_F(LookOutOfRange, AnIndexBeyondTheListLeavesHerAsSheIs) {
    EXPECT_EQ(at("Vettra/VettraBody")->get<ModelRenderer>()->retextureWith, "");
}

}  // namespace
}  // namespace vt::test
