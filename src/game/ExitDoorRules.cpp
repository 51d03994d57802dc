/*
 * Holds the door's two matching tables: which locks are hung, and which must be off before it
 * opens. They have to change together, or the door could wait for a lock that was never placed.
 * The helpers build on each other, from five flags to eight to nine.
 */
#include "game/ExitDoorRules.h"

namespace vt {

namespace {

bool fiveOff(const ExitDoorLocks& l) {
    return l.lampa1ok && l.lampa2ok && l.planka1Bort && l.planka2Bort && l.hangLockBort;
}

bool codeAndBattery(const ExitDoorLocks& l) {
    return fiveOff(l) && l.extraLockPlaced && l.DpadlockBort && l.batteryLockOk;
}

bool allNine(const ExitDoorLocks& l) { return codeAndBattery(l) && l.extremeLockOk; }

}  // namespace

std::optional<bool> exitDoorOpens(int difficulty, int twoLocksOnOff, const ExitDoorLocks& l) {
    const bool option = twoLocksOnOff == 1;
    switch (difficulty) {
        case 2: return option ? allNine(l) : codeAndBattery(l);
        case 3: return allNine(l);
        case 0:
        case 1:
            if (option) return allNine(l);
            // the code padlock counts only once it is on the door
            return fiveOff(l) && (!l.extraLockPlaced || l.DpadlockBort);
        default: return std::nullopt;
    }
}

ExtraLocks extraLocksFor(int difficulty, int twoLocksOnOff) {
    const bool option = twoLocksOnOff == 1;
    switch (difficulty) {
        // Values run handled, code padlock, battery lock, extreme lock.
        case 0: return {true, true, option, option};
        case 1:
            if (option) return {true, true, true, true};
            return {};
        case 2: return {true, true, true, option};
        case 3: return {true, true, true, true};
        default: return {};
    }
}

int extraLockItemPlace(int randomNR) {
    if (randomNR >= 1 && randomNR <= 4) return randomNR + 1;
    if (randomNR == 5) return 1;
    return 0;
}

}  // namespace vt
