#pragma once
// One per scene: ambient light and fog. Game code changes fog at run time
// through RenderSettings::current(world).
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace vt {

class World;

enum class FogMode { Exponential, ExponentialSquared, Linear };

class RenderSettings : public Component {
public:
    Color ambient{0.07f, 0.065f, 0.07f, 1};
    bool fog = false;
    Color fogColor{0, 0, 0, 1};
    float fogDensity = 0.05f;  // exponential modes
    FogMode fogMode = FogMode::ExponentialSquared;
    // Linear mode: clear up to fogStart, all fog at fogEnd. In the exponential
    // modes a fogEnd above 0 also closes the view fully at that distance.
    float fogStart = 0;
    float fogEnd = 0;
    // How much the corners of the view darken, 0..1.
    float vignette = 0.35f;

    // The scene's settings; when the scene has none an object "RenderSettings"
    // is made for them, so callers may always set fields.
    static RenderSettings& current(World& world);
    // How much of a surface at this distance is covered by fog, 0..1.
    float fogAmount(float distance) const;
};

template <>
struct FieldTraits<FogMode> : EnumTraitsOf<FieldTraits<FogMode>, FogMode> {
    static const char* name() { return "fog mode"; }
    static constexpr std::pair<const char*, FogMode> values[] = {{"exponential", FogMode::Exponential},
                                                                 {"exponential2", FogMode::ExponentialSquared},
                                                                 {"linear", FogMode::Linear}};
};

}  // namespace vt
