#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"

namespace vt {

// A component with an operation for the controls' events.
class ClickCounter : public Component {
public:
    int clicks = 0;
    void onClick() { ++clicks; }
};
VT_COMPONENT(ClickCounter) {
    d.field("clicks", &ClickCounter::clicks);
    d.op("onClick", &ClickCounter::onClick);
}

namespace {

struct guiControls : ::testing::Test {
    World world;
    InputSystem* input = world.addSystem<InputSystem>(InputSystem::Source::Virtual);
    ClickCounter* counter = world.create("Counter")->add<ClickCounter>();

    void frame() { world.frame(1.0f / 60); }
    // A touch that goes down at a, slides to b and lifts there, one frame each.
    void drag(Vec2 a, Vec2 b) {
        const int f = input->beginTouch(a);
        frame();
        input->moveTouch(f, b);
        frame();
        input->endTouch(f, b);
        frame();
    }
    void tap(Vec2 p) { drag(p, p); }
    UiButton* button(Rect inset) {
        auto* b = world.create("Button")->add<UiButton>();
        b->anchor = Anchor::BottomLeft;
        b->pixelInset = inset;
        b->onClickTarget = &counter->object();
        b->onClick = "ClickCounter.onClick";
        return b;
    }
};

TEST_F(guiControls, ButtonFiresOnlyForATouchThatBeganAndEndedInside) {
    UiButton* b = button({100, 100, 200, 100});
    frame();
    struct Case {
        Vec2 from, to;
        int clicks;
    };
    const Case cases[] = {
        {{150, 150}, {150, 150}, 1},  // a tap
        {{110, 110}, {290, 190}, 1},  // slides within
        {{150, 150}, {500, 500}, 0},  // began inside, ended outside
        {{500, 500}, {150, 150}, 0},  // began outside, ended inside
    };
    for (const Case& c : cases) {
        counter->clicks = 0;
        drag(c.from, c.to);
        EXPECT_EQ(counter->clicks, c.clicks) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
    EXPECT_FALSE(b->pressed());
}

TEST_F(guiControls, ButtonRespectsActivationInteractableAndScreenSize) {
    UiButton* b = button({100, 100, 200, 100});
    frame();
    b->object().setActive(false);
    tap({150, 150});
    EXPECT_EQ(counter->clicks, 0);
    b->object().setActive(true);
    b->interactable = false;
    tap({150, 150});
    EXPECT_EQ(counter->clicks, 0);
    b->interactable = true;
    // Deactivated while pressed: the release after it comes back does not click.
    const int f = input->beginTouch({150, 150});
    frame();
    EXPECT_TRUE(b->pressed());
    b->object().setActive(false);
    frame();
    b->object().setActive(true);
    input->endTouch(f, {150, 150});
    frame();
    EXPECT_EQ(counter->clicks, 0);
    // At twice the reference size the button sits twice as far out.
    world.screen = {2560, 1440};
    tap({150, 150});
    EXPECT_EQ(counter->clicks, 0);
    tap({250, 250});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(guiControls, BindingsReachOwnObjectAndSurviveMistakes) {
    UiButton* b = button({0, 0, 100, 100});
    b->onClickTarget = nullptr;  // unset: the button's own object
    b->object().add<ClickCounter>();
    b->click();
    EXPECT_EQ(b->object().get<ClickCounter>()->clicks, 1);
    int fromCode = 0;
    b->listeners.push_back([&] { ++fromCode; });
    for (const char* bad : {"ClickCounter.nothing", "NoSuchType.onClick", "noDot", ".onClick"}) {
        b->onClick = bad;
        b->click();  // logged, nothing thrown
    }
    EXPECT_EQ(fromCode, 4);
    EXPECT_EQ(b->object().get<ClickCounter>()->clicks, 1);
    // A target that has been destroyed does not fall back to the button itself.
    Object* gone = world.create("Gone");
    gone->add<ClickCounter>();
    b->onClickTarget = gone;
    b->onClick = "ClickCounter.onClick";
    gone->destroy();
    frame();
    b->click();
    EXPECT_EQ(b->object().get<ClickCounter>()->clicks, 1);
}

TEST_F(guiControls, DropdownOpensChoosesAndCloses) {
    auto* d = world.create("Difficulty")->add<UiDropdown>();
    d->anchor = Anchor::BottomLeft;
    d->pixelInset = {100, 500, 300, 50};
    d->options = {"Normal", "Easy", "Hard", "Extreme"};
    d->onValueChangedTarget = &counter->object();
    d->onValueChanged = "ClickCounter.onClick";
    std::vector<int> seen;
    d->listeners.push_back([&](int v) { seen.push_back(v); });
    frame();
    EXPECT_FALSE(d->hitTest({200, 420})) << "the list is not there while closed";
    tap({200, 520});
    ASSERT_TRUE(d->expanded());
    const Rect hard = d->entryRect(2);
    EXPECT_NEAR(hard.y, 350, 0.01f) << "entries hang below the box";
    tap(hard.center());
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(d->value, 2);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(seen, std::vector<int>{2});
    // Choosing the same entry again changes nothing and fires nothing.
    tap({200, 520});
    tap(d->entryRect(2).center());
    EXPECT_EQ(counter->clicks, 1);
    // A tap elsewhere closes without choosing.
    tap({200, 520});
    tap({1000, 100});
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(d->value, 2);
    d->setValue(0, false);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(guiControls, OpenDropdownListShieldsTheButtonBelow) {
    auto* d = world.create("List")->add<UiDropdown>();
    d->anchor = Anchor::BottomLeft;
    d->pixelInset = {100, 500, 300, 50};
    d->options = {"a", "b"};
    UiButton* b = button({100, 400, 300, 100});  // under the open list
    frame();
    tap({200, 520});
    ASSERT_TRUE(d->expanded());
    tap(d->entryRect(1).center());
    EXPECT_EQ(d->value, 1);
    EXPECT_EQ(counter->clicks, 0);
    tap({200, 420});  // closed now: the button is reachable
    EXPECT_EQ(counter->clicks, 1);
    (void)b;
}

// A component that draws the slider from update(), as game code does.
class SliderUser : public Component {
public:
    float value = 150;
    Rect rect{100, 300, 400, 40};
    void update() override { value = Gui::slider(rect, value, 10, 600); }
};
VT_COMPONENT(SliderUser) { d.field("value", &SliderUser::value); }

TEST_F(guiControls, ImmediateSliderFollowsTheFingerThatTookIt) {
    auto* s = world.create("Options")->add<SliderUser>();
    frame();
    EXPECT_FLOAT_EQ(s->value, 150);
    EXPECT_EQ(Gui::immediateDrawList().items().size(), 2u) << "track and thumb";
    // Take the thumb and drag to the far right: the maximum.
    const int f = input->beginTouch({120, 320});
    frame();
    input->moveTouch(f, {900, 800});
    frame();
    EXPECT_FLOAT_EQ(s->value, 600);
    input->moveTouch(f, {0, 320});
    frame();
    EXPECT_FLOAT_EQ(s->value, 10);
    input->endTouch(f, {300, 320});
    frame();
    const float released = s->value;
    EXPECT_NEAR(released, 10 + 590 * (300 - 100 - 20) / 360.0f, 0.5f);
    // A drag that starts off the track leaves it alone.
    drag({700, 700}, {200, 320});
    EXPECT_FLOAT_EQ(s->value, released);
}

}  // namespace
}  // namespace vt
