#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/core/Registry.h"

namespace vt::test {
namespace {

// A trigger volume "Zone" at the origin, with a log on it.
class physicsTriggers : public PhysicsTest {
protected:
    std::vector<std::string> events;
    Object* zone = nullptr;

    void SetUp() override {
        zone = box("Zone", {0, 0, 0}, Vec3(2), 0, true);
        zone->add<TriggerLog>()->out = &events;
    }
    // A kinematic body far away, with a log on it.
    Object* visitor(const std::string& name = "Visitor") {
        Object* o = box(name, {10, 0, 0}, Vec3(0.5f));
        o->add<Rigidbody>()->isKinematic = true;
        o->add<TriggerLog>()->out = &events;
        return o;
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

TEST_F(physicsTriggers, EnterStayExitReachBothObjects) {
    Object* v = visitor();
    steps(2);
    EXPECT_TRUE(take().empty());

    v->setPosition({0.5f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Visitor", "enter Visitor Zone"}));
    steps(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"stay Zone Visitor", "stay Visitor Zone", "stay Zone Visitor",
                                                "stay Visitor Zone"}));
    v->setPosition({10, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Zone Visitor", "exit Visitor Zone"}));
    steps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(physicsTriggers, DeactivatingOrDestroyingTheVisitorSendsItsExit) {
    Object* v = visitor();
    v->setPosition({0, 0, 0});
    steps(1);
    take();

    v->setActive(false);  // at once, not at the next step
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Zone Visitor"}));
    steps(2);
    EXPECT_TRUE(take().empty());
    v->setActive(true);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Visitor", "enter Visitor Zone"}));

    v->destroy();
    EXPECT_TRUE(take().empty());  // destruction waits for the end of the frame
    steps(1);
    auto seen = take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "exit Zone Visitor");
    steps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(physicsTriggers, DisablingTheTriggerTellsTheVisitor) {
    Object* v = visitor();
    v->setPosition({0, 0, 0});
    steps(1);
    take();
    zone->get<BoxCollider>()->setEnabled(false);
    // The zone's own components hear it too: the zone object is still active.
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Zone Visitor", "exit Visitor Zone"}));
}

TEST_F(physicsTriggers, StaticCollidersTriggerOnlyWhenTheyMove) {
    Object* shelf = box("Shelf", {0.5f, 0, 0}, Vec3(0.5f));  // placed inside, never moves
    shelf->add<TriggerLog>()->out = &events;
    steps(3);
    EXPECT_TRUE(take().empty());

    Object* door = box("Door", {5, 0, 0}, {0.2f, 2, 1});  // a door swung by its clip
    door->add<TriggerLog>()->out = &events;
    door->setPosition({0.9f, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Door", "enter Door Zone"}));
}

TEST_F(physicsTriggers, ControllerEntersAndLeaves) {
    Object* player = world.create("Player");
    player->setPosition({4, 0, 0});
    auto* cc = player->add<CharacterController>();
    player->add<TriggerLog>()->out = &events;
    cc->move({-3.5f, 0, 0});  // into the zone: triggers are no obstacle
    EXPECT_NEAR(player->position().x, 0.5f, 1e-4f);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Player", "enter Player Zone"}));
    cc->move({4, 0, 0});
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"exit Zone Player", "exit Player Zone"}));
}

TEST_F(physicsTriggers, BodyFallingAsleepInsideStays) {
    floor(-1);
    auto* rb = dynamicBox("Crate", {0, 0, 0});
    rb->object().add<TriggerLog>()->out = &events;
    steps(300);
    ASSERT_TRUE(rb->isSleeping());
    take();
    steps(2);
    const auto seen = take();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "stay Zone Crate");

    // A trigger switched on around the sleeping crate sees it too.
    Object* late = box("Late", {0, -0.75f, 0}, Vec3(1), 0, true);
    late->add<TriggerLog>()->out = &events;
    steps(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "enter Late Crate"), events.end());
    EXPECT_TRUE(rb->isSleeping());
}

TEST_F(physicsTriggers, TriggerOnABodysChildTellsTheBody) {
    // A falling vase with a small sensor below it, landing on a floor tagged as such.
    floor(-3);
    auto* vase = dynamicBox("Vase", {0, 5, 5});
    vase->object().add<TriggerLog>()->out = &events;
    Object* sensor = box("Sensor", {0, 4.7f, 5}, {0.3f, 0.3f, 0.3f}, 0, true, &vase->object());
    sensor->add<TriggerLog>()->out = &events;
    steps(150);
    auto seen = take();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "enter Sensor Floor");
    EXPECT_EQ(seen[1], "enter Vase Floor");
    EXPECT_EQ(vase->object().position().y > -3, true);
}

// Turns the visitor off from inside the enter callback.
struct SwitchOffOnEnter : Component {
    void onTriggerEnter(Collider& c) override { c.object().setActive(false); }
};

struct ThrowOnEnter : Component {
    void onTriggerEnter(Collider&) override {
        Ref<Object> gone;
        gone->name();  // a reference that was never set
    }
};

TEST_F(physicsTriggers, CallbacksMayEndThePairOrFail) {
    zone->add<SwitchOffOnEnter>();
    zone->add<ThrowOnEnter>();
    Object* v = visitor();
    v->setPosition({0, 0, 0});
    steps(1);
    // The zone's log heard the enter, the switch ended the pair, the visitor heard
    // nothing after its own exit (it is inactive).
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Visitor", "exit Zone Visitor"}));
    EXPECT_FALSE(v->activeSelf());
    steps(2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(world.errorsReported(), 0u);  // the thrower came after the pair had ended

    Object* w = visitor("Second");
    zone->get<SwitchOffOnEnter>()->setEnabled(false);  // disabled components still hear triggers
    w->setPosition({0, 0, 0});
    steps(1);
    EXPECT_FALSE(w->activeSelf());
}

TEST_F(physicsTriggers, MissingReferenceInACallbackStaysThere) {
    zone->add<ThrowOnEnter>();
    Object* v = visitor();
    v->setPosition({0, 0, 0});
    steps(1);
    EXPECT_EQ(world.errorsReported(), 1u);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Visitor", "enter Visitor Zone"}));
}

TEST_F(physicsTriggers, IgnoredPairsDoNotTrigger) {
    Object* v = visitor();
    physics->ignoreCollision(*zone->get<BoxCollider>(), *v->get<BoxCollider>());
    v->setPosition({0, 0, 0});
    steps(2);
    EXPECT_TRUE(take().empty());
    physics->ignoreCollision(*zone->get<BoxCollider>(), *v->get<BoxCollider>(), false);
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter Zone Visitor", "enter Visitor Zone"}));
}

}  // namespace
}  // namespace vt::test
