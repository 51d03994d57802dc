/*
 * Turns stored numbers into choices for the day cycle. The functions keep no state and write
 * nothing: where a value must be saved for the next game, it is returned beside the choice. The
 * caller has to store it, or the rotation stands still.
 */
#include "game/DayRules.h"

namespace vt {

PlacementChoice placementSetFor(int stored, const std::function<int()>& pick) {
    if (stored == 0) {
        // The first game after installation: a random set, and the second game uses it again.
        const int n = pick();
        return {n, n};
    }
    // A stored 3 plays set 3 and leaves 4; after 5 the round starts again at 1.
    if (stored >= 1 && stored <= 4) return {stored, stored + 1};
    if (stored == 5) return {5, 1};
    return {0, std::nullopt};
}

GameOverChoice gameOverSceneFor(int stored) {
    if (stored == 1) return {true, 0};
    return {false, 1};
}

DifficultySetup difficultySetupFor(int difficulty) {
    switch (difficulty) {
        case 0: return {true, std::nullopt, true};
        case 1: return {false, std::nullopt, true};
        case 2: return {true, std::nullopt, false};
        case 3: return {false, true, false};
        default: return {};
    }
}

FogChoice fogFor(int fogOnExtreme, int fogOnOff) {
    // The extreme fog wins when both settings are 1, giving 0.25.
    if (fogOnExtreme == 1) return {true, 0.25f};
    if (fogOnOff == 1) return {true, 0.15f};
    return {false, 0};
}

DayFiveTitle dayFiveTitleFor(int difficulty, bool allPiecesOnPainting) {
    if (difficulty == 2) return DayFiveTitle::LastDay;
    return allPiecesOnPainting ? DayFiveTitle::Day5 : DayFiveTitle::LastDay;
}

bool ownInterstitialDue(int countOurAds, std::string_view interImageUrl, std::string_view interActivation,
                        bool ourAdsAllowed) {
    // A count of 0 also passes the division test, as do 3 and 6.
    return countOurAds % 3 == 0 && !interImageUrl.empty() && interActivation == "true" && ourAdsAllowed;
}

int sensitivityFromStore(int stored) { return stored == 0 ? kDefaultSensitivity : stored; }

}  // namespace vt
