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

// The glint's children (the other eye) take its colour.
void VettraEyeGlow::update() {
    auto* r = object().get<MeshRenderer>();
    if (!r) return;
    r->emission = {r->color.r * strength, r->color.g * strength, r->color.b * strength, 1};
    for (Object* child : object().children())
        if (auto* other = child->get<MeshRenderer>()) {
            other->color = r->color;
            other->emission = r->emission;
        }
}

VT_COMPONENT(VettraTextureManager) { d.field("texture", &VettraTextureManager::texture); }
VT_COMPONENT(VettraEyeGlow) { d.field("strength", &VettraEyeGlow::strength); }

}  // namespace vt
