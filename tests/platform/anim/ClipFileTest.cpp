/*
 * Tests the text form of animation clips in three steps: parsing good text, the place and wording
 * of parse errors, and clip files reached through scenes and the clip library. The first two hand
 * strings straight to parseClipText, which returns a clip or fills an error list, so they touch no
 * files. The rest share a fixture that writes clip files to its own scratch folder, builds a World
 * over that folder and returns parse and build problems as one list of texts to compare.
 */
#include "platform/anim/ClipFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimTestSupport.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace fs = std::filesystem;
using vt::Channel;

namespace {

TEST(animClipText, ReadsTracksKeysEventsLengthAndWrap) {
    const char* text = R"(# the door opens and a lamp dims
length 1.5
wrap pingpong
track Hinge rotation
  0    0 0 0
  1    0,-90,0        # commas work too
track "" position
  0    0 0 0
  1.5  0 1 0
track . scale
  0    2
track Lamp AnimProbe.tint.a
  0    1
  0.5  0.2
event 0.5 AnimProbe.step
event 0.9 Hinge AnimProbe.land
)";
    std::vector<vt::LoadError> errors;
    // "Door.clip" labels the text for error positions, while "DoorOpen" becomes the clip's name.
    // The two are independent.
    auto clip = vt::parseClipText(text, "Door.clip", "DoorOpen", errors);
    ASSERT_TRUE(clip) << (errors.empty() ? "" : errors[0].text());
    EXPECT_EQ(clip->name, "DoorOpen");
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->wrapMode, vt::WrapMode::PingPong);
    ASSERT_EQ(clip->tracks().size(), 4u);

    const auto* hinge = clip->findTrack("Hinge", Channel::Rotation);
    ASSERT_TRUE(hinge);
    // This key is written with commas and a trailing comment, so a match shows that both are
    // dropped before the numbers are read.
    EXPECT_EQ(hinge->keyValue(1), vt::Vec3(0, -90, 0));
    EXPECT_TRUE(clip->findTrack("", Channel::Position));
    // The text writes this track's path as `.`, yet it is found under the empty path, the same one
    // that `""` gives the position track.
    const auto* scale = clip->findTrack("", Channel::Scale);
    ASSERT_TRUE(scale);
    // A scale key may give a single number: `0 2` is time 0 and a scale equal to Vec3(2).
    EXPECT_EQ(scale->keyValue(0), vt::Vec3(2));
    const auto* tint = clip->findTrack("Lamp", Channel::Property, "AnimProbe.tint.a");
    ASSERT_TRUE(tint);
    // The keys are 1 at 0 s and 0.2 at 0.5 s. Halfway between them, at 0.25 s, a straight blend
    // gives (1 + 0.2) / 2 = 0.6.
    EXPECT_NEAR(tint->sampleFloat(0.25f), 0.6f, 1e-6);

    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[1].path, "Hinge");
    EXPECT_EQ(clip->events()[1].describe(), "Hinge:AnimProbe.land");
}

// One faulty text, the line the error must point at (counted from 1) and a fragment its message
// must contain.
struct BadClip {
    const char* text;
    int line;
    const char* message;
};

// gtest finds this by argument-dependent lookup and prints the clip text for a failing case.
// Without it the parameter would show as raw bytes.
void PrintTo(const BadClip& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ClipTextErrors : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipTextErrors, AreReportedOnceWithFileAndLine) {
    const auto& p = GetParam();
    std::vector<vt::LoadError> errors;
    auto clip = vt::parseClipText(p.text, "anim/Test.clip", "Test", errors);
    EXPECT_FALSE(clip);
    // One fault must give one error. The unknown channel `wobble`, for example, has a key line
    // below it, and that key must not be reported too.
    ASSERT_EQ(errors.size(), 1u) << errors[0].text() << " | " << errors.back().text();
    const std::string where = "anim/Test.clip:" + std::to_string(p.line) + ": ";
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
    // text must open with file, line and colon.
    EXPECT_EQ(errors[0].text().rfind(where, 0), 0u) << errors[0].text();
    EXPECT_NE(errors[0].message.find(p.message), std::string::npos) << errors[0].text();
}

