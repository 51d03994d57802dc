#pragma once
// The decisions of the day cycle, kept apart from the scene so that each can be
// checked on its own: which placement set a game uses, which game-over scene
// comes next, what the difficulty changes, which fog and which day-five title.
#include <functional>
#include <optional>
#include <string_view>

namespace vt {

// "randomNR": the placement set of this game, and what the next game reads.
struct PlacementChoice {
    int set = 0;                   // 1..5, or 0: no set
    std::optional<int> store;      // written back to "randomNR" when set
};
// `pick` draws a set uniformly from 1..5; it is only asked for a fresh install.
PlacementChoice placementSetFor(int stored, const std::function<int()>& pick);

// "DiffGOsceneData": the two game-over scenes take turns from game to game.
struct GameOverChoice {
    bool secondScene = false;
    int store = 1;
};
GameOverChoice gameOverSceneFor(int stored);

// What "DiffData" does at the start of the house scene. An unset optional
// leaves the scene's own setting alone.
struct DifficultySetup {
    std::optional<bool> creakingFloors;         // the normal set of creaking boards
    std::optional<bool> creakingFloorsExtreme;  // the extreme set
    bool painting = false;                      // the painting and its hidden pieces
};
DifficultySetup difficultySetupFor(int difficulty);

struct FogChoice {
    bool on = false;
    float density = 0;
};
FogChoice fogFor(int fogOnExtreme, int fogOnOff);

enum class DayFiveTitle { Day5, LastDay };
DayFiveTitle dayFiveTitleFor(int difficulty, bool allPiecesOnPainting);

// Our own full-screen promotion replaces the platform's interstitial every
// third new day, when the remote configuration offers it and the country allows it.
bool ownInterstitialDue(int countOurAds, std::string_view interImageUrl, std::string_view interActivation,
                        bool ourAdsAllowed);

// "slideData" holds 0 until a sensitivity has been chosen.
inline constexpr int kDefaultSensitivity = 150;
int sensitivityFromStore(int stored);

}  // namespace vt
