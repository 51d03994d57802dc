#pragma once
// A model from assets/models drawn on its object: every mesh below `node` (or
// the whole file) with its materials and textures.
//
//   component ModelRenderer
//     model vettra          # assets/models/vettra.glb
//     node Vettra           # that node and what hangs below it; the object stands where the node would
//
// A skinned model's joints become child objects on their paths below the
// armature ("Hoft/Overkropp/Huvud"), made when the object first wakes if the
// scene has not already made them. Clips move those objects (see the clip
// files' `skeleton` lines) and the vertex shader bends the mesh after them, so
// anything hung on a joint object (an eye's glint, a held item) follows.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/model/Model.h"

namespace vt {

class ModelRenderer : public Component {
public:
    ModelRef model;
    std::string node;        // empty: every top node of the file
    Color color{1, 1, 1, 1}; // multiplies every material's colour
    Color emission{0, 0, 0, 1};
    bool receiveLight = true;
    // One material drawn with another texture (assets/textures or a procedural
    // one) instead of its own: `retexture Dress`, `retextureWith wallpaper`.
    std::string retexture;
    std::string retextureWith;

    void awake() override;

    // The node drawn as this object (-1: the file's scene).
    int baseNode() const;
    // The joints of each skin as scene objects, in the skin's order (empty until awake).
    const std::vector<std::vector<Ref<Object>>>& joints() const { return joints_; }
    // Finds or makes the joint objects and puts them in their rest pose.
    void bindJoints();
    // Skin matrices in world space (joint world x inverse bind) for one skin.
    void skinMatrices(int skin, std::vector<Mat4>& out) const;

    // The renderer's cache.
    mutable const ModelData* cachedModel = nullptr;
    mutable std::uint64_t cacheOwner = 0;
    mutable int gpuModel = -1;

private:
    std::vector<std::vector<Ref<Object>>> joints_;
    const ModelData* boundModel_ = nullptr;
};

}  // namespace vt
