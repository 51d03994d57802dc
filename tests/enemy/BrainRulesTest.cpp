// The small decisions behind Vettra, as tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "enemy/VettraRules.h"

namespace vt::vettra {
namespace {

// Checks the plain functions of VettraRules with values alone, so no world, scene or frame is
// needed. Most tests walk a table of difficulties or postures and then try values outside it. The
// answer to an unknown value differs by function: chaseRates gives no rates, patrolPoint and
// goneNotice give 0, sightRange falls back to easy and voiceFor to the default voice. Callers rely
// on those differences, so a change to one fallback should show up here.
TEST(BrainRules, ChaseRatesByDifficulty) {
    struct Row {
        int difficulty;
        float speed, animRate;
    };
    for (const Row& r : {Row{0, 4.3f, 2.0f}, Row{1, 3.0f, 1.5f}, Row{2, 5.0f, 2.7f}, Row{3, 7.0f, 3.3f}}) {
        const auto rates = chaseRates(r.difficulty);
        ASSERT_TRUE(rates) << r.difficulty;
        EXPECT_FLOAT_EQ(rates->speed, r.speed) << r.difficulty;
        EXPECT_FLOAT_EQ(rates->animRate, r.animRate) << r.difficulty;
    }
    EXPECT_FALSE(chaseRates(-1));
    EXPECT_FALSE(chaseRates(4));
}

TEST(BrainRules, EveryPatrolPointHasTwoOfTheThirtyTwoDraws) {
    // Draws pair up, 1 and 2 for the first point, 31 and 32 for the last. A draw outside 1 to 32
    // gives 0, which is no point.
    EXPECT_EQ(patrolPoint(1), 1);
    EXPECT_EQ(patrolPoint(2), 1);
    EXPECT_EQ(patrolPoint(3), 2);
    EXPECT_EQ(patrolPoint(31), 16);
    EXPECT_EQ(patrolPoint(32), 16);
    EXPECT_EQ(patrolPoint(0), 0);
    EXPECT_EQ(patrolPoint(33), 0);
    // Indexed by point number, hence 17 slots for 16 points; slot 0 catches any valid draw that
    // was given no point.
    std::array<int, 17> draws{};
    for (int n = 1; n <= kPatrolDraws; ++n) ++draws[std::size_t(patrolPoint(n))];
    EXPECT_EQ(draws[0], 0);
    for (int k = 1; k <= kPatrolPoints; ++k) EXPECT_EQ(draws[std::size_t(k)], 2) << "Nav" << k;
}

TEST(BrainRules, SightRangeByDifficultyAndPosture) {
    struct Row {
        bool crouched, hiding;
        float normal, easy, hard;
    };
    // These ranges are squared distances, as the sight test below shows: 700 reaches about 26.5
    // units and 300 about 17.3. Crouching and hiding count alike, and both together shorten the
    // range further.
    const Row rows[] = {{true, true, 300, 100, 400},
                        {true, false, 500, 150, 600},
                        {false, true, 500, 150, 600},
                        {false, false, 700, 200, 800}};
    for (const Row& r : rows) {
        EXPECT_EQ(sightRange(kNormal, r.crouched, r.hiding), r.normal);
        EXPECT_EQ(sightRange(kEasy, r.crouched, r.hiding), r.easy);
        EXPECT_EQ(sightRange(kHard, r.crouched, r.hiding), r.hard);
        EXPECT_EQ(sightRange(kExtreme, r.crouched, r.hiding), r.hard);
        EXPECT_EQ(sightRange(7, r.crouched, r.hiding), r.easy) << "an unknown difficulty sees as on easy";
    }
    EXPECT_EQ(eyeStartRange(kHard), 250);
    EXPECT_EQ(eyeStartRange(kNormal), 200);
    // Extreme shares hard's sight ranges but not its start range, which is the normal one.
    EXPECT_EQ(eyeStartRange(kExtreme), 200);
}

TEST(BrainRules, WhatOneLookMakesOfHerSight) {
    auto look = [](bool hit, bool isTarget, float d2, bool inView, bool unseeable) {
        Look l;
        l.lineHit = hit;
        l.hitIsTarget = isTarget;
        l.distanceSq = d2;
        l.range = 700;
        l.inView = inView;
        l.unseeable = unseeable;
        return sight(l);
    };
    // See and Lose settle her sight, while Keep leaves it as it was. 25 squared is 625, under the
    // 700 set above; 27 squared is 729 and over it.
    EXPECT_EQ(look(true, true, 625, true, false), Sight::See) << "25 units in the open on normal";
    EXPECT_EQ(look(true, true, 729, true, false), Sight::Keep) << "27 units: out of range keeps the last value";
    EXPECT_EQ(look(true, true, 700, true, false), Sight::Keep) << "the range itself is out";
    EXPECT_EQ(look(true, false, 4, true, false), Sight::Lose) << "a wall between clears it at any distance";
    EXPECT_EQ(look(true, true, 100, false, false), Sight::Lose) << "behind her";
    EXPECT_EQ(look(true, true, 100, true, true), Sight::Keep) << "shut in the cell or in a hole";
    EXPECT_EQ(look(false, false, 100, true, false), Sight::Keep) << "a line that meets nothing changes nothing";
}

TEST(BrainRules, ViewportIsOpenAtItsEdges) {
    EXPECT_TRUE(inViewport({0.5f, 0.5f, 3}));
    EXPECT_FALSE(inViewport({0, 0.5f, 3}));
    EXPECT_FALSE(inViewport({0.5f, 1, 3}));
    // The third value is the depth. A point behind the eye can still have x and y inside the
    // picture, so the sign of the depth must be tested too.
    EXPECT_FALSE(inViewport({0.5f, 0.5f, -3}));
    EXPECT_FALSE(inViewport({1.2f, 0.5f, 3}));
}

TEST(BrainRules, KnockOutTimesAndNotices) {
    struct Row {
        int difficulty;
        float first, later, fadeStart;
        int notice;
    };
    // The 10 is the body's usual fade start, handed in by the caller; only difficulty 3 replaces
    // it, with 15.
    for (const Row& r : {Row{0, 10, 30, 10, 1}, Row{1, 10, 90, 10, 2}, Row{2, 0, 0, 10, 3}, Row{3, 0, 0, 15, 4}}) {
        EXPECT_EQ(firstReturnDelay(r.difficulty), r.first) << r.difficulty;
        EXPECT_EQ(laterReturnDelay(r.difficulty), r.later) << r.difficulty;
        EXPECT_EQ(bodyFadeStart(r.difficulty, 10), r.fadeStart) << r.difficulty;
        EXPECT_EQ(goneNotice(r.difficulty), r.notice) << r.difficulty;
    }
    EXPECT_FALSE(firstReturnDelay(5));
    EXPECT_FALSE(laterReturnDelay(-1));
    EXPECT_EQ(goneNotice(5), 0);
}

TEST(BrainRules, VoiceByLanguage) {
    EXPECT_EQ(voiceFor("arabic"), Voice::Arabic);
    EXPECT_EQ(voiceFor("french"), Voice::French);
    EXPECT_EQ(voiceFor("russian"), Voice::Russian);
    EXPECT_EQ(voiceFor("spanish"), Voice::Spanish);
    EXPECT_EQ(voiceFor("english"), Voice::Default);
    EXPECT_EQ(voiceFor("French"), Voice::Default) << "matched exactly";
}

TEST(BrainRules, TurningIsLimitedAndStaysUpright) {
    const float quarter = std::numbers::pi_v<float> / 2;
    // The limit is a little more than the 90 degrees needed, so the turn must stop at the target
    // and not overshoot by the spare 0.01.
    const Vec3 right = turnTowards(kForward, {1, 0, 0}, quarter + 0.01f);
    EXPECT_NEAR(right.x, 1, 1e-5f);
    EXPECT_NEAR(right.z, 0, 1e-5f);
    const Vec3 part = turnTowards(kForward, {-1, 0, 0}, quarter / 2);  // 45 degrees towards -x
    EXPECT_NEAR(part.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(part.z, std::sqrt(0.5f), 1e-5f);
    const Vec3 up = turnTowards(kForward, {0, 5, 1}, 1);
    EXPECT_EQ(up.y, 0) << "a target above her turns her, never tilts her";
    EXPECT_NEAR(glm::length(up), 1, 1e-5f);
    // With the height dropped no direction is left, and normalizing a zero vector would give NaN;
    // the old facing has to come back unchanged.
    EXPECT_EQ(turnTowards(kForward, {0, 3, 0}, 1), kForward) << "straight above: nothing to turn to";
}

}  // namespace
}  // namespace vt::vettra
