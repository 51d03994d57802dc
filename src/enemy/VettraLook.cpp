#include "enemy/VettraLook.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"

namespace vt {

void VettraTextureManager::start() {
    const int index = prefs().getInt("vettraIndex");
    auto* renderer = object().get<MeshRenderer>();
    if (!renderer || index < 0 || index >= int(texture.size())) return;
    renderer->texture = texture[std::size_t(index)];
}

void VettraEyeGlow::update() {
    if (auto* r = object().get<MeshRenderer>())
        r->emission = {r->color.r * strength, r->color.g * strength, r->color.b * strength, 1};
}

VT_COMPONENT(VettraTextureManager) { d.field("texture", &VettraTextureManager::texture); }
VT_COMPONENT(VettraEyeGlow) { d.field("strength", &VettraEyeGlow::strength); }

}  // namespace vt
