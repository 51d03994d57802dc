#pragma once
// What Vettra is doing, as one readable value. The brain enters a mode through
// EnemyAIVettra::enter(), which sets the flags of that mode together; flags the
// rest of the house writes (her ears, the weapons, the day end) are followed by
// the mode at her next step.
#include <utility>

#include "platform/core/FieldTraits.h"

namespace vt {

enum class VettraMode {
    patrol,       // walking to a patrol point
    wait,         // standing at a patrol point
    investigate,  // hurrying to a noise
    chase,        // following the player
    search,       // standing and looking about where she lost him or heard something
    checkHiding,  // at the place he hides in, about to look into it
    knockedOut,   // down after the gun, a dart or the sauna
    catching,     // she has him (or is looking under his bed)
};

template <>
struct FieldTraits<VettraMode> : EnumTraitsOf<FieldTraits<VettraMode>, VettraMode> {
    static const char* name() { return "vettra mode"; }
    static constexpr std::pair<const char*, VettraMode> values[] = {
        {"patrol", VettraMode::patrol},         {"wait", VettraMode::wait},
        {"investigate", VettraMode::investigate}, {"chase", VettraMode::chase},
        {"search", VettraMode::search},         {"checkHiding", VettraMode::checkHiding},
        {"knockedOut", VettraMode::knockedOut}, {"catching", VettraMode::catching},
    };
};

}  // namespace vt
