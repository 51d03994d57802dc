// The console's axis, tap, press and release commands played through scripts.
#include <sstream>

#include "InputTestUtil.h"
#include "platform/console/Script.h"
#include "platform/core/Registry.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/input/InputCommands.h"

namespace vt::test {

// A screen button as the game's buttons are: it counts touches that end on it
// (taps), touches that begin on it, and whether a finger is on it now.
struct TouchCounter : GuiTexture {
    // Running totals that are never reset, so a script can check how often something happened
    // since the test began.
    int taps = 0, downs = 0;
    bool held = false;
    void update() override {
        // Worked out anew in each update, so it drops back to false once no finger rests here.
        held = false;
        for (const Touch& t : Input::touches()) {
            if (!hitTest(t.position)) continue;
            if (t.phase == TouchPhase::Ended) ++taps;
            if (t.phase == TouchPhase::Began) ++downs;
            // Only a resting finger counts: the frame in which it lands is Began, so a press shows
            // as held from a later frame on.
            if (t.phase == TouchPhase::Stationary) held = true;
        }
    }
};

// Reads the axes into fields so that scripts can expect them.
struct AxisProbe : Component {
    float vertical = 0, mouseX = 0;
    void update() override {
        vertical = Input::getAxis("Vertical");
        mouseX = Input::getAxis("Mouse X");
    }
};

// Makes the fields readable by name in scripts, as in "PickUpButton:TouchCounter.taps". A field
// left out here could not be named in an expect line.
VT_COMPONENT(TouchCounter) {
    d.field("taps", &TouchCounter::taps);
    d.field("downs", &TouchCounter::downs);
    d.field("held", &TouchCounter::held);
}
VT_COMPONENT(AxisProbe) {
    d.field("vertical", &AxisProbe::vertical);
    d.field("mouseX", &AxisProbe::mouseX);
}

namespace {

// GoogleTest builds a new fixture for each test, so worlds, counters and output start fresh.
struct inputCommands : ::testing::Test {
    InputWorld w;
    std::ostringstream out;
    TouchCounter* button = nullptr;

    void SetUp() override {
        // Runs once per test in the same process, so registering the commands again must do no
        // harm.
        registerInputCommands();
        button = w.world.create("PickUpButton")->add<TouchCounter>();
        button->anchor = Anchor::BottomRight;
        button->pixelInset = {1100, 100, 120, 120};
        w.world.create("Probe")->add<AxisProbe>();
        // Has no GUI component, so that tapping it is a mistake the tests can provoke.
        w.world.create("Plain");
    }
    // Plays a script to its end and returns its exit code, or 2 if it does not parse. Parse errors
    // and the runner's output both go to out, which the tests print on failure.
    int run(const std::string& text) {
        Script s;
        std::string error;
        if (!parseScript(text, "t.vts", s, error)) {
            out << error << "\n";
            return 2;
        }
        ScriptRunner r(w.world, std::move(s), out);
        // advance() comes before the frame, so what a command injects is seen by the frame that
        // follows. The guard ends a script that never finishes after 1000 frames.
        for (int guard = 0; guard < 1000 && r.advance(); ++guard) w.frame();
        return r.exitCode();
    }
};

TEST_F(inputCommands, TapHasEndedOnTheTargetBeforeTheNextCommand) {
    // No frames command stands between the tap and the checks, so tap itself must wait until the
    // touch has begun and ended.
    EXPECT_EQ(run("tap PickUpButton\n"
                  "expect PickUpButton:TouchCounter.taps == 1\n"
                  "expect PickUpButton:TouchCounter.downs == 1\n"),
              0)
        << out.str();
}

TEST_F(inputCommands, PressHoldsUntilRelease) {
    // The touch begins in one frame and rests in later ones, hence the wait before held is
    // checked. The release is checked at once, so it has to wait for the lift as tap does.
    EXPECT_EQ(run("press PickUpButton\n"
                  "frames 3\n"
                  "expect PickUpButton:TouchCounter.held == true\n"
                  "expect PickUpButton:TouchCounter.taps == 0\n"
                  "release PickUpButton\n"
                  "expect PickUpButton:TouchCounter.taps == 1\n"),
              0)
        << out.str();
}

TEST_F(inputCommands, AxisHoldsUntilZero) {
    // The second Mouse X value replaces the first: 0.25 is expected, not 0.75. Setting Vertical to
    // 0 must leave the other hold alone.
    EXPECT_EQ(run("axis Vertical 1\n"
                  "frames 5\n"
                  "expect Probe:AxisProbe.vertical == 1\n"
                  "axis \"Mouse X\" 0.5\n"
                  "axis Mouse X 0.25\n"  // unquoted reads the same
                  "axis Vertical 0\n"
                  "frames 1\n"
                  "expect Probe:AxisProbe.vertical == 0\n"
                  "expect Probe:AxisProbe.mouseX == 0.25\n"),
              0)
        << out.str();
}

TEST_F(inputCommands, MistakesAreBadUsage) {
    // These run one after another in the same world, so keep the release case ahead of the one
    // that presses the button.
    const char* scripts[] = {
        "tap Plain\n",              // no GUI element
        "tap Nowhere\n",            // no such object
        "release PickUpButton\n",   // never pressed
        "press PickUpButton\npress PickUpButton\n",
        "axis Jump 1\n",
        "axis Vertical fast\n",
    };
    for (const char* s : scripts) {
        // Drops the previous script's text; otherwise its message would satisfy the check that
        // this one printed something.
        out.str("");
        EXPECT_EQ(run(s), 2) << s << out.str();
        EXPECT_FALSE(out.str().empty()) << s;
    }
}

TEST_F(inputCommands, TargetWithoutGuiElementSaysWhy) {
    run("tap Plain\n");
    EXPECT_NE(out.str().find("has no GUI element"), std::string::npos) << out.str();
}

TEST_F(inputCommands, InjectedTouchesUseTheirOwnFingerIds) {
    // The mouse button goes in first and becomes finger 0 in the frames that run() plays. The
    // scripted press must take a number from the separate injected range and not join that finger.
    w.input->injectMouseButton(MouseButton::Left, true, {10, 10});
    run("press PickUpButton\n");
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_GE(Input::touch(1).fingerId, InputSystem::kInjectedFingerBase);
}

}  // namespace
}  // namespace vt::test
