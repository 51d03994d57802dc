#pragma once
// Noise markers: the temporary objects that send Vettra to a noise. The
// current one is "TempNavObjects(Clone)"; while a newer noise replaces it, the
// previous one is called "TempNavObjects(Clone)Old" for half a second and then
// destroyed. The brain finds both by name.
#include <string_view>

#include "platform/core/FieldTraits.h"
#include "platform/core/Object.h"

namespace vt::noise {

inline constexpr std::string_view kMarker = "TempNavObjects(Clone)";
inline constexpr std::string_view kOldMarker = "TempNavObjects(Clone)Old";
// The player's hearing volumes leave this one instead.
inline constexpr std::string_view kPlayerMarker = "TempNav(Clone)";
// How long a replaced marker keeps its "Old" name before it goes.
inline constexpr float kOldMarkerLife = 0.5f;
// A fallen piece carries its name with this appended until the furniture reset.
inline constexpr std::string_view kFallen = "(Clone)";

// The object the enemy is found as when a noise component starts.
inline constexpr std::string_view kVettraName = "VettraParent";

// Raises Vettra's hearing flag and drops any search she is in, on the brain
// found on `vettra` (or below it). Without a brain there, one log line.
void tellVettra(const Component& from, Object& vettra);

// A new current marker from `tpl` at `at`'s place. An unset template throws
// MissingReference.
Object* placeMarker(World& world, const TemplateRef& tpl, const Object& at);

// Appends "(Clone)" to the name: the piece has fallen.
void markFallen(Object& piece);

}  // namespace vt::noise
