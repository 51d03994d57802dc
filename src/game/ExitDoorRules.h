#pragma once
// The front door's rules, apart from the scene: which extra locks a difficulty
// puts on the door, where the code note and the battery lie, and whether the
// door opens with the locks that are off.
#include <optional>

namespace vt {

// What is off the door (CheckExitDoor's flags).
struct ExitDoorLocks {
    bool lampa1ok = false, lampa2ok = false;
    bool planka1Bort = false, planka2Bort = false;
    bool hangLockBort = false;
    bool extraLockPlaced = false, DpadlockBort = false;
    bool batteryLockOk = false;
    bool extremeLockOk = false;
};

// Does the house key open the door? Empty for a difficulty outside 0..3: then
// the key does nothing at all.
std::optional<bool> exitDoorOpens(int difficulty, int twoLocksOnOff, const ExitDoorLocks& locks);

// The extra locks a difficulty puts on the door as soon as the house starts.
// Easy without the option puts none at once (the too-fast rule may add the
// code padlock later); `handled` tells whether the difficulty is done with.
struct ExtraLocks {
    bool handled = false;
    bool codePadlock = false;
    bool batteryLock = false;
    bool extremeLock = false;
};
ExtraLocks extraLocksFor(int difficulty, int twoLocksOnOff);

// The code note and the battery lie at place 1..5 by "randomNR" (the next
// game's set): 1 -> 2, 2 -> 3, 3 -> 4, 4 -> 5, 5 -> 1; 0 for any other value.
int extraLockItemPlace(int randomNR);

}  // namespace vt
