#pragma once
// Vettra's numbers and the small decisions that depend only on them: how fast
// she chases on each difficulty, how far she sees, which patrol point a draw
// gives, how long she stays down. The components read these; the tables are
// tested on their own.
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace vt::vettra {

// Difficulty as stored under "DiffData".
inline constexpr int kNormal = 0, kEasy = 1, kHard = 2, kExtreme = 3;

// --- walking and chasing
inline constexpr float kWalkSpeed = 1.2f;        // agent speed on patrol
inline constexpr float kWalkAnimRate = 0.9f;     // playback rate of "Walk" on patrol
inline constexpr float kChaseStopping = 2.0f;    // stopping distance while she follows the player
inline constexpr float kArrived = 4.0f;          // a target this close is reached
inline constexpr float kRearm = 3.0f;            // ... and farther than this re-arms the arrival test
inline constexpr float kWaypointWait = 10.0f;
inline constexpr float kSearchTime = 8.0f;
inline constexpr float kLoseSight = 5.0f;        // a chase ends this long after she last saw him
inline constexpr float kSafeRetarget = 60.0f;    // a target not reached by then is given up
inline constexpr float kHidingCheck = 3.0f;      // at a hiding place before she looks in
inline constexpr float kEyeGlow = 7.0f;          // red eyes after the teddy is dropped
inline constexpr float kNearForget = 6.0f;       // the player counts as near until this far
inline constexpr float kFaceNear = 4.0f;         // while chasing she turns to a player this close

// --- doors and ground
inline constexpr float kDoorRay = 3.0f;
inline constexpr float kGroundRay = 5.0f;
inline constexpr float kDoorOpenAfter = 2.0f;    // a closed door
inline constexpr float kRattleUntil = 2.0f;      // a locked door is rattled up to here ...
inline constexpr float kLockedOpenAfter = 4.0f;  // ... and opened from here
inline constexpr float kDoorGiveUp = 10.0f;
inline constexpr float kAttackOnFloor = 4.0f;
inline constexpr float kAttackOnStairs = 4.5f;

// --- sauna
inline constexpr float kSaunaHeat = 15.0f;       // heat time with the bar down and the heat on
inline constexpr float kSaunaDoor = 20.0f;       // until the barred door gives way
inline constexpr float kSaunaSelfOpen = 30.0f;   // after that, until it opens by itself

// --- knock-out and return
inline constexpr float kArrowKnockOutDelay = 3.0f;
inline constexpr float kBodyFadeExtreme = 15.0f;

// --- catch
inline constexpr float kStrikeToHit = 0.6f;      // the striking catch: swing, then the hit sound ...
inline constexpr float kHitToFlash = 0.3f;       // ... then the blood flash

// --- bear trap after a search
inline constexpr float kTrapAfterSearch = 10.0f;
inline constexpr float kTrapStand = 1.0f;        // she stands this long before and after laying it
inline constexpr float kCleaningDelay = 15.0f;

// --- eye colour
inline constexpr Color kEyeRed{0.612f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kEyeGrey{0.588f, 0.588f, 0.588f, 1.0f};

struct ChaseRates {
    float speed;      // agent speed
    float animRate;   // playback rate of "Walk"
};
// Her chase on each difficulty; nothing for an unknown one (the scene values hold).
std::optional<ChaseRates> chaseRates(int difficulty);

// Patrol point k (1..16) for a draw of 1..32: two draws per point. 0 outside.
int patrolPoint(int number);
inline constexpr int kPatrolDraws = 32;
inline constexpr int kPatrolPoints = 16;

// Her eye compares the squared distance with this.
float sightRange(int difficulty, bool crouched, bool hiding);
// What her eye starts with before the first frame chooses.
float eyeStartRange(int difficulty);

// What her eye makes of one look at the player.
enum class Sight { Keep, See, Lose };
struct Look {
    bool lineHit = false;       // the line from her eye to the player met something
    bool hitIsTarget = false;   // ... and that was the player
    float distanceSq = 0;       // eye to player, squared
    float range = 0;            // sightRange()
    bool inView = false;        // inside her eye's view
    bool unseeable = false;     // shut in the cell or in a crawl hole
};
Sight sight(const Look& look);

// Whether a point given in viewport terms (0..1 across, depth in front) is in view.
bool inViewport(Vec3 viewport);

// Return delay after a knock-out: the first of a scene, and every later one.
std::optional<float> firstReturnDelay(int difficulty);
std::optional<float> laterReturnDelay(int difficulty);
// Before her knocked-out body starts to fade.
float bodyFadeStart(int difficulty, float sceneValue);
// Which knock-out notice (1..4) shows; 0 for none.
int goneNotice(int difficulty);

// Her voice lines by the stored language.
enum class Voice { Default, Arabic, French, Spanish, Russian };
Voice voiceFor(std::string_view language);

// Turns `from` towards `to` by at most maxRadians about the vertical axis,
// keeping her upright. Returns the new horizontal direction (unit length), or
// `from` flattened when there is nothing to turn to.
Vec3 turnTowards(Vec3 from, Vec3 to, float maxRadians);

}  // namespace vt::vettra
