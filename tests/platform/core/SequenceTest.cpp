/*
 * Runs coroutine sequences on a component and steps a World by hand to see when they pause, resume
 * and end. The sequences log their progress in steps, and the tests compare that log after a
 * chosen stretch of simulated time. Starting a sequence runs it at once to its first pause; after
 * that it moves on only through world.frame().
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace vt;

namespace {

struct Sequencer : Component {
    std::vector<std::string> steps;
    // Starts outside the 0 to 1 range of the fades, so a start value of 0 can be told from a fade
    // that never ran.
    float alpha = -1;
    std::vector<float> alphas;
    Ref<Object> missing;

    // The tag is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary would dangle after the first pause.
    Sequence pauses(std::string tag, float s) {
        steps.push_back(tag + ":begin");
        co_await seconds(s);
        steps.push_back(tag + ":end");
    }
    Sequence fades(float from, float to, float speed) {
        co_await fade([this](float a) { alpha = a; alphas.push_back(a); }, from, to, speed);
        steps.push_back("faded");
    }
    Sequence breaks() {
        steps.push_back("before");
        co_await nextFrame();
        // Nothing sets this reference, so using it raises an error that ends the sequence here and
        // "after" is never logged.
        missing->setName("x");
        steps.push_back("after");
    }
    Sequence inner() {
        co_await seconds(0.1f);
        steps.push_back("inner");
    }
    Sequence outer() {
        co_await inner();
        steps.push_back("outer");
    }
    bool flag = false;
    Sequence waitsForFlag() {
        co_await until([this] { return flag; });
        steps.push_back("flag");
    }
};

struct SequenceTest : ::testing::Test {
    World world;
    // Must stay below world, because members are initialised in declaration order and this one
    // uses it.
    Sequencer* s = world.create("S")->add<Sequencer>();
    void run(float seconds, float dt = 1.0f / 60) {
        // Counts unscaled time, so the loop also ends when timeScale is 0. The small margin keeps
        // rounding from adding a frame: run(0.05f) gives 3 frames.
        for (float t = 0; t < seconds - 1e-6f; t += dt) world.frame(dt);
    }
};

}  // namespace

TEST_F(SequenceTest, RunsAtOnceUpToTheFirstPause) {
    s->startSequence(s->pauses("a", 1));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"a:begin"}));
    run(0.9f);
    EXPECT_EQ(s->steps.size(), 1u);
    run(0.2f);
    EXPECT_EQ(s->steps.back(), "a:end");
    EXPECT_EQ(s->runningSequences(), 0);
}

TEST_F(SequenceTest, TimeScaleZeroFreezesPausesAndFades) {
    s->startSequence(s->pauses("a", 0.5f));
    s->startSequence(s->fades(0, 1, 1));
    world.time.timeScale = 0;
    run(3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"a:begin"}));
    EXPECT_FLOAT_EQ(s->alpha, 0);
    world.time.timeScale = 1;
    run(1.1f);
    EXPECT_EQ(s->steps.back(), "faded");
}

TEST_F(SequenceTest, FadeEndsWithoutForcingTheEndValue) {
    // speed 3 at 1/60 s: t = 0.05, 0.1, ... ; the fade ends at the frame where t >= 1
    s->startSequence(s->fades(0, 1, 3));
    EXPECT_FLOAT_EQ(s->alpha, 0);  // set to the start value at once
    run(1);
    ASSERT_EQ(s->steps.back(), "faded");
    ASSERT_FALSE(s->alphas.empty());
    EXPECT_LT(s->alphas.back(), 1.0f);
    // The step is 3 / 60 = 0.05, so the last value below 1 is about 0.95; 0.94 leaves room for
    // rounding.
    EXPECT_GE(s->alphas.back(), 0.94f);
    for (std::size_t i = 1; i < s->alphas.size(); ++i) EXPECT_GT(s->alphas[i], s->alphas[i - 1]);
}

TEST_F(SequenceTest, OverlappingRunsOfOneSequenceEachFinish) {
    s->startSequence(s->pauses("x", 0.5f));
    run(0.25f);
    s->startSequence(s->pauses("x", 0.5f));
    EXPECT_EQ(s->runningSequences(), 2);
    run(1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"x:begin", "x:begin", "x:end", "x:end"}));
}

TEST_F(SequenceTest, MissingReferenceEndsTheSequenceOnly) {
    // The error is expected, so it is kept off stderr. The switch is not part of the World and has
    // to be turned back on for later tests.
    setLogToStderr(false);
    s->startSequence(s->breaks());
    s->startSequence(s->pauses("ok", 0.1f));
    run(0.5f);
    setLogToStderr(true);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"before", "ok:begin", "ok:end"}));
    EXPECT_EQ(world.errorsReported(), 1u);
}

TEST_F(SequenceTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    s->startSequence(s->pauses("a", 0.2f));
    s->object().setActive(false);
    // Reactivating must not resume the pause: the sequence ended when the object was switched off.
    s->object().setActive(true);
    run(0.5f);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"a:begin"}));
    s->startSequence(s->pauses("b", 0.2f));
    s->object().destroy();
    run(0.5f);  // destroying the frame must not touch the freed component
}

TEST_F(SequenceTest, NestedSequencesAndConditions) {
    s->startSequence(s->outer());
    s->startSequence(s->waitsForFlag());
    run(0.3f);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"inner", "outer"}));
    s->flag = true;
    run(0.05f);
    EXPECT_EQ(s->steps.back(), "flag");
}
