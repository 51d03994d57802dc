// Models from glTF files: what the loader reads, skinned poses driven by a
// skeletal clip through Animation, and files it must refuse.
#include "platform/model/Model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipFile.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/ModelRenderer.h"

namespace {

// Root of the fixture tree, built from a compile-time source path, so the tests find it from
// whatever directory they are run in.
const std::filesystem::path kAssets = std::filesystem::path(VETTRA_SOURCE_DIR) / "tests/platform/model/fixtures";

// Reads the file byte for byte, with no whitespace skipped. A file that cannot be opened gives an
// empty vector rather than an error, so the caller has to check the size before using the bytes.
std::vector<std::uint8_t> fixtureBytes() {
    std::ifstream in(kAssets / "models/skinned.glb", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Receiver for the clip's event: the count shows how often the event fired, not just that it did.
struct StepCounter : vt::Component {
    int steps = 0;
    void step() { ++steps; }
};

}  // namespace

// The clip text in the event test addresses this operation as "StepCounter.step", so the
// component's name, the string here and that text have to change together.
VT_COMPONENT(StepCounter) { d.op("step", &StepCounter::step); }

namespace {

TEST(ModelLoad, ReadsMeshesMaterialsTexturesSkinAndClip) {
    std::string error;
    auto m = vt::ModelLibrary::load(kAssets, "skinned", error);
    ASSERT_TRUE(m) << error;
    ASSERT_EQ(m->materials.size(), 2u);
    EXPECT_EQ(m->materials[0].name, "Red");
    // Stops the test on a negative index, which the cast to std::size_t below would turn into a
    // huge subscript.
    ASSERT_GE(m->materials[0].baseColorImage, 0);
    const vt::GuiImage& tex = m->images[std::size_t(m->materials[0].baseColorImage)];
    EXPECT_EQ(tex.width, 4);
    EXPECT_EQ(tex.rgba[0], 255);  // red
    EXPECT_EQ(tex.rgba[2], 0);
    EXPECT_NEAR(m->materials[1].baseColor.b, 1.0f, 1e-4);
    ASSERT_EQ(m->meshes.size(), 1u);
    EXPECT_EQ(m->meshes[0].primitives.size(), 2u);  // one per material
    for (const auto& p : m->meshes[0].primitives) EXPECT_TRUE(p.skinned);
    ASSERT_EQ(m->skins.size(), 1u);
    EXPECT_EQ(m->pathFrom(m->skins[0].root, m->findNode("Tip")), "Root/Tip");
    const vt::ModelAnimation* bend = m->findAnimation("Bend");
    ASSERT_TRUE(bend);
    EXPECT_NEAR(bend->length, 1.0f, 1e-4);
}

// One object, Arm, carries the renderer, the event counter and the animation. No world frame is
// run: the tests move the clip by calling evaluate() and then read the pose from the renderer, so
// each result depends only on the steps they pass.
class SkinnedPose : public ::testing::Test {
protected:
    SkinnedPose() : world(kAssets) {
        world.addSystem<vt::AnimationSystem>(world);
        arm = world.create("Arm");
        // Off the origin on purpose: expected positions include the 5, so a pose that left out the
        // object's own transform would fail.
        arm->setPosition({5, 0, 0});
        std::string error;
        renderer = arm->add<vt::ModelRenderer>();
        renderer->model.model = vt::ModelLibrary::load(kAssets, "skinned", error);
        renderer->model.name = "skinned";
        counter = arm->add<StepCounter>();
        anim = arm->add<vt::Animation>();
        // Nothing plays until a test calls play(), which keeps the rest pose intact for the first
        // test.
        anim->playAutomatically = false;
        // Comes after the model is assigned, because the joints to bind are the ones that model
        // describes. Afterwards they can be found as children of Arm, such as "Root/Tip".
        renderer->bindJoints();
    }
    // Parse errors are reported as non-fatal failures with their text, and the result is still
    // returned. kAssets is passed because a "skeleton" line names a model that is looked up while
    // parsing.
    std::shared_ptr<vt::Clip> clip(const std::string& text) {
        std::vector<vt::LoadError> errors;
        auto c = vt::parseClipText(text, "test.clip", "Bend", errors, kAssets);
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        return c;
    }
    // Where the column's top corner (-x after the file's mirror, 2 m up, +z) goes under the current pose.
    vt::Vec3 topCorner() {
        std::vector<vt::Mat4> joints;
        renderer->skinMatrices(0, joints);
        const int tip = 1;  // skin order: Root, Tip
        // Uses the Tip matrix alone, so it stands for a vertex that follows only that joint. With
        // w = 1 the translation applies: at rest (-0.1, 2, 0.1) becomes (4.9, 2, 0.1) with Arm at
        // x = 5.
        return vt::Vec3(joints[tip] * vt::Vec4(-0.1f, 2.0f, 0.1f, 1));
    }
    vt::World world;
    vt::Object* arm;
    vt::ModelRenderer* renderer;
    StepCounter* counter;
    vt::Animation* anim;
};

TEST_F(SkinnedPose, JointsAreChildObjectsInTheRestPose) {
    vt::Object* tip = arm->findChild("Root/Tip");
    ASSERT_TRUE(tip);
    EXPECT_NEAR(glm::distance(tip->position(), vt::Vec3(5, 1, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(topCorner(), vt::Vec3(4.9f, 2, 0.1f)), 0, 1e-4);
}

TEST_F(SkinnedPose, ClipFromTheFileBendsTheTipAndFiresItsEvent) {
    anim->addClip(clip("skeleton skinned Bend\nevent 0.5 StepCounter.step\n"));
    ASSERT_TRUE(anim->play("Bend"));
    // evaluate() takes a step, not an absolute time: 0.25 leaves the clip short of the event at
    // 0.5, and the 0.75 after it brings the clip to 1.0.
    anim->evaluate(0.25f);
    EXPECT_EQ(counter->steps, 0);
    anim->evaluate(0.75f);  // past the event, to the end: a quarter turn about z
    EXPECT_EQ(counter->steps, 1);
    // The tip joint turns the upper half about the joint at 1 m (mirrored, so the other way round):
    // (-0.1, 1) above it -> (1, 0.1) in x, y.
    EXPECT_NEAR(glm::distance(topCorner(), vt::Vec3(5 + 1.0f, 1.1f, 0.1f)), 0, 1e-3) << topCorner().x << ","
                                                                                       << topCorner().y;
    // Backwards from the end, half way: 45 degrees.
    anim->state("Bend").speed = -1;
    anim->play("Bend");
    // From 1.0 at speed -1 this lands on 0.5, exactly the event's time, so an event on the end
    // point of a backward step counts as reached.
    anim->evaluate(0.5f);
    const float c = std::cos(glm::radians(45.0f)), s = std::sin(glm::radians(45.0f));
    // The corner's offset from the joint, (-0.1, 1), turned 45 degrees clockwise: x = -0.0707 +
    // 0.7071 = 0.636 and y = 0.0707 + 0.7071 = 0.778. Adding the joint at (5, 1) gives about
    // (5.636, 1.778).
    const vt::Vec3 want(5 - 0.1f * c + 1.0f * s, 1 + 0.1f * s + 1.0f * c, 0.1f);
    EXPECT_NEAR(glm::distance(topCorner(), want), 0, 1e-3);
    EXPECT_EQ(counter->steps, 2);  // the event fires on the way back too
}

TEST(ModelLoad, RefusesBrokenFilesWithAReason) {
    const auto good = fixtureBytes();
    // Catches a fixture that could not be read; the halved copy and the write to byte 20 below
    // both need real content.
    ASSERT_GT(good.size(), 100u);
    // A buffer of 12 bytes whose accessor claims 10 positions (120 bytes).
    const std::string overrun = R"({"asset":{"version":"2.0"},
      "buffers":[{"byteLength":12,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAA"}],
      "bufferViews":[{"buffer":0,"byteLength":12}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":10,"type":"VEC3"}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
    // One position fills the first 12 bytes and one index the last 4. With a single vertex only
    // index 0 is valid, and the refusal has to name the offending value.
    const std::string badIndex = R"({"asset":{"version":"2.0"},
      "buffers":[{"byteLength":16,"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAACQAAAA=="}],
      "bufferViews":[{"buffer":0,"byteLength":12},{"buffer":0,"byteOffset":12,"byteLength":4}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":1,"type":"VEC3"},
                   {"bufferView":1,"componentType":5125,"count":1,"type":"SCALAR"}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
    // Two nodes that are each other's child: following children without a check would never end.
    const std::string cycle = R"({"asset":{"version":"2.0"},"nodes":[{"children":[1]},{"children":[0]}]})";
    auto bytesOf = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // The reason is a fragment the error text must contain, so a file refused on the wrong grounds
    // still fails the test.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)), "truncated"},
        {"empty", {}, "not a glTF file"},
        {"noise", std::vector<std::uint8_t>(200, 0x5a), "not a readable glTF"},
        {"accessor past its buffer", bytesOf(overrun), "past"},
        {"index past the vertices", bytesOf(badIndex), "index 9"},
        {"node cycle", bytesOf(cycle), "cycle"},
    };
    // The binary header's length is right but the JSON inside is cut.
    auto cutJson = good;
    // A binary glTF has a 12-byte header and an 8-byte chunk header, so byte 20 is the first
    // character of the JSON. No length changes, which leaves the JSON parser as the one to object.
    cutJson[20] = '#';
    cases.push_back({"bad JSON in a whole file", cutJson, "not a readable glTF"});
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(vt::parseModel(c.bytes, "x.glb", error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // rfind with position 0 can match only at the very start, so this requires the message to
        // begin with the file name.
        EXPECT_EQ(error.rfind("x.glb", 0), 0u) << c.what << ": " << error;
    }
}

TEST(ModelLoad, ClipFileNamesAMissingAnimation) {
    std::vector<vt::LoadError> errors;
    EXPECT_FALSE(vt::parseClipText("skeleton skinned Fly\n", "a.clip", "Fly", errors, kAssets));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text().find("no animation 'Fly'"), std::string::npos) << errors[0].text();
    // Emptied so that the count below belongs to the second call alone.
    errors.clear();
    // The model name climbs out of its folder with "..", and that has to be refused with a single
    // error even though the animation name is one the fixture has.
    EXPECT_FALSE(vt::parseClipText("skeleton ../skinned Bend\n", "a.clip", "Bend", errors, kAssets));
    ASSERT_EQ(errors.size(), 1u);
}

}  // namespace
