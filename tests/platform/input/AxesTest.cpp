// Keys, gamepad and console holds feeding the same axes and named actions.
#include <array>
#include <optional>

#include "InputTestUtil.h"
#include "platform/input/Input.h"

namespace vt::test {
namespace {

TEST(inputAxes, KeysSumAndClampToTheUnitRange) {
    struct Case {
        const char* name;
        std::vector<Key> held;
        float horizontal, vertical;
    };
    // The sum is clamped per axis, so the diagonal stays (1, 1) and is not shortened to length 1.
    const Case cases[] = {
        {"W forward", {Key::W}, 0, 1},
        {"arrow back", {Key::Down}, 0, -1},
        {"A and D cancel", {Key::A, Key::D}, 0, 0},
        {"A and Left do not make -2", {Key::A, Key::Left}, -1, 0},
        {"diagonal", {Key::D, Key::W}, 1, 1},
    };
    for (const Case& c : cases) {
        // A new world per case, because the keys are never released and would leak into the next
        // one.
        InputWorld w;
        for (Key k : c.held) w.input->injectKey(k, true);
        w.frame();
        EXPECT_EQ(Input::getAxis("Horizontal"), c.horizontal) << c.name;
        EXPECT_EQ(Input::getAxis("Vertical"), c.vertical) << c.name;
    }
}

TEST(inputAxes, ConsoleHoldAddsToKeysUntilLetGo) {
    InputWorld w;
    // The result says whether the axis name is known; UnknownAxisNamesAreRefusedAndReadZero covers
    // the refusal.
    ASSERT_TRUE(w.input->setAxisOverride("Vertical", 0.5f));
    w.frames(3);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.5f) << "held over frames";

    // The key's 1 and the hold's 0.5 make 1.5, which is cut to 1.
    w.input->injectKey(Key::W, true);
    w.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 1) << "keys and hold add up, clamped";

    // A new hold replaces the old one: 1 - 1 = 0. If holds piled up, the result would be 1 + 0.5 -
    // 1 = 0.5.
    w.input->setAxisOverride("Vertical", -1);
    w.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 0);

    // Setting 0 is how a hold is let go. The key is released as well, so nothing feeds the axis
    // any more.
    w.input->setAxisOverride("Vertical", 0);
    w.input->injectKey(Key::W, false);
    w.frame();
    EXPECT_EQ(Input::getAxis("Vertical"), 0);
}

TEST(inputAxes, LookNudgeLastsOneFrameAndLookIsNotClamped) {
    InputWorld w;
    // A value of 3 must come through whole, unlike on the movement axes, and must be used up by a
    // single frame.
    ASSERT_TRUE(w.input->addAxisForFrame("Mouse X", 3));
    w.frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 3);
    w.frame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0);
}

TEST(inputAxes, UnknownAxisNamesAreRefusedAndReadZero) {
    InputWorld w;
    EXPECT_FALSE(w.input->setAxisOverride("Jump", 1));
    EXPECT_FALSE(w.input->addAxisForFrame("horizontal", 1)) << "names are case-sensitive";
    w.frame();
    // Reading an unknown name gives 0 and no error, even after the refused attempt to set it.
    EXPECT_EQ(Input::getAxis("Jump"), 0);
}

TEST(inputAxes, GamepadSticksHaveADeadZoneAndLookUp) {
    InputWorld w;
    // This push has a length of about 0.18, which must still count as rest.
    w.input->setPadSticks({0.1f, 0.15f}, {0, 0});
    w.frame();
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "resting stick drift";
    EXPECT_EQ(Input::getAxis("Vertical"), 0);

    w.input->setPadSticks({0, 1}, {0, 1});
    w.frame();
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1);
    // A fully raised look stick gives the padLook setting itself, and up is positive.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), w.input->settings.padLook);

    // (0.6 - 0.2) / (1 - 0.2) = 0.5. Without the stretch the output would jump from 0 to 0.2 at
    // the edge of the zone.
    const Vec2 half = applyStickDeadZone({0.6f, 0}, 0.2f);
    EXPECT_FLOAT_EQ(half.x, 0.5f) << "the travel past the dead zone is stretched to 0..1";
    // The corner's length is about 1.41 and is brought back to 1, so a diagonal push is no
    // stronger than a straight one.
    EXPECT_FLOAT_EQ(glm::length(applyStickDeadZone({1, 1}, 0.2f)), 1) << "a corner is no more than full";
}

// --- named actions

