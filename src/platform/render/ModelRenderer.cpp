/*
 * Ties a skinned model's joints to scene objects and turns their poses into matrices. awake()
 * calls bindJoints(), which fills joints_; skinMatrices() then reads the objects' current
 * transforms on each call. After `model` changes, bindJoints() has to run again: until then
 * boundModel_ differs and skinMatrices() gives an empty list.
 */
#include "platform/render/ModelRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

int ModelRenderer::baseNode() const {
    if (!model || node.empty()) return -1;
    return model.model->findNode(node);
}

void ModelRenderer::awake() { bindJoints(); }

void ModelRenderer::bindJoints() {
    joints_.clear();
    boundModel_ = model.model.get();
    if (!model) return;
    const ModelData& m = *model.model;
    if (!node.empty() && m.findNode(node) < 0) {
        log("ModelRenderer on '", object().path(), "': model '", model.name, "' has no node '", node, "'");
        return;
    }
    for (const ModelSkin& skin : m.skins) {
        std::vector<Ref<Object>> objects;
        for (int j : skin.joints) {
            // Walk the path from the armature down, making what is missing.
            std::vector<int> chain;
            // Collected from the joint upwards and walked in reverse below: Huvud, Overkropp, Hoft
            // becomes Hoft/Overkropp/Huvud. A joint that is the skin's root gives an empty chain
            // and maps to this object itself.
            for (int n = j; n >= 0 && n != skin.root; n = m.nodes[std::size_t(n)].parent) chain.push_back(n);
            Object* at = &object();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                const ModelNode& n = m.nodes[std::size_t(*it)];
                Object* child = at->findChild(n.name);
                if (!child) {
                    child = world().create(n.name, at);
                    child->setLayer(object().layer());
                }
                // Applies to children that already existed too, so binding again discards their
                // current local pose.
                child->setLocalPosition(n.translation);
                child->setLocalRotation(n.rotation);
                child->setLocalScale(n.scale);
                at = child;
            }
            objects.emplace_back(at);
        }
        joints_.push_back(std::move(objects));
    }
}

void ModelRenderer::skinMatrices(int skin, std::vector<Mat4>& out) const {
    out.clear();
    if (!model || skin < 0 || std::size_t(skin) >= joints_.size() || boundModel_ != model.model.get()) return;
    const ModelSkin& s = model.model->skins[std::size_t(skin)];
    const auto& objects = joints_[std::size_t(skin)];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object* o = objects[i].tryGet();
        // A joint whose object is gone still gets an entry, because later matrices must keep their
        // joint's index.
        out.push_back(o ? o->localToWorld() * s.inverseBind[i] : object().localToWorld());
    }
}

VT_COMPONENT(ModelRenderer) {
    d.field("model", &ModelRenderer::model);
    d.field("node", &ModelRenderer::node);
    d.field("color", &ModelRenderer::color);
    d.field("emission", &ModelRenderer::emission);
    d.field("receiveLight", &ModelRenderer::receiveLight);
    d.field("retexture", &ModelRenderer::retexture);
    d.field("retextureWith", &ModelRenderer::retextureWith);
}

}  // namespace vt
