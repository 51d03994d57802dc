/*
 * Registers each Light field under a string equal to its member name; nothing is computed here.
 */
#include "platform/render/Light.h"

#include "platform/core/Registry.h"

namespace vt {

VT_COMPONENT(Light) {
    d.field("type", &Light::type);
    d.field("color", &Light::color);
    d.field("intensity", &Light::intensity);
    d.field("range", &Light::range);
    d.field("spotAngle", &Light::spotAngle);
}

}  // namespace vt
