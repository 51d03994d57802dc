/*
 * Table-driven checks of the rules that choose a day's set-up from stored numbers, difficulty and
 * options. Each function gets plain values and returns a choice; where something must be
 * remembered, the choice carries the number to store, and the caller feeds it back in the next
 * game. The loops that chain several games do just that, so they cover the hand-over as well as
 * the single steps.
 */
#include "game/DayRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vt {
namespace {

TEST(DayRules, PlacementSetRotatesOnePerGame) {
    struct Case {
        int stored, set;
        // Empty means that nothing is written back, as happens for stored numbers outside 1 to 5.
        std::optional<int> store;
    };
    const Case cases[] = {
        {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 1},
        {-1, 0, std::nullopt}, {6, 0, std::nullopt}, {42, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // The comma sets the flag and still returns 3, a valid set. For stored 3 a wrong draw
        // would give the right set, so the flag alone would reveal it.
        const PlacementChoice got = placementSetFor(c.stored, [&] { return asked = true, 3; });
        EXPECT_EQ(got.set, c.set) << "stored " << c.stored;
        EXPECT_EQ(got.store, c.store) << "stored " << c.stored;
        EXPECT_FALSE(asked) << "only a fresh install draws a set, stored " << c.stored;
    }
}

TEST(DayRules, FreshInstallDrawsASetAndTheSecondGameRepeatsIt) {
    const PlacementChoice first = placementSetFor(0, [] { return 4; });
    EXPECT_EQ(first.set, 4);
    // A fresh install stores the drawn set itself, not its successor, so the next game plays 4
    // again. ASSERT, because the value is dereferenced below.
    ASSERT_EQ(first.store, 4);
    // From then on the sets follow one another: 4, 5, 1, 2 ...
    std::vector<int> games;
    int stored = *first.store;
    for (int i = 0; i < 5; ++i) {
        // 99 is no valid set, so a draw made here by mistake would stand out in the list.
        const PlacementChoice c = placementSetFor(stored, [] { return 99; });
        games.push_back(c.set);
        stored = *c.store;
    }
    EXPECT_EQ(games, (std::vector<int>{4, 5, 1, 2, 3}));
}

// Stored 1 alone picks the second scene and stores 0. Other numbers, even 2 and -3, count as the
// first scene and store 1, so a bad value is repaired after one game.
TEST(DayRules, GameOverScenesAlternateFromGameToGame) {
    struct Case {
        int stored;
        bool second;
        int store;
    };
    for (const Case c : {Case{0, false, 1}, Case{1, true, 0}, Case{2, false, 1}, Case{-3, false, 1}}) {
        const GameOverChoice got = gameOverSceneFor(c.stored);
        EXPECT_EQ(got.secondScene, c.second) << "stored " << c.stored;
        EXPECT_EQ(got.store, c.store) << "stored " << c.stored;
    }
    std::vector<bool> lost;
    int stored = 0;
    for (int game = 0; game < 3; ++game) {
        const GameOverChoice c = gameOverSceneFor(stored);
        lost.push_back(c.secondScene);
        stored = c.store;
    }
    EXPECT_EQ(lost, (std::vector<bool>{false, true, false}));
}

TEST(DayRules, DifficultySetsCreakingFloorsAndPainting) {
    struct Case {
        int diff;
        // An empty optional leaves the setting untouched, which is not the same as false:
        // difficulty 1 switches the creaking floors off, difficulty 4 says nothing about them.
        std::optional<bool> normal, extreme;
        bool painting;
    };
    const Case cases[] = {
        {0, true, std::nullopt, true},
        {1, false, std::nullopt, true},
        {2, true, std::nullopt, false},
        {3, false, true, false},
        {4, std::nullopt, std::nullopt, false},
        {-1, std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const DifficultySetup s = difficultySetupFor(c.diff);
        EXPECT_EQ(s.creakingFloors, c.normal) << "difficulty " << c.diff;
        EXPECT_EQ(s.creakingFloorsExtreme, c.extreme) << "difficulty " << c.diff;
        EXPECT_EQ(s.painting, c.painting) << "difficulty " << c.diff;
    }
}

// Day5 needs the pieces and a difficulty other than 2; with difficulty 2 the title stays LastDay
// even with them.
TEST(DayRules, DayFiveTitleByDifficultyAndPainting) {
    using T = DayFiveTitle;
    struct Case {
        int diff;
        bool pieces;
        T title;
    };
    const Case cases[] = {
        {0, false, T::LastDay}, {0, true, T::Day5},    {1, false, T::LastDay}, {1, true, T::Day5},
        {2, false, T::LastDay}, {2, true, T::LastDay}, {3, false, T::LastDay}, {3, true, T::Day5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayFiveTitleFor(c.diff, c.pieces), c.title) << "difficulty " << c.diff << " pieces " << c.pieces;
}

// The extreme value wins when both are 1: 0.25, not 0.15 and not their sum. Only 1 switches fog
// on, so a 2 in either place gives no fog and density 0.
TEST(DayRules, ExtremeFogIsDenserThanTheOption) {
    struct Case {
        int extreme, option;
        bool on;
        float density;
    };
    for (const Case c : {Case{0, 0, false, 0}, Case{0, 1, true, 0.15f}, Case{1, 0, true, 0.25f},
                         Case{1, 1, true, 0.25f}, Case{2, 0, false, 0}, Case{0, 2, false, 0}}) {
        const FogChoice f = fogFor(c.extreme, c.option);
        EXPECT_EQ(f.on, c.on) << c.extreme << "," << c.option;
        EXPECT_FLOAT_EQ(f.density, c.density) << c.extreme << "," << c.option;
    }
}

// Four conditions must hold together: a day count divisible by 3, a non-empty picture address, the
// exact lower-case text "true", and the final flag. Each false row breaks one of them.
TEST(DayRules, OwnInterstitialEveryThirdNewDayWhenOfferedAndAllowed) {
    EXPECT_TRUE(ownInterstitialDue(3, "http://x/inter.png", "true", true));
    EXPECT_TRUE(ownInterstitialDue(6, "http://x/inter.png", "true", true));
    EXPECT_FALSE(ownInterstitialDue(4, "http://x/inter.png", "true", true));
    EXPECT_FALSE(ownInterstitialDue(3, "", "true", true));
    EXPECT_FALSE(ownInterstitialDue(3, "http://x/inter.png", "True", true));
    EXPECT_FALSE(ownInterstitialDue(3, "http://x/inter.png", "true", false));
}

TEST(DayRules, NothingStoredMeansSensitivity150) {
    // Zero cannot be told apart from a missing entry, so it yields the default; other stored
    // values pass through, as 320 does.
    EXPECT_EQ(sensitivityFromStore(0), 150);
    EXPECT_EQ(sensitivityFromStore(320), 320);
}

}  // namespace
}  // namespace vt
