/*
 * Finds or makes the scene's active settings component and turns a distance into a share of fog
 * from its fields, which the last block registers by name.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

// Takes the first enabled one. Failing that, it reuses or creates the named object and switches a
// disabled component on, so the call may change the scene.
RenderSettings& RenderSettings::current(World& world) {
    for (RenderSettings* s : world.findComponents<RenderSettings>())
        if (s->enabled()) return *s;
    Object* holder = world.find("RenderSettings");
    if (!holder) holder = world.create("RenderSettings");
    if (auto* s = holder->get<RenderSettings>()) {
        s->setEnabled(true);
        return *s;
    }
    return *holder->add<RenderSettings>();
}

float RenderSettings::fogAmount(float d) const {
    if (!fog) return 0;
    float clear = 1;
    switch (fogMode) {
        case FogMode::Exponential: clear = std::exp(-fogDensity * d); break;
        // With density 0.05 both exponential modes give 0.63 at distance 20; at 40 they part, 0.86
        // against 0.98 here.
        case FogMode::ExponentialSquared: clear = std::exp(-(fogDensity * d) * (fogDensity * d)); break;
        case FogMode::Linear:
            clear = fogEnd > fogStart ? std::clamp((fogEnd - d) / (fogEnd - fogStart), 0.0f, 1.0f) : 1.0f;
            break;
    }
    // The cutoff multiplies what is still clear: fogStart 0 and fogEnd 40 halve it at distance 20.
    // The 0.001 floor avoids dividing by 0.
    if (fogMode != FogMode::Linear && fogEnd > 0)
        clear *= std::clamp((fogEnd - d) / std::max(fogEnd - fogStart, 0.001f), 0.0f, 1.0f);
    return 1 - clear;
}

VT_COMPONENT(RenderSettings) {
    d.field("ambient", &RenderSettings::ambient);
    d.field("fog", &RenderSettings::fog);
    d.field("fogColor", &RenderSettings::fogColor);
    d.field("fogDensity", &RenderSettings::fogDensity);
    d.field("fogMode", &RenderSettings::fogMode);
    d.field("fogStart", &RenderSettings::fogStart);
    d.field("fogEnd", &RenderSettings::fogEnd);
    d.field("vignette", &RenderSettings::vignette);
}

}  // namespace vt
