#pragma once
// A light. Points shine all round up to `range`; spots along the object's
// forward within `spotAngle` (full cone, degrees); directional along forward.
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace vt {

enum class LightType { Point, Spot, Directional };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1.0f, 0.78f, 0.52f, 1};  // a warm bulb
    float intensity = 1;
    float range = 8;
    float spotAngle = 60;
};

template <>
struct FieldTraits<LightType> : EnumTraitsOf<FieldTraits<LightType>, LightType> {
    static const char* name() { return "light type"; }
    static constexpr std::pair<const char*, LightType> values[] = {
        {"point", LightType::Point}, {"spot", LightType::Spot}, {"directional", LightType::Directional}};
};

}  // namespace vt