TEST(inputActions, KeysAndPadButtonsPressTheirActions) {
    struct Case {
        const char* action;
        Key key;
        // Empty for keys that have no pad button of their own in this table; the pad half of the
        // loop is then skipped.
        std::optional<PadButton> pad;
    };
    const Case cases[] = {
        {"use", Key::E, PadButton::A},         {"drop", Key::Q, PadButton::B},
        {"door", Key::F, PadButton::X},        {"hide", Key::H, PadButton::Y},
        {"crouch", Key::C, PadButton::LeftShoulder}, {"crouch", Key::LeftCtrl, std::nullopt},
        {"fire", Key::Space, PadButton::RightShoulder}, {"pause", Key::Escape, PadButton::Start},
        {"place", Key::P, PadButton::Back},    {"console", Key::Backquote, std::nullopt},
    };
    for (const Case& c : cases) {
        InputWorld w;
        w.input->injectKey(c.key, true);
        w.frame();
        EXPECT_TRUE(Input::getButtonDown(c.action)) << c.action;
        // The key is released and its frame run before the pad is tried, so a later true can only
        // come from the pad button.
        w.input->injectKey(c.key, false);
        w.frame();
        EXPECT_TRUE(Input::getButtonUp(c.action)) << c.action;
        if (c.pad) {
            w.input->injectPadButton(*c.pad, true);
            w.frame();
            EXPECT_TRUE(Input::getButton(c.action)) << c.action << " on the pad";
        }
    }
}

// A key pressed and released between two frames still counts as one press.
TEST(inputActions, DownAndUpShowOnceEachEvenForAQuickPress) {
    InputWorld w;
    // Both events arrive before the first frame. The press must show in frame one and the release
    // in frame two, or game code that polls once a frame would miss the key.
    w.input->injectKey(Key::E, true);
    w.input->injectKey(Key::E, false);
    std::vector<std::array<bool, 3>> seen;
    for (int i = 0; i < 3; ++i) {
        w.frame();
        // Stored in the order down, held, up.
        seen.push_back({Input::getButtonDown("use"), Input::getButton("use"), Input::getButtonUp("use")});
    }
    EXPECT_EQ(seen[0], (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(seen[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(seen[2], (std::array<bool, 3>{false, false, false}));
}

TEST(inputActions, TwoKeysOfOneActionMakeOnePress) {
    InputWorld w;
    // An action is held while at least one of its keys is, and its down and up edges come from
    // that combined state. The second key makes no new press, and letting go of the first makes no
    // release.
    w.input->injectKey(Key::C, true);
    w.frame();
    w.input->injectKey(Key::LeftCtrl, true);
    w.frame();
    EXPECT_FALSE(Input::getButtonDown("crouch")) << "already held by C";
    w.input->injectKey(Key::C, false);
    w.frame();
    EXPECT_FALSE(Input::getButtonUp("crouch")) << "still held by Ctrl";
    EXPECT_TRUE(Input::getButton("crouch"));
}

TEST(inputActions, UnknownActionIsNeverPressed) {
    InputWorld w;
    // A real key is down, so the false below is about the name and not about an idle keyboard.
    w.input->injectKey(Key::E, true);
    w.frame();
    EXPECT_FALSE(Input::getButton("jump"));
}

TEST(inputWindow, FullscreenToggleIsAskedForOneFrame) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        bool toggles;
    };
    const Case cases[] = {
        {"F11", {Key::F11}, true},
        {"Alt+Enter", {Key::LeftAlt, Key::Enter}, true},
        {"Enter alone", {Key::Enter}, false},
    };
    for (const Case& c : cases) {
        InputWorld w;
        // The keys are never released. In the second frame they are still held and must not ask
        // again, or the window would flip back and forth.
        for (Key k : c.keys) w.input->injectKey(k, true);
        w.frame();
        EXPECT_EQ(w.input->fullscreenToggleRequested(), c.toggles) << c.name;
        w.frame();
        EXPECT_FALSE(w.input->fullscreenToggleRequested()) << c.name;
    }
}

TEST(inputKeys, TypedTextLastsOneFrame) {
    InputWorld w;
    // Text injected twice before one frame is joined in order, and the next frame starts empty.
    w.input->injectText("ab");
    w.input->injectText("c");
    w.frame();
    EXPECT_EQ(Input::textTyped(), "abc");
    w.frame();
    EXPECT_EQ(Input::textTyped(), "");
}

}  // namespace
}  // namespace vt::test