INSTANTIATE_TEST_SUITE_P(
    anim, ClipTextErrors,
    ::testing::Values(
        BadClip{"wrap sideways", 1, "expects one of: once, loop, pingpong, clampforever"},
        BadClip{"length 1\nlength 2", 2, "already given on line 1"},
        BadClip{"length -1", 1, "'length' expects"},
        BadClip{"bounce 3", 1, "unknown clip line 'bounce'"},
        BadClip{"\ttrack A position", 1, "tabs"},
        BadClip{"track \"A position", 1, "unclosed quote"},
        BadClip{"track Hinge wobble\n  0 1 2 3", 1, "unknown channel 'wobble'"},
        BadClip{"track Hinge", 1, "'track' expects"},
        BadClip{"track Hinge position", 1, "has no keys"},
        BadClip{"track Hinge position\n  0 1 2", 2, "a key expects a time and 3 numbers"},
        BadClip{"track Hinge position\n  0 0 0 0\n  0 1 1 1", 3, "not after the previous key"},
        BadClip{"track Hinge rotation\n  0 0 0 0\n  1 0 180 0", 3, "180 degrees or more"},
        BadClip{"length 1\ntrack Hinge position\n  0 0 0 0\n  2 1 1 1", 4, "after the clip's length 1"},
        BadClip{"track A position\n  0 0 0 0\ntrack A pos\n  0 1 1 1", 3, "already on line 1"},
        BadClip{"0 0 0 0", 1, "must be indented below its 'track'"},
        BadClip{"length 1\n  0 0 0 0", 2, "below no 'track'"},
        BadClip{"track Lamp Nothing.at\n  0 1", 1, "unknown component 'Nothing'"},
        BadClip{"track Lamp AnimProbe.nothing\n  0 1", 1, "has no field 'nothing'"},
        BadClip{"track Lamp AnimProbe.count\n  0 1", 1, "AnimProbe.count (int) cannot be animated"},
        BadClip{"track Lamp AnimProbe.tint.q\n  0 1", 1, "element 'q'"},
        BadClip{"track Lamp AnimProbe.offset.a\n  0 1", 1, "is a vector3"},
        BadClip{"track Lamp AnimProbe.intensity.x\n  0 1", 1, "single number"},
        BadClip{"track Lamp AnimProbe.intensity\n  0 1 2", 2, "a time and 1 number"},
        BadClip{"event 0.5 AnimProbe.fly", 1, "has no operation 'fly'"},
        BadClip{"event soon AnimProbe.step", 1, "event time 'soon'"},
        BadClip{"event 0.5 step", 1, "Component.operation"},
        BadClip{"length 1\nevent 2 AnimProbe.step", 2, "after the clip's length 1"}),
    [](const auto& info) { return "Case" + std::to_string(info.index) + "Line" + std::to_string(info.param.line); });

