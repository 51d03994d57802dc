// The menu's button kinds and the panel switches that no scene of ours uses
// yet (they serve scenes laid out the older way), on objects made in code.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Store.h"
#include "ui/MenuPanels.h"
#include "ui/MenuStart.h"
#include "ui/Options.h"
#include "ui/PauseMenu.h"

namespace vt {
namespace {

// Builds panels and buttons in an empty world and aims virtual touches at them. The preferences
// are reached through the global prefs(), so they are reset on both sides of each test.
class ButtonKindsTest : public ::testing::Test {
protected:
    void SetUp() override { setPrefs(nullptr); }
    void TearDown() override { setPrefs(nullptr); }

    Object* panel(const char* name, bool active = true) {
        Object* o = world.create(name);
        o->setActive(active);
        return o;
    }
    // A screen element at its own place so that touches can be aimed at it.
    Object* button(const char* name) {
        Object* o = world.create(name);
        auto* t = o->add<GuiTexture>();
        t->anchor = Anchor::BottomLeft;
        // Each new button moves 100 pixels to the right and is 80 wide: the first covers x 100 to
        // 180, the second 200 to 280. They never overlap, so a touch at one centre cannot hit
        // another.
        t->pixelInset = {float(100 * ++buttons), 100, 80, 80};
        return o;
    }
    Vec2 centre(Object* o) { return o->get<GuiElement>()->screenRect().center(); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60);
    }
    // The finger goes down and up before any frame runs, so the button has to notice a touch that
    // begins and ends between two frames. The three frames leave room for reactions that take more
    // than one.
    void tap(Object* o) {
        const int f = input->beginTouch(centre(o));
        input->endTouch(f, centre(o));
        frame(3);
    }

    // Must be declared before input, whose initialiser adds a system to it; members are built in
    // the order of declaration.
    World world;
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);
    int buttons = 0;
};

TEST_F(ButtonKindsTest, BackButtonSwitchesTheDifficultyMenuForTheMenu) {
    Object* menu = panel("Menu", false);
    Object* difficulty = panel("Difficulty");
    Object* back = button("Back");
    auto* c = back->add<ClickBackButton>();
    c->Menu = menu;
    c->difficultyMenu = difficulty;
    c->ljudHolder = panel("Ljud");
    frame();
    tap(back);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(difficulty->activeSelf());
}

TEST_F(ButtonKindsTest, SecondContinueHidesTheFiguresOnAnyTouchAndBringsThemBack) {
    Object* vettra = panel("AllVettra");
    Object* loading = panel("Loading", false);
    Object* all = panel("AllButtons");
    Object* other = button("Elsewhere");
    Object* cont = button("Continue");
    auto* c = cont->add<ClickContinueButton2>();
    c->allVettra = vettra;
    c->LoadingScreen = loading;
    c->allButtons = all;
    c->ljudHolder = panel("Ljud");
    frame();
    // A touch away from the button hides the figures but must not start loading. Only the tap on
    // the button itself brings up the loading screen and hides the other buttons.
    tap(other);
    EXPECT_FALSE(vettra->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    tap(cont);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(all->activeSelf());
    // Called directly, as no back button is set up here. It has to undo both earlier steps: the
    // figures hidden by the first touch and the buttons hidden by the second.
    c->BackButt3();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(vettra->activeSelf());
    EXPECT_TRUE(all->activeSelf());
}

// Touch-down toggles once per touch that begins on it: two at once, no change.
TEST_F(ButtonKindsTest, TwoTouchesBeginningTogetherToggleTwice) {
    Object* fog = button("Fog");
    auto* t = fog->add<FogOnOff>();
    t->OnOffButton = fog->get<GuiTexture>();
    t->OnTexture = "check_on";
    t->OffTexture = "check_off";
    frame();
    // Both touches begin before the same frame. The toggle goes from off to on and back to off, so
    // the stored value ends at 0.
    const int a = input->beginTouch(centre(fog));
    const int b = input->beginTouch(centre(fog));
    frame();
    EXPECT_FALSE(t->fogOnOff);
    EXPECT_EQ(prefs().getInt("fogOnOff"), 0);
    input->endTouch(a);
    input->endTouch(b);
    // Lets the releases pass, so that the next touch counts as a new beginning and toggles once,
    // to on.
    frame(2);
    const int c = input->beginTouch(centre(fog));
    frame();
    input->endTouch(c);
    frame();
    EXPECT_TRUE(t->fogOnOff);
    EXPECT_EQ(prefs().getInt("fogOnOff"), 1);
    EXPECT_EQ(fog->get<GuiTexture>()->texture, "check_on");
}

TEST_F(ButtonKindsTest, AStoredValueOutsideTheChoicesLeavesTheToggleAsItIs) {
    // Stored before the first frame, so it is already there when the component starts. 7 is
    // neither off nor on, so both the flag and the texture must keep what they had.
    prefs().setInt("PracticeMode", 7);
    Object* practice = button("Practice");
    auto* t = practice->add<PracticeMode>();
    t->OnOffButton = practice->get<GuiTexture>();
    t->OnTexture = "check_on";
    practice->get<GuiTexture>()->texture = "scene_look";
    frame();
    EXPECT_FALSE(t->practiceMode);
    EXPECT_EQ(practice->get<GuiTexture>()->texture, "scene_look");
}

TEST_F(ButtonKindsTest, ThePausePairStopsAndRestartsTime) {
    Object* menu = panel("OptionMenu", false);
    Object* stick = panel("Joystick");
    Object* open = button("Open");
    Object* close = button("Close");
    auto* p = open->add<PressOptionButton>();
    auto* q = close->add<CloseOptionButton>();
    Object* ring = panel("Ring");
    Object* map = panel("Map");
    Object* sword = panel("Sword");
    Object* papers = panel("Papers");
    Object* piano = panel("Piano");
    // Both buttons are wired to the same objects, since closing has to bring back what opening
    // switched off. Each holds its own references, so a new one must be set on both.
    p->optionMenu = q->optionMenu = menu;
    p->joystick = q->joystick = stick;
    p->joystickRing = q->joystickRing = ring;
    p->mapButton = q->mapButton = map;
    p->swordButton = q->swordButton = sword;
    p->allapapperslappar = q->allapapperslappar = papers;
    p->pianoCollider = q->pianoCollider = piano;
    frame();
    tap(open);
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(stick->activeSelf());
    EXPECT_FALSE(piano->activeSelf());
    // Time stands still at this point, so this also shows that the close button reacts to touches
    // at a time scale of 0. Otherwise the pause could not be left.
    tap(close);
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_TRUE(stick->activeSelf());
}

TEST_F(ButtonKindsTest, AspectScaleFollowsTheScreen) {
    // Set before the first frame, so that the component already sees this size. The screen is
    // twice as wide as high, and the expected x scale is half the y scale: 0.2 / 2 = 0.1.
    world.screen.width = 1600;
    world.screen.height = 800;
    Object* o = panel("Scaled");
    o->add<GUIAspectRatioScale>();
    frame();
    EXPECT_FLOAT_EQ(o->localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(o->localScale().y, 0.2f);
}

}  // namespace
}  // namespace vt
