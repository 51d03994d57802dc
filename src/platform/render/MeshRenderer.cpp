/*
 * Works out the local box from the shape on each call and registers the material and shape fields
 * by name. The per-object cache is not registered.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Registry.h"
#include "platform/render/Shapes.h"

namespace vt {

// `steps` is not passed on, so the step count has no influence on a staircase's box.
LocalBounds MeshRenderer::localBounds() const { return shapeBounds(shape, size); }

VT_COMPONENT(MeshRenderer) {
    d.field("shape", &MeshRenderer::shape);
    d.field("size", &MeshRenderer::size);
    d.field("steps", &MeshRenderer::steps);
    d.field("color", &MeshRenderer::color);
    d.field("texture", &MeshRenderer::texture);
    d.field("textureScale", &MeshRenderer::textureScale);
    d.field("textureOffset", &MeshRenderer::textureOffset);
    d.field("emission", &MeshRenderer::emission);
    d.field("specular", &MeshRenderer::specular);
    d.field("queue", &MeshRenderer::queue);
    d.field("receiveLight", &MeshRenderer::receiveLight);
    d.field("doubleSided", &MeshRenderer::doubleSided);
}

}  // namespace vt