// A scratch assets folder with clip files.
class ClipAssets : public ::testing::Test {
protected:
    ClipAssets() {
        static int counter = 0;
        // The process id keeps test processes running in parallel apart, and the counter separates
        // fixtures within one process.
        dir = fs::temp_directory_path() / ("vt_anim_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir / "anim");
    }
    ~ClipAssets() override {
        // The error_code overload reports failure without throwing. An exception leaving a
        // destructor would end the test run.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& reference, const std::string& text) {
        const fs::path p = vt::ClipLibrary::pathOf(dir, reference);
        // A reference may contain a folder, as "cupboard/Shelf" does, so the parent has to exist
        // before the file is opened.
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads it.
        std::ofstream(p) << text;
    }
    // Builds scene text into the world; returns its problems as text.
    std::vector<std::string> build(vt::World& world, const std::string& text) {
        std::vector<vt::LoadError> errors;
        // The scene is held by the fixture, not by this call, so it outlives the World that a test
        // declares locally. A second build replaces it.
        scene = std::make_unique<vt::SceneFile>();
        vt::parseSceneText(text, "test.scene", *scene, errors);
        auto built = vt::buildScene(world, *scene);
        // Build problems follow parse problems, so index 0 is a parse error if there was one.
        errors.insert(errors.end(), built.begin(), built.end());
        std::vector<std::string> out;
        for (const auto& e : errors) out.push_back(e.text());
        return out;
    }

    fs::path dir;
    std::unique_ptr<vt::SceneFile> scene;
    LogCapture log;
};

// ctest -R anim picks these tests by name.
using animClipAssets = ClipAssets;

// There is no `length` line here, which lets a test put one in front without causing a duplicate.
const char* kSlide = "track Hinge position\n  0 0 0 0\n  1 1 0 0\n";

TEST_F(animClipAssets, ScenesNameClipsAndShareOneCopy) {
    write("DoorOpen", kSlide);
    write("cupboard/Shelf", kSlide);
    vt::World world(dir);
    const auto problems = build(world, R"(object Door
  object Hinge
  component Animation
    clips DoorOpen cupboard/Shelf
    playAutomatically false
object Fan
  object Hinge
  component Animation
    clips DoorOpen
    clip cupboard/Shelf
object Lamp
  component Animation
    clips DoorOpen cupboard/Shelf
)");
    // Lamp has no Hinge child although its clips animate one, and that is not a problem at build
    // time.
    ASSERT_TRUE(problems.empty()) << problems[0];

    auto* door = world.find("Door")->get<vt::Animation>();
    auto* fan = world.find("Fan")->get<vt::Animation>();
    auto* lamp = world.find("Lamp")->get<vt::Animation>();
    ASSERT_EQ(door->states().size(), 2u);
    // A state is named after the last part of the reference: "cupboard/Shelf" becomes "Shelf".
    EXPECT_EQ(door->states()[1]->name(), "Shelf");
    EXPECT_FALSE(door->isPlaying());
    EXPECT_TRUE(fan->isPlaying("Shelf")) << "the clip field names the clip played on enable";
    EXPECT_FALSE(fan->isPlaying("DoorOpen"));
    EXPECT_TRUE(lamp->isPlaying("DoorOpen")) << "without it the first clip plays";
    // Comparing addresses, not contents, proves that both components use one loaded clip.
    EXPECT_EQ(&door->state("DoorOpen").clip(), &fan->state("DoorOpen").clip());

    const auto* type = vt::Registry::instance().byName("Animation");
    // Formatting gives back the full references as the scene wrote them, not the shorter state
    // names.
    EXPECT_EQ(type->field("clips")->format(*door), "DoorOpen cupboard/Shelf");
    EXPECT_EQ(type->field("clip")->format(*door), "none");
}

TEST_F(animClipAssets, SceneLinesReportBrokenAndMissingClips) {
    write("Broken", "wrap loop\ntrack Hinge position\n  0 0 0\n");
    vt::World world(dir);
    const auto problems = build(world, R"(object A
  component Animation
    clips Broken
object B
  component Animation
    clips Missing
object C
  component Animation
    clip ../Broken
)");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("test.scene:3: Animation.clips: item 1: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("Broken.clip:3: a key expects"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("test.scene:6:"), std::string::npos) << problems[1];
    EXPECT_NE(problems[1].find("no clip file (clip 'Missing')"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("test.scene:9:"), std::string::npos) << problems[2];
    EXPECT_NE(problems[2].find("not a name below assets/anim"), std::string::npos) << problems[2];
}

TEST_F(animClipAssets, AChangedFileIsReadAgain) {
    write("Walk", kSlide);
    std::vector<vt::LoadError> errors;
    auto first = vt::ClipLibrary::load(dir, "Walk", errors);
    EXPECT_EQ(vt::ClipLibrary::load(dir, "Walk", errors), first);
    // The new text is nine bytes longer, so the versions differ in size even if both writes fall
    // within one tick of the file clock.
    write("Walk", std::string("length 4\n") + kSlide);
    auto second = vt::ClipLibrary::load(dir, "Walk", errors);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->length(), 4);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
