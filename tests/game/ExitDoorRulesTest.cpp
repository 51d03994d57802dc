/*
 * Checks when the key opens the exit door and which extra locks a difficulty puts on it. The door
 * cases start from a state with everything off and clear at most one flag, so a refusal can be
 * traced to that flag. The lock tables then show what each difficulty and option adds, and where
 * the note and the battery lie.
 */
#include <gtest/gtest.h>

#include "game/ExitDoorRules.h"

namespace vt {
namespace {

// True means off or done for the locks. extraLockPlaced differs: it says the code padlock has been
// put on, which decides whether DpadlockBort counts at all in normal.
ExitDoorLocks allOff() {
    ExitDoorLocks l;
    l.lampa1ok = l.lampa2ok = l.planka1Bort = l.planka2Bort = l.hangLockBort = true;
    l.extraLockPlaced = l.DpadlockBort = l.batteryLockOk = l.extremeLockOk = true;
    return l;
}

// Which of the door's locks each difficulty and option waits for: a row per
// case, with one lock left on (or the flag named) and whether the key opens.
struct DoorCase {
    const char* name;
    int difficulty, twoLocks;
    bool ExitDoorLocks::*left;  // this one still on; null: all off
    // Three outcomes: opens, stays shut, or empty when the difficulty is unknown and the key does
    // nothing.
    std::optional<bool> opens;
};

class ExitDoorCheck : public ::testing::TestWithParam<DoorCase> {};

TEST_P(ExitDoorCheck, NeedsTheLocksOfItsDifficulty) {
    const DoorCase& c = GetParam();
    ExitDoorLocks l = allOff();
    // The member pointer lets a row name the flag to clear; a null pointer skips this and keeps
    // the door fully unlocked.
    if (c.left) l.*c.left = false;
    EXPECT_EQ(exitDoorOpens(c.difficulty, c.twoLocks, l), c.opens) << c.name;
}

// The option makes normal and easy wait for the battery lock and the lever. Hard needs the battery
// anyway and the lever only with the option; extreme needs the lever either way. A missing code
// padlock is forgiven in normal but not in hard.
INSTANTIATE_TEST_SUITE_P(Table, ExitDoorCheck, ::testing::Values(
    DoorCase{"normal, all off", 0, 0, nullptr, true},
    DoorCase{"normal, a cable left", 0, 0, &ExitDoorLocks::lampa2ok, false},
    DoorCase{"normal, code padlock on the door and shut", 0, 0, &ExitDoorLocks::DpadlockBort, false},
    DoorCase{"normal, no code padlock put on: the code is not asked", 0, 0, &ExitDoorLocks::extraLockPlaced, true},
    DoorCase{"normal, battery lock not needed", 0, 0, &ExitDoorLocks::batteryLockOk, true},
    DoorCase{"normal with the option, lever left", 0, 1, &ExitDoorLocks::extremeLockOk, false},
    DoorCase{"easy, lever not needed", 1, 0, &ExitDoorLocks::extremeLockOk, true},
    DoorCase{"easy with the option, battery left", 1, 1, &ExitDoorLocks::batteryLockOk, false},
    DoorCase{"hard, lever not needed", 2, 0, &ExitDoorLocks::extremeLockOk, true},
    DoorCase{"hard, battery left", 2, 0, &ExitDoorLocks::batteryLockOk, false},
    DoorCase{"hard, code padlock never put on", 2, 0, &ExitDoorLocks::extraLockPlaced, false},
    DoorCase{"hard with the option, lever left", 2, 1, &ExitDoorLocks::extremeLockOk, false},
    DoorCase{"hard with the option, all off", 2, 1, nullptr, true},
    DoorCase{"extreme, lever left, option off", 3, 0, &ExitDoorLocks::extremeLockOk, false},
    DoorCase{"extreme, the first plank left", 3, 1, &ExitDoorLocks::planka1Bort, false},
    DoorCase{"extreme, all off", 3, 0, nullptr, true},
    DoorCase{"unknown difficulty: the key does nothing", 4, 0, nullptr, std::nullopt},
    DoorCase{"negative difficulty: the key does nothing", -1, 1, &ExitDoorLocks::lampa1ok, std::nullopt}));

TEST(ExtraLocks, EachDifficultyPutsItsOwnOnTheDoor) {
    // handled is false where no extra lock is added: easy without the option, and the unknown
    // difficulty 5 even with it.
    struct Row { int difficulty, twoLocks; bool handled, code, battery, extreme; };
    for (const Row r : {Row{0, 0, true, true, false, false}, Row{0, 1, true, true, true, true},
                        Row{1, 0, false, false, false, false}, Row{1, 1, true, true, true, true},
                        Row{2, 0, true, true, true, false}, Row{2, 1, true, true, true, true},
                        Row{3, 0, true, true, true, true}, Row{3, 1, true, true, true, true},
                        Row{5, 1, false, false, false, false}}) {
        const ExtraLocks e = extraLocksFor(r.difficulty, r.twoLocks);
        SCOPED_TRACE(testing::Message() << "difficulty " << r.difficulty << " option " << r.twoLocks);
        EXPECT_EQ(e.handled, r.handled);
        EXPECT_EQ(e.codePadlock, r.code);
        EXPECT_EQ(e.batteryLock, r.battery);
        EXPECT_EQ(e.extremeLock, r.extreme);
    }
}

// Places run from 1 to 5 and wrap round, so stored 4 gives 5 and stored 5 gives 1. Numbers outside
// that range give 0, no place.
TEST(ExtraLocks, TheNoteAndTheBatteryLieAtThePlaceAfterTheStoredNumber) {
    const int want[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {0, 0}, {6, 0}, {-3, 0}};
    for (auto [stored, place] : want) EXPECT_EQ(extraLockItemPlace(stored), place) << stored;
}

}  // namespace
}  // namespace vt
