// Reaching components by their registered names, and what a missing reference
// tells: the description its thrower gave, the field and the object.
#include <gtest/gtest.h>

#include "platform/core/ByName.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

using namespace vt;

namespace {

struct byNameTarget : Component {
    bool flag = false;
    float timer = 0;
    Ref<Object> other;
    int pokes = 0;
    void poke() { ++pokes; }
    // Other is left unset in these tests, so this ends in a missing reference.
    void followOther() { other->setName("x"); }
};

VT_COMPONENT(byNameTarget) {
    d.field("flag", &byNameTarget::flag);
    d.field("timer", &byNameTarget::timer);
    d.field("other", &byNameTarget::other);
    d.op("poke", &byNameTarget::poke);
    d.op("followOther", &byNameTarget::followOther);
}

// Follows its own unset reference, or one of another component, or looks a component up.
struct byNameFollower : Component {
    Ref<Object> door;
    Ref<byNameTarget> partner;
    // Picks which kind of missing reference update() runs into; the values match the cases in the
    // last test.
    int how = 0;
    void update() override {
        if (how == 0) door->setName("x");
        if (how == 1) partner->other->setName("x");
        // Here the lookup itself fails, so there is no field to name, only the description passed
        // in.
        if (how == 2) need(object().get<byNameTarget>(), "byNameTarget on the follower");
    }
};

VT_COMPONENT(byNameFollower) {
    d.field("door", &byNameFollower::door);
    d.field("partner", &byNameFollower::partner);
}

class ByNameTest : public ::testing::Test {
protected:
    ByNameTest() {
        // Log lines are collected for said() and kept off stderr. The sink holds a pointer to this
        // fixture.
        old_ = setLogSink([this](std::string_view l) { lines.emplace_back(l); });
        setLogToStderr(false);
    }
    ~ByNameTest() override {
        setLogToStderr(true);
        // Runs before the members are destroyed, so the sink never outlives the lines it writes
        // to.
        setLogSink(std::move(old_));
    }
    // Counts the lines that contain the text. A line counts once however often the text occurs in
    // it.
    int said(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    World world;
    std::vector<std::string> lines;

private:
    LogSink old_;
};

}  // namespace

TEST_F(ByNameTest, CallsSetsAndReadsByNameAndSaysWhatIsMissingOncePerWorld) {
    Object* holder = world.create("Holder");
    ByName reach("tester");
    EXPECT_FALSE(reach.call(holder, "byNameTarget", "poke"));
    // With no object to name, the message uses the name of the field that should have held it.
    EXPECT_FALSE(reach.call(nullptr, "byNameTarget", "poke", "holderField"));
    auto* t = holder->add<byNameTarget>();
    EXPECT_TRUE(reach.call(holder, "byNameTarget", "poke"));
    EXPECT_TRUE(reach.set(holder, "byNameTarget", "flag", "true"));
    EXPECT_TRUE(reach.set(holder, "byNameTarget", "timer", "2.5"));
    EXPECT_TRUE(reach.flag(holder, "byNameTarget", "flag"));
    EXPECT_EQ(reach.get(holder, "byNameTarget", "timer"), "2.5");
    EXPECT_EQ(t->pokes, 1);
    EXPECT_FLOAT_EQ(t->timer, 2.5f);
    // The address is handed out only when the requested type name matches the registered field;
    // asking for the float as "bool" gives null.
    EXPECT_EQ(fieldByName(*t, "timer", "float"), &t->timer);
    EXPECT_EQ(fieldByName(*t, "timer", "bool"), nullptr);

    // The unknown operation is tried four times, twice through a second ByName, and still logs one
    // line. What was already said is therefore remembered per world, not per ByName.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(reach.call(holder, "byNameTarget", "jump"));
        EXPECT_FALSE(reach.set(holder, "byNameTarget", "flag", "maybe"));
        EXPECT_FALSE(ByName("tester").call(holder, "byNameTarget", "jump")) << "a second owner object, same world";
    }
    EXPECT_EQ(said("tester: 'Holder' has no byNameTarget"), 1);
    EXPECT_EQ(said("tester: holderField is not set"), 1);
    EXPECT_EQ(said("tester: byNameTarget has no operation 'jump'"), 1);
    EXPECT_EQ(said("tester: byNameTarget.flag: expects true or false"), 1);

    World next;
    Object* again = next.create("Holder");
    // The same ByName logs again here, which brings the total to two: one per world.
    EXPECT_FALSE(reach.call(again, "byNameTarget", "poke"));
    EXPECT_EQ(said("tester: 'Holder' has no byNameTarget"), 2) << "a new world says it again";
}

TEST_F(ByNameTest, AMissingReferenceInsideACalledOperationEndsOnlyThatOperation) {
    Object* holder = world.create("Holder");
    holder->add<byNameTarget>();
    ByName reach("tester");
    // The call still returns true: the operation was found and started, and the missing reference
    // is recorded by the world instead of reported through the result.
    EXPECT_TRUE(reach.call(holder, "byNameTarget", "followOther"));
    ASSERT_EQ(world.missingReferences().size(), 1u);
    EXPECT_EQ(world.missingReferences()[0].text(),
              "byNameTarget.other on 'Holder': missing reference: object not set");
}

TEST_F(ByNameTest, AMissingReferenceNamesItsComponentFieldAndObjectAndKeepsItsDescription) {
    struct Case {
        int how;
        std::string text;
    };
    // The first names the follower's own field. The second names the component that owns the unset
    // field, and adds who followed it. The third has no field and carries the description given to
    // need().
    const Case cases[] = {
        {0, "byNameFollower.door on 'Follower': missing reference: object not set"},
        {1, "byNameTarget.other on 'Partner': missing reference: object not set (followed by byNameFollower on "
            "'Follower')"},
        {2, "byNameFollower on 'Follower': missing reference: byNameTarget on the follower"},
    };
    for (const Case& c : cases) {
        // A world per case starts with an empty list of missing references, so the size check
        // below counts this case only.
        World w;
        Object* partner = w.create("Partner");
        auto* target = partner->add<byNameTarget>();
        auto* follower = w.create("Follower")->add<byNameFollower>();
        follower->partner.reset(target);
        follower->how = c.how;
        // The same failure happens in three frames, but should be listed and logged once.
        for (int i = 0; i < 3; ++i) w.frame(0.02f);
        ASSERT_EQ(w.missingReferences().size(), 1u) << "once per place";
        EXPECT_EQ(w.missingReferences()[0].text(), c.text);
        EXPECT_EQ(said(c.text), 1);
    }
}
