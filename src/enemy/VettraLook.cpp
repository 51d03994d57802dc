/*
 * Sets the look of the renderers on its object. The texture manager does so once, at start, from
 * the stored index; the eye glow does so at every update, so a colour changed during play shows in
 * the emission too.
 */
#include "enemy/VettraLook.h"

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/store/Store.h"

namespace vt {

void VettraTextureManager::start() {
    const int index = prefs().getInt("vettraIndex");
    // Tested while still signed, as a negative index would turn into a huge one in the cast. An
    // index outside the list, or an empty list, leaves the renderer as it was.
    if (index < 0 || index >= int(texture.size())) return;
    const std::string& name = texture[std::size_t(index)];
    // A mesh renderer comes first; the model is only touched when there is none.
    if (auto* renderer = object().get<MeshRenderer>()) {
        renderer->texture = name;
    } else if (auto* model = object().get<ModelRenderer>()) {
        // "own" keeps the model's own cloth.
        model->retexture = material;
        model->retextureWith = name == "own" ? std::string() : name;
    }
}

// The glint's children (the other eye) take its colour.
void VettraEyeGlow::update() {
    auto* r = object().get<MeshRenderer>();
    if (!r) return;
    // At strength 0.6 a red of 0.5 glows with 0.3. The alpha stays 1 whatever the colour's own
    // alpha is.
    r->emission = {r->color.r * strength, r->color.g * strength, r->color.b * strength, 1};
    for (Object* child : object().children())
        if (auto* other = child->get<MeshRenderer>()) {
            other->color = r->color;
            other->emission = r->emission;
        }
}

VT_COMPONENT(VettraTextureManager) {
    d.field("texture", &VettraTextureManager::texture);
    d.field("material", &VettraTextureManager::material);
}
VT_COMPONENT(VettraEyeGlow) { d.field("strength", &VettraEyeGlow::strength); }

}  // namespace vt
