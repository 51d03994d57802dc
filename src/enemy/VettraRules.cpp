/*
 * Plain functions whose results depend only on their arguments and the constant tables, so they
 * can be called without a world. An unknown difficulty is met in two ways: the functions returning
 * an optional give nothing and leave the choice to the caller, while the others fall back to a
 * fixed answer. Ranges are squared distances throughout, matching what sight compares.
 */
#include "enemy/VettraRules.h"

#include <array>
#include <cmath>

namespace vt::vettra {

namespace {

// Squared sight range by difficulty column and posture row.
struct RangeRow {
    float normal, easy, hardOrExtreme;
};
// Rows are filled by position: normal, easy, then hard or extreme. As the values are squared, 400
// means 20 units and 100 means 10.
constexpr RangeRow kCrouchedAndHiding{300, 100, 400};
constexpr RangeRow kCrouchedOrHiding{500, 150, 600};
constexpr RangeRow kInTheOpen{700, 200, 800};

float column(const RangeRow& row, int difficulty) {
    if (difficulty == kNormal) return row.normal;
    if (difficulty == kHard || difficulty == kExtreme) return row.hardOrExtreme;
    return row.easy;  // easy and anything unknown
}

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

std::optional<ChaseRates> chaseRates(int difficulty) {
    // Indexed by the stored difficulty, where normal is 0 and easy is 1, so the slowest pair
    // stands second. The range check keeps a bad stored value from reading outside the table.
    static constexpr std::array<ChaseRates, 4> kRates{{{4.3f, 2.0f}, {3.0f, 1.5f}, {5.0f, 2.7f}, {7.0f, 3.3f}}};
    if (difficulty < 0 || difficulty >= int(kRates.size())) return std::nullopt;
    return kRates[std::size_t(difficulty)];
}

int patrolPoint(int number) {
    if (number < 1 || number > kPatrolDraws) return 0;
    // Draws 1 and 2 give point 1, 3 and 4 give point 2, and 31 and 32 give point 16.
    return (number + 1) / 2;
}

float sightRange(int difficulty, bool crouched, bool hiding) {
    if (crouched && hiding) return column(kCrouchedAndHiding, difficulty);
    if (crouched || hiding) return column(kCrouchedOrHiding, difficulty);
    return column(kInTheOpen, difficulty);
}

float eyeStartRange(int difficulty) { return difficulty == kHard ? 250.0f : 200.0f; }

// The order of the tests decides. Something else in the way loses him even beyond her range; with
// a clear line, being too far changes nothing, while being outside her view loses him. For a range
// of 700 a distance of 30 gives 900, so the last state is kept. An unseeable player also leaves it
// unchanged.
Sight sight(const Look& look) {
    if (!look.lineHit) return Sight::Keep;
    if (!look.hitIsTarget) return Sight::Lose;
    if (look.distanceSq >= look.range) return Sight::Keep;
    if (!look.inView) return Sight::Lose;
    return look.unseeable ? Sight::Keep : Sight::See;
}

// The edges themselves count as outside. The depth test is needed because a point behind the eye
// can still project into 0..1.
bool inViewport(Vec3 v) { return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0; }

std::optional<float> firstReturnDelay(int difficulty) {
    if (difficulty == kNormal || difficulty == kEasy) return 10.0f;
    if (difficulty == kHard || difficulty == kExtreme) return 0.0f;
    return std::nullopt;
}

// Zero is a real delay, meaning at once, and differs from the empty result for an unknown
// difficulty.
std::optional<float> laterReturnDelay(int difficulty) {
    switch (difficulty) {
        case kNormal: return 30.0f;
        case kEasy: return 90.0f;
        case kHard:
        case kExtreme: return 0.0f;
        default: return std::nullopt;
    }
}

float bodyFadeStart(int difficulty, float sceneValue) {
    return difficulty == kExtreme ? kBodyFadeExtreme : sceneValue;
}

int goneNotice(int difficulty) { return difficulty >= kNormal && difficulty <= kExtreme ? difficulty + 1 : 0; }

Voice voiceFor(std::string_view language) {
    if (language == "arabic") return Voice::Arabic;
    if (language == "french") return Voice::French;
    if (language == "russian") return Voice::Russian;
    if (language == "spanish") return Voice::Spanish;
    return Voice::Default;
}

Vec3 turnTowards(Vec3 from, Vec3 to, float maxRadians) {
    from = flat(from);
    to = flat(to);
    const float lf = glm::length(from), lt = glm::length(to);
    // With no target direction she keeps her own, made unit length, or kForward when that is
    // missing too.
    if (lt < 1e-6f) return lf < 1e-6f ? kForward : from / lf;
    const Vec3 t = to / lt;
    // Without a starting direction there is no angle to limit, so the target is taken at once.
    if (lf < 1e-6f) return t;
    const Vec3 f = from / lf;
    // From +z towards +x the angle is +90 degrees. With maxRadians 0.5 the step is 0.5 and the
    // result about (0.48, 0, 0.88).
    const float angle = std::atan2(glm::cross(f, t).y, glm::dot(f, t));  // signed, about +y
    // A negative limit counts as zero and gives no turn; an angle within the limit is taken whole,
    // so she does not overshoot.
    const float step = std::fabs(angle) <= maxRadians ? angle : std::copysign(std::max(maxRadians, 0.0f), angle);
    const float c = std::cos(step), s = std::sin(step);
    // Rotation about +y by `step`, in the sense that turns f towards t.
    return {f.x * c + f.z * s, 0, -f.x * s + f.z * c};
}

}  // namespace vt::vettra
