/*
 * Runs console scripts against small worlds and checks their exit code and printed text: 0 when
 * they succeed, 1 when an expectation fails or a reference is missing, 2 when the script itself is
 * wrong. A script is parsed, then a ScriptRunner advances it between world frames, so waits use
 * simulated time. Paths in the scripts reach components through the names registered for them. The
 * last test starts the real program instead and reads its process exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/console/Script.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

using namespace vt;

namespace {

// The component the scripts act on. The switched counter is left unregistered, so C++ can read it
// but a script cannot.
struct Lamp : Component {
    bool lit = false;
    float brightness = 0.5f;
    Ref<Object> bulb;
    int switched = 0;
    void update() override {
        // Rises by one per second and stops at 1, so from 0.5 a lit lamp is full after half a
        // second.
        if (lit) brightness = std::min(1.0f, brightness + deltaTime());
    }
    void toggle() {
        lit = !lit;
        ++switched;
    }
    Ref<Object> shade;  // followed only by screw()
    // The shade is unset in these tests, so calling this raises a missing reference.
    void screw() { shade->setName("screwed"); }
    Vec3 glow() const { return {brightness, 0, 2 * brightness}; }
};
VT_COMPONENT(Lamp) {
    d.field("lit", &Lamp::lit);
    d.field("brightness", &Lamp::brightness);
    d.field("bulb", &Lamp::bulb);
    d.field("shade", &Lamp::shade);
    // A reading is computed on demand from a method, so scripts can get it but not set it.
    d.reading("glow", &Lamp::glow);
    d.op("toggle", &Lamp::toggle);
    d.op("screw", &Lamp::screw);
}

struct ConsoleTest : ::testing::Test {
    World world;
    std::ostringstream out;
    Lamp* lamp = nullptr;
    void SetUp() override {
        // An in-memory store gives each test empty preferences and leaves nothing on disk.
        setPrefs(Store::inMemory());
        Object* hall = world.create("Hall");
        Object* l = world.create("Lamp", hall);
        l->setTag("light");
        lamp = l->add<Lamp>();
        // The tree is Hall/Lamp/Bulb, with the bulb also reachable as a reference field of the
        // lamp.
        lamp->bulb.reset(world.create("Bulb", l));
    }
    // Parses and runs a script and returns its exit code. A parse error is printed to the same
    // stream as runtime output and gives 2, so tests need not care at which stage a script was
    // rejected.
    int run(const std::string& text) {
        Script s;
        std::string error;
        if (!parseScript(text, "t.vts", s, error)) {
            out << error << "\n";
            return 2;
        }
        ScriptRunner r(world, std::move(s), out);
        // One frame runs after an advance that leaves work to do. The guard ends a script that
        // would never finish.
        for (int guard = 0; guard < 100000 && r.advance(); ++guard) world.frame(1.0f / 60);
        return r.exitCode();
    }
};

}  // namespace

TEST_F(ConsoleTest, SetGetExpectAndWait) {
    // The last line fails on purpose, so the whole script exits 2 although the lines before it
    // pass. Half a second of waiting takes the brightness from 0.5 to 1.
    EXPECT_EQ(run("set Lamp.lit true\n"
                  "wait 0.5\n"
                  "expect Lamp.brightness == 1\n"
                  "get Hall/Lamp:Lamp.lit\n"
                  "expect obj[tag:light].name == Lamp\n"
                  "expect obj[Lamp.bulb].exists == true\n"
                  "expect obj[Nothing].exists == false\n"
                  "set pref:DiffData 2\n"
                  "expect pref:DiffData == 2\n"
                  "set pref:Language \"Svenska\"\n"
                  "call Lamp.toggle\n"
                  "expect Lamp:Lamp.switched == 1\n"),
              2)  // 'switched' is not a registered field
        << out.str();
    EXPECT_NE(out.str().find("Hall/Lamp:Lamp.lit = true"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("t.vts:12: Lamp has no field 'switched'"), std::string::npos) << out.str();
    EXPECT_EQ(lamp->switched, 1);
}

TEST_F(ConsoleTest, FailedExpectationsExitOneWithWantedAndActual) {
    EXPECT_EQ(run("expect Lamp.brightness > 0.7\n"), 1);
    EXPECT_NE(out.str().find("t.vts:1: expected Lamp.brightness > 0.7, got 0.5"), std::string::npos) << out.str();
    out.str("");
    const float before = world.time.unscaledTime;
    EXPECT_EQ(run("\nwait-until Lamp.lit == true 0.25\n"), 1);
    // The timeout is measured in world time; the slack is a little under two frames.
    EXPECT_NEAR(world.time.unscaledTime - before, 0.25f, 0.03f);
    EXPECT_NE(out.str().find("t.vts:2: expected Lamp.lit == true, got false"), std::string::npos) << out.str();
}

TEST_F(ConsoleTest, WaitUntilReturnsAsSoonAsItHolds) {
    // 0.75 is reached after about 0.25 s. Waiting on towards the 5 s timeout would push the
    // brightness past 0.8 and fail the last line.
    EXPECT_EQ(run("set Lamp.lit true\nwait-until Lamp.brightness >= 0.75 5\nexpect Lamp.brightness < 0.8\n"), 0)
        << out.str();
}

TEST_F(ConsoleTest, BadScriptsExitTwo) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"jump 3\n", "t.vts:1: unknown command 'jump'"},
        {"wait\n", "t.vts:1: usage: wait SECONDS"},
        {"expect Lamp.lit\n", "t.vts:1: usage: expect PATH OP VALUE"},
        {"get Nope.field\n", "t.vts:1: unknown component 'Nope'"},
        {"get Lamp.nope\n", "t.vts:1: Lamp has no field 'nope'"},
        {"set Lamp.brightness bright\n", "t.vts:1: Lamp.brightness: expects a number"},
        {"expect Lamp.lit ~ true\n", "t.vts:1: unknown comparison '~'"},
        {"expect obj[Ghost].name == x\n", "t.vts:1: no object 'Ghost'"},
        {"wait soon\n", "t.vts:1: wait expects a number >= 0"},
        {"say \"unclosed\n", "t.vts:1: unclosed quote"},
    };
    for (const Case& c : cases) {
        // Clears the output so that an earlier case's message cannot satisfy this one.
        out.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << c.script << " printed: " << out.str();
    }
}

TEST_F(ConsoleTest, PartsOfValuesDistancesAndReadings) {
    // Hall stays at the origin, so the distance is 5 by the 3-4-5 triangle. The bulb moves along
    // with its parent, so it stays at distance 0 from the lamp.
    world.find("Lamp")->setPosition({3, 4, 0});
    EXPECT_EQ(run("expect obj[Lamp].position.y > 3.5\n"
                  "expect obj[Lamp].position.x == 3\n"
                  "expect dist Hall Lamp == 5\n"
                  "expect dist Lamp.bulb tag:light < 0.01\n"
                  "wait-until dist Hall Lamp >= 5 1\n"
                  "get dist Hall Lamp\n"
                  "expect Lamp.glow == 0.5,0,1\n"
                  "expect Lamp.glow.z >= 1\n"),
              0)
        << out.str();
    EXPECT_NE(out.str().find("dist Hall Lamp = 5"), std::string::npos) << out.str();
    struct Case {
        const char *script, *message;
    } bad[] = {
        {"expect obj[Lamp].position.q == 1\n", "unknown object attribute 'position.q'"},
        {"expect Lamp.lit.x == 1\n", "Lamp has no field 'lit.x'"},
        {"expect dist Hall Ghost < 1\n", "no object 'Ghost'"},
        {"expect dist Hall < 1\n", "usage: expect PATH OP VALUE"},
        {"set Lamp.glow 1,2,3\n", "Lamp.glow: is worked out by the component and cannot be set"},
    };
    for (const Case& c : bad) {
        out.str("");
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << c.script << " printed: " << out.str();
    }
}

TEST_F(ConsoleTest, AMissingReferenceFailsTheScriptUnlessItIsExpected) {
    // The final expectation holds, so the exit code 1 comes from the missing reference alone.
    EXPECT_EQ(run("frames 2\ncall Lamp.screw\nframes 2\nexpect Lamp.lit == false\n"), 1);
    EXPECT_NE(out.str().find("t.vts:2: Lamp.shade on 'Hall/Lamp': missing reference: object not set (component "
                             "Lamp, field shade, object 'Hall/Lamp')"),
              std::string::npos)
        << out.str();

    // A new world, because a missing reference is reported once per place and this one has already
    // been reported in the fixture's world.
    World fresh;
    fresh.create("Lamp")->add<Lamp>();
    const auto runIn = [&](const std::string& text) {
        Script sc;
        std::string error;
        EXPECT_TRUE(parseScript(text, "t.vts", sc, error)) << error;
        ScriptRunner r(fresh, std::move(sc), out);
        while (r.advance()) fresh.frame(1.0f / 60);
        return r.exitCode();
    };
    out.str("");
    // The expectation is declared before the call that triggers it, and turns the report into a
    // success.
    EXPECT_EQ(runIn("expect-missing-reference Lamp.shade\ncall Lamp.screw\nframes 2\n"), 0) << out.str();
    // Nothing follows the bulb here, so the declared expectation itself fails.
    EXPECT_EQ(runIn("expect-missing-reference Lamp.bulb\nframes 2\n"), 1);
    EXPECT_NE(out.str().find("t.vts:1: expected a missing reference of Lamp.bulb, none was reported"),
              std::string::npos)
        << out.str();
}

TEST_F(ConsoleTest, ComparisonsByValueKind) {
    struct Case {
        // Numbers match within a small tolerance, lists are compared part by part, and text is
        // case sensitive.
        const char *actual, *op, *wanted;
        bool holds;
    } cases[] = {
        {"1", "==", "1.0004", true}, {"1,2,3", "==", "1,2,3.0001", true}, {"1,2,3", "!=", "1,2,4", true},
        {"2", "<", "3", true},       {"3", "<=", "3", true},              {"Player", "==", "Player", true},
        {"Player", "!=", "player", true}, {"true", "==", "false", false},
    };
    for (const Case& c : cases) {
        // Starts out as the wrong answer, so a comparison that leaves the result untouched is
        // caught.
        bool holds = !c.holds;
        std::string error;
        ASSERT_TRUE(compareValues(c.actual, c.op, c.wanted, holds, error)) << error;
        EXPECT_EQ(holds, c.holds) << c.actual << " " << c.op << " " << c.wanted;
    }
    bool holds;
    std::string error;
    // Text has no order here: the comparison is refused instead of answered.
    EXPECT_FALSE(compareValues("abc", "<", "abd", holds, error));
}

TEST(VettraProgram, ExitCodesOfAHeadlessRun) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("vt_console_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto status = [&](const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program reads it.
        std::ofstream(dir / "s.vts") << script;
        const std::string cmd = std::string(VETTRA_BINARY) + " --headless --scene Scene --data-dir " +
                                (dir / "data").string() + " --script " + (dir / "s.vts").string() +
                                " >/dev/null 2>&1";
        const int rc = std::system(cmd.c_str());
        // A program ended by a signal has no exit code; -1 keeps it from matching an expected one.
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    EXPECT_EQ(status("expect scene == Scene\nset pref:slideData 200\n"), 0);
    EXPECT_EQ(status("expect pref:slideData == 200\n"), 0);  // stored across runs
    EXPECT_EQ(status("expect scene == Menu\n"), 1);
    EXPECT_EQ(status("fly away\n"), 2);
    fs::remove_all(dir);
}
