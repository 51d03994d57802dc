/*
 * Pins down when a world calls component hooks and how objects are activated, found, moved and
 * destroyed. Recorder components append to an event list shared through a global pointer, so the
 * order of hooks can be compared as text, while the other components count calls. The tests step
 * the world by hand with small time steps, which decides how many fixed steps and how much delay
 * have passed.
 */
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/core/World.h"

using namespace vt;

namespace {

// Points at the running test's list. It must be set before a Recorder is added, because awake runs
// straight away on an active object.
std::vector<std::string>* gEvents = nullptr;

struct Recorder : Component {
    std::string label = "r";
    void awake() override { gEvents->push_back(label + ".awake"); }
    void onEnable() override { gEvents->push_back(label + ".onEnable"); }
    void start() override { gEvents->push_back(label + ".start"); }
    void update() override { gEvents->push_back(label + ".update"); }
    void fixedUpdate() override { gEvents->push_back(label + ".fixedUpdate"); }
    void lateUpdate() override { gEvents->push_back(label + ".lateUpdate"); }
    void onDisable() override { gEvents->push_back(label + ".onDisable"); }
    void onDestroy() override { gEvents->push_back(label + ".onDestroy"); }
};

struct Counter : Component {
    int updates = 0;
    void update() override { ++updates; }
};

// The target is never set, so update() ends at its second line: before goes up and after stays 0.
struct Broken : Component {
    Ref<Object> target;
    int before = 0, after = 0;
    void update() override {
        ++before;
        target->setName("never");
        ++after;
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents = &events; }
    // Declared before the world and so destroyed after it, which leaves the list valid for hooks
    // that run while the world is torn down.
    std::vector<std::string> events;
    World world;
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Object* o = world.create("A");
    o->add<Recorder>();
    // Both run inside add(), while start waits for the first frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    events.clear();
    world.frame(0.02f);
    // 0.02 s is enough for one fixed step, which comes before update.
    EXPECT_EQ(events, (std::vector<std::string>{"r.start", "r.fixedUpdate", "r.update", "r.lateUpdate"}));
    events.clear();
    world.frame(0.01f);  // not enough for a fixed step
    EXPECT_EQ(events, (std::vector<std::string>{"r.update", "r.lateUpdate"}));
}

TEST_F(LifecycleTest, ActivationSendsEnableAndDisableThroughTheHierarchy) {
    Object* parent = world.create("Parent");
    Object* child = world.create("Child", parent);
    child->add<Recorder>();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The child is already inactive through its parent, so this sends no event. Neither does
    // reactivating the parent, because the child's own flag is now off.
    child->setActive(false);
    parent->setActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    child->setActive(true);
    // Four events for five changes: only a change of the combined state is sent, and awake is not
    // repeated.
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "r.onDisable", "r.onEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationAndDoNotUpdate) {
    Object* o = world.create("Sleeper");
    o->setActive(false);
    // On an inactive object even awake is put off, so the list stays empty until activation.
    auto* r = o->add<Recorder>();
    world.frame(0.02f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(r->started());
    o->setActive(true);
    world.frame(0.02f);
    EXPECT_EQ(events.front(), "r.awake");
    EXPECT_TRUE(r->started());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButObjectStaysActive) {
    auto* c = world.create("A")->add<Counter>();
    world.frame(0.016f);
    c->setEnabled(false);
    world.frame(0.016f);
    // Only the first of the two frames counts; the second ran with the component disabled.
    EXPECT_EQ(c->updates, 1);
}

TEST_F(LifecycleTest, DestroyHappensAtFrameEndAndNullsHandles) {
    Object* o = world.create("Doomed");
    o->add<Recorder>();
    Object* child = world.create("Kid", o);
    Ref<Object> handle(o), childHandle(child);
    world.frame(0.016f);
    events.clear();
    o->destroy();
    EXPECT_TRUE(handle.valid());  // still there for the rest of the frame
    // Lookups stop finding the object as soon as it is marked, although handles to it remain valid
    // until the frame ends.
    EXPECT_EQ(world.find("Doomed"), nullptr);
    world.frame(0.016f);
    EXPECT_FALSE(handle.valid());
    // Children go with their parent.
    EXPECT_FALSE(childHandle.valid());
    // Following a dead handle throws instead of giving back a stale object.
    EXPECT_THROW(handle->name(), MissingReference);
    EXPECT_EQ(events.back(), "r.onDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyFollowsScaledTime) {
    Object* o = world.create("Later");
    Ref<Object> h(o);
    o->destroy(0.5f);
    for (int i = 0; i < 20; ++i) world.frame(0.02f);  // 0.4 s
    EXPECT_TRUE(h.valid());
    world.time.timeScale = 0;
    // A full second of frames at scale 0 adds nothing to the 0.4 s already counted.
    for (int i = 0; i < 50; ++i) world.frame(0.02f);
    EXPECT_TRUE(h.valid());
    world.time.timeScale = 1;
    // Another 0.12 s makes 0.52 s, just past the delay.
    for (int i = 0; i < 6; ++i) world.frame(0.02f);
    EXPECT_FALSE(h.valid());
}

TEST_F(LifecycleTest, MissingReferenceEndsOnlyTheCallbackAndIsLoggedOnce) {
    std::vector<std::string> lines;
    auto old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    setLogToStderr(false);
    auto* b = world.create("B")->add<Broken>();
    auto* c = world.create("C")->add<Counter>();
    for (int i = 0; i < 3; ++i) world.frame(0.016f);
    setLogToStderr(true);
    setLogSink(old);
    // The failing update is called again in the next frames; the component is not disabled by it.
    EXPECT_EQ(b->before, 3);
    EXPECT_EQ(b->after, 0);
    EXPECT_EQ(c->updates, 3);  // the game goes on
    // Three failures at the same place give one line.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing reference"), std::string::npos);
}

TEST_F(LifecycleTest, FindsByNamePathAndTag) {
    Object* house = world.create("House");
    Object* hall = world.create("Hall", house);
    Object* lamp = world.create("Lamp", hall);
    lamp->setTag("lamp");
    EXPECT_EQ(world.find("Lamp"), lamp);
    EXPECT_EQ(world.find("House/Hall/Lamp"), lamp);
    // A path may start below the root, as long as its parts follow one another.
    EXPECT_EQ(world.find("Hall/Lamp"), lamp);
    EXPECT_EQ(world.find("House/Nope"), nullptr);
    EXPECT_EQ(world.findWithTag("lamp"), lamp);
    // The lamp is now inactive through its parent: find and findWithTag skip it, findAny does not.
    hall->setActive(false);
    EXPECT_EQ(world.find("Lamp"), nullptr);
    EXPECT_EQ(world.findAny("Lamp"), lamp);
    EXPECT_EQ(world.findWithTag("lamp"), nullptr);
    lamp->setName("Candle");
    // Renaming takes effect in lookups at once, for the plain name and as the last part of a path.
    EXPECT_EQ(world.findAny("Lamp"), nullptr);
    EXPECT_EQ(world.findAny("House/Hall/Candle"), lamp);
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    Object* parent = world.create("P");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    Object* child = world.create("C", parent);
    child->setLocalPosition({0, 0, 1});
    // The 90 degree turn about y carries the child's +z offset onto +x, so it ends up at 10 + 1 =
    // 11.
    const Vec3 p = child->position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // This takes a world position, so the local one has to be worked out against the parent's
    // offset and turn.
    child->setPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 0, 1e-4);
    // Detaching keeps the world pose; keeping the local values instead would move and turn the
    // child.
    child->setParent(nullptr);
    EXPECT_NEAR(child->position().x, 0, 1e-4);
    EXPECT_NEAR(child->forward().x, 1, 1e-4);  // kept the world rotation
}
