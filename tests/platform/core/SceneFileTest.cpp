/*
 * Writes small scene, template and part files into a temporary folder, then loads them into a
 * World or runs them through the checker. The fixture creates the folder and its build list before
 * a test and deletes them afterwards. Loading tests look at the objects, fields and references
 * that come out, while checker tests compare error texts, which carry the file path and line. The
 * components at the top exist to give the scene text something to fill in. Files have to be
 * written before the load or check that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

using namespace vt;
namespace fs = std::filesystem;

namespace {

// Has a field for the kinds of value that the scene text below sets. A new member also needs a
// d.field line to be settable from a scene, because an unregistered name such as 'colour' is
// reported as an error. The static member is registered separately with VT_CLASS_VALUE.
struct Widget : Component {
    int count = 0;
    float speed = 1;
    bool on = false;
    std::string label;
    Vec3 offset{0};
    Color tint;
    Ref<Object> target;
    Ref<Widget> buddy;
    std::vector<Ref<Object>> points;
    TemplateRef spawn;
    static int made;
};
// ClassValuesRegisterAndReset expects this starting value twice, once as the text "7" and once
// after the reset, so change them together.
int Widget::made = 7;

VT_COMPONENT(Widget) {
    d.field("count", &Widget::count);
    d.field("speed", &Widget::speed);
    d.field("on", &Widget::on);
    d.field("label", &Widget::label);
    d.field("offset", &Widget::offset);
    d.field("tint", &Widget::tint);
    d.field("target", &Widget::target);
    d.field("buddy", &Widget::buddy);
    d.field("points", &Widget::points);
    d.field("spawn", &Widget::spawn);
}
VT_CLASS_VALUE(Widget, made);

struct Needy : Component {
    Ref<Object> must;
};
VT_COMPONENT(Needy) { d.field("must", &Needy::must).required(); }

// Marks its own object from awake(), so the mark is already in place when a later scene load
// decides what to drop.
struct Keeper : Component {
    void awake() override { object().keepAcrossLoads(); }
};
VT_COMPONENT(Keeper) {}

class SceneFileTest : public ::testing::Test {
protected:
    // The process id and test name keep runs that happen at the same time out of each other's
    // folders, which matters because TearDown deletes the whole tree.
    fs::path dir = fs::temp_directory_path() / ("vt_scene_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::create_directories(dir / "scenes" / "templates");
        // Position in this list is the build index, counted from 0: Loader 0, Menu 1, Scene 2.
        // Tests below rely on Scene being 2, both in sceneIndex() and in loadScene(2).
        write("scenes/build.txt", "Loader\nMenu\nScene\n");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. It does not create folders; a new subfolder has to be made first.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Reuses one file name, so a second call in the same test replaces the first text. Expected
    // messages therefore start with the path of scenes/Check.scene.
    std::vector<std::string> check(const std::string& text) {
        write("scenes/Check.scene", text);
        std::vector<std::string> out;
        for (auto& e : checkSceneFile(dir / "scenes/Check.scene", dir)) out.push_back(e.text());
        return out;
    }
};

}  // namespace

TEST_F(SceneFileTest, BuildsObjectsFieldsAndReferences) {
    write("scenes/templates/Crate.tpl",
          "template Crate\n"
          "  tag crate\n"
          "  component Widget\n"
          "    count 3\n"
          "    target ./Lid\n"
          "  object Lid\n"
          "    pos 0 1 0\n");
    // Hall's Widget names Lamp, "Big crate", Nav1 and Nav2 before any of them is declared, so
    // references have to be resolved after the objects are built. The use block at the end changes
    // the template's Widget and its Lid instead of adding new ones.
    write("scenes/Scene.scene",
          "object House\n"
          "  object Hall\n"
          "    pos 1 2 3\n"
          "    rot 0 90 0\n"
          "    component Widget\n"
          "      count 5\n"
          "      speed 2.5\n"
          "      on true\n"
          "      label \"Hello there\"\n"
          "      offset 1,2,3\n"
          "      tint 1 0 0 0.5\n"
          "      target House/Hall/Lamp\n"
          "      buddy \"Big crate\"\n"
          "      points Nav1 Nav2\n"
          "      spawn Crate\n"
          "    object Lamp\n"
          "      active false\n"
          "object Nav1\n"
          "object Nav2\n"
          "use Crate as \"Big crate\"\n"
          "  pos 5 0 0\n"
          "  component Widget\n"
          "    speed 9\n"
          "  edit Lid\n"
          "    tag lid\n");
    World world(dir);
    ASSERT_TRUE(world.loadSceneNow("Scene"));
    EXPECT_EQ(world.sceneName(), "Scene");
    EXPECT_EQ(world.sceneIndex(), 2);
    Object* hall = world.find("House/Hall");
    ASSERT_TRUE(hall);
    auto* w = hall->get<Widget>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->count, 5);
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_TRUE(w->on);
    EXPECT_EQ(w->label, "Hello there");
    EXPECT_EQ(w->offset, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(w->tint.a, 0.5f);
    // Lamp is loaded with active false, so a reference must be able to reach an inactive object.
    EXPECT_EQ(w->target.tryGet(), world.findAny("Lamp"));
    ASSERT_EQ(w->points.size(), 2u);
    EXPECT_EQ(w->points[1].tryGet(), world.find("Nav2"));
    Object* crate = world.find("Big crate");
    ASSERT_TRUE(crate);
    // The scene text names an object, but the field is a Ref<Widget>, so it resolves to the Widget
    // on that object.
    EXPECT_EQ(w->buddy.tryGet(), crate->get<Widget>());
    EXPECT_EQ(crate->tag(), "crate");
    EXPECT_EQ(crate->get<Widget>()->count, 3);  // from the template
    EXPECT_FLOAT_EQ(crate->get<Widget>()->speed, 9);  // merged override
    EXPECT_EQ(crate->getAll<Widget>().size(), 1u);
    EXPECT_EQ(crate->child("Lid")->tag(), "lid");
    EXPECT_EQ(crate->get<Widget>()->target.tryGet(), crate->child("Lid"));

    ASSERT_TRUE(w->spawn);
    Object* copy = world.instantiate(*w->spawn.tpl, {0, 0, 9}, Quat(1, 0, 0, 0));
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->position(), Vec3(0, 0, 9));
    // The template says ./Lid. If that were resolved once for the template, the copy would point
    // at another crate's Lid.
    EXPECT_EQ(copy->get<Widget>()->target.tryGet(), copy->child("Lid"));  // relative to the copy
}

TEST_F(SceneFileTest, CheckerReportsEveryProblemWithFileAndLine) {
    auto errors = check(
        "object A\n"                 // 1
        "  component Nonsense\n"     // 2
        "  component Widget\n"       // 3
        "    count many\n"           // 4
        "    colour red\n"           // 5
        "    target Nowhere\n"       // 6
        "    offset 1 2\n"           // 7
        "  component Needy\n"        // 8
        "  wobble 3\n"               // 9
        "use Missing\n"              // 10
        "object \"unclosed\n");      // 11
    const std::string f = (dir / "scenes/Check.scene").string();
    const std::vector<std::string> want = {
        f + ":11: unclosed quote",
        f + ":9: unknown object property 'wobble'",
        f + ":2: unknown component 'Nonsense'",
        f + ":4: Widget.count: expects a whole number",
        f + ":5: Widget has no field 'colour'",
        f + ":7: Widget.offset: expects 3 numbers",
        f + ":10: unknown template 'Missing'",
        f + ":6: reference 'Nowhere' resolves to nothing",
        f + ":8: Needy.must is required but not set (on 'A')",
    };
    EXPECT_EQ(errors, want);
}

TEST_F(SceneFileTest, CleanFileChecksClean) {
    // B is declared after A, so this also shows that a forward reference satisfies a required
    // field.
    EXPECT_TRUE(check("object A\n  component Needy\n    must B\nobject B\n").empty());
}

TEST_F(SceneFileTest, SceneLoadKeepsMarkedObjectsAndDropsTheRest) {
    write("scenes/Menu.scene", "object Keep\n  component Keeper\nobject Drop\n");
    write("scenes/Scene.scene", "object Fresh\n");
    World world(dir);
    ASSERT_TRUE(world.loadSceneNow("Menu"));
    // Ref handles can still be asked valid() after the object is gone, which a plain pointer to
    // Drop could not.
    Ref<Object> keep(world.find("Keep")), drop(world.find("Drop"));
    world.loadScene(2);  // by build index, at the end of the frame
    // loadScene only queues the change, so Drop must survive until the frame below carries it out.
    EXPECT_TRUE(drop.valid());
    world.frame(0.016f);
    EXPECT_EQ(world.sceneName(), "Scene");
    EXPECT_TRUE(keep.valid());
    EXPECT_FALSE(drop.valid());
    EXPECT_TRUE(world.find("Fresh"));
}

TEST_F(SceneFileTest, ClassValuesRegisterAndReset) {
    const ClassValue* v = Registry::instance().classValue("Widget", "made");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->format(), "7");
    Widget::made = 12;
    Registry::instance().resetClassValues();
    EXPECT_EQ(Widget::made, 7);
}

TEST_F(SceneFileTest, IncludedPartsBuildIntoOneScene) {
    fs::create_directories(dir / "scenes" / "house");
    write("scenes/house/hall.part", "object Hall\n  component Widget\n    target Cellar\n");
    // An include path is relative to the file that contains it: hall.part is found next to
    // cellar.part, while the scene has to write house/cellar.part.
    write("scenes/house/cellar.part", "include hall.part\nobject Cellar\n");
    write("scenes/Scene.scene", "include house/cellar.part\nobject Yard\n  component Widget\n    target Hall\n");
    World world(dir);
    ASSERT_TRUE(world.loadSceneNow("Scene"));
    EXPECT_EQ(world.find("Hall")->get<Widget>()->target.tryGet(), world.find("Cellar"));
    EXPECT_EQ(world.find("Yard")->get<Widget>()->target.tryGet(), world.find("Hall"));
    // Hall, Cellar and Yard: the parts add their objects at the top level, with no extra parent
    // for an include.
    EXPECT_EQ(world.roots().size(), 3u);

    const auto errors = check("object A\ninclude nowhere.part\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(":2: cannot read included file 'nowhere.part'"), std::string::npos) << errors[0];
    // The loop runs through two files, Loop.scene to loop.part and back, so comparing a file with
    // its direct includer would not catch it. It must end in one error, not in endless reading.
    write("scenes/house/loop.part", "include ../Loop.scene\n");
    write("scenes/Loop.scene", "include house/loop.part\n");
    std::vector<LoadError> loopErrors;
    SceneLibrary lib(dir);
    lib.scene("Loop", loopErrors);
    ASSERT_EQ(loopErrors.size(), 1u);
    EXPECT_NE(loopErrors[0].text().find("includes itself"), std::string::npos) << loopErrors[0].text();
}

namespace {
// Reads a fixture from the source tree byte for byte, without newline translation. A file that
// cannot be opened gives an empty string, not an error, so a misspelt name shows up only in the
// caller's expectations.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VETTRA_SOURCE_DIR) + "/tests/platform/core/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST_F(SceneFileTest, TemplateThatUsesItselfIsRefusedByName) {
    const std::string f = (dir / "scenes/Check.scene").string();
    const auto errors = check(fixture("template-uses-itself.scene"));
    const std::vector<std::string> want = {f + ":2: template T uses itself", f + ":3: template T uses itself"};
    EXPECT_EQ(errors, want);
}

TEST_F(SceneFileTest, TemplatesThatMultiplyStopAtTheObjectCap) {
    write("scenes/Scene.scene", fixture("templates-double-twenty-times.scene"));
    World world(dir);
    std::vector<LoadError> errors;
    const SceneFile* scene = world.scenes().scene("Scene", errors);
    ASSERT_TRUE(scene);
    BuildOptions options;
    options.maxObjects = 1000;
    // Calls buildScene directly because the cap is passed in through BuildOptions. Reaching it
    // must give a single error and leave no more than 1000 objects in the world.
    errors = buildScene(world, *scene, options);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text().find("more than 1000 objects"), std::string::npos) << errors[0].text();
    EXPECT_LE(world.objects().size(), 1000u);
}

TEST_F(SceneFileTest, IncludesAndScenesStayInsideTheAssetsAsRegularFiles) {
    const std::string f = (dir / "scenes/Check.scene").string();
    struct Case {
        const char* fixture;
        const char* says;
    };
    for (const Case& c : {Case{"include-dev-zero.scene", "outside the assets folder"},
                          Case{"include-outside.part.scene", "outside the assets folder"},
                          Case{"include-folder.scene", "is a folder"}}) {
        const auto errors = check(fixture(c.fixture));
        ASSERT_EQ(errors.size(), 1u) << c.fixture;
        EXPECT_EQ(errors[0].rfind(f + ":1: cannot read included file", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
    // Larger than any scene part of ours.
    write("scenes/big.part", std::string(5u << 20, '#'));
    // The part is 5 << 20 = 5,242,880 characters long. A size limit raised to that or beyond would
    // make this expectation fail.
    const auto big = check("include big.part\n");
    ASSERT_EQ(big.size(), 1u);
    EXPECT_NE(big[0].find("larger than"), std::string::npos) << big[0];

    // Scene names are looked up in the scenes folder only.
    fs::create_directories(dir / "elsewhere");
    // The file exists and holds a valid object, so the failed loads below come from where it lies,
    // not from a missing or broken scene.
    write("elsewhere/Outside.scene", "object Outside\n");
    World world(dir);
    EXPECT_FALSE(world.loadSceneNow("../elsewhere/Outside"));
    // Joining an absolute path onto a folder with std::filesystem discards the folder, so this
    // form needs its own check besides the "../" one.
    EXPECT_FALSE(world.loadSceneNow(fs::absolute(dir / "elsewhere/Outside").string()));
    EXPECT_FALSE(world.find("Outside"));
}

TEST_F(SceneFileTest, DeepNestingIsRefusedWithAClearError) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += std::string(std::size_t(i), ' ') + "object O\n";
    const auto errors = check(text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(":65: blocks nest deeper than 64 levels"), std::string::npos) << errors[0];
}
