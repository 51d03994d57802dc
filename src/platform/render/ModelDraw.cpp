// Models: their GL buffers and textures, and the draws of every ModelRenderer.
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/RenderImpl.h"

namespace vt {

// Needs the GL context that made these objects. The lists are emptied afterwards, so a second call
// deletes nothing. Dropping `data` gives up this slot's share of the model.
void GpuModel::release() {
    for (auto& mesh : meshes)
        for (auto& p : mesh) {
            glDeleteVertexArrays(1, &p.vao);
            glDeleteBuffers(1, &p.vbo);
            glDeleteBuffers(1, &p.ibo);
        }
    meshes.clear();
    if (!images.empty()) glDeleteTextures(GLsizei(images.size()), images.data());
    images.clear();
    data.reset();
}

// Returns an index into `models`, uploading the model on first use. The map is keyed by address,
// so the slot's own pointer is compared too: once a slot has been released, a different model
// could be allocated at the same address. In that case the model gets a new slot and the map entry
// is overwritten.
int RenderSystem::Impl::gpuModelFor(const std::shared_ptr<const ModelData>& data) {
    if (auto it = modelIndex.find(data.get()); it != modelIndex.end() && models[std::size_t(it->second)].data == data)
        return it->second;
    GpuModel g;
    g.data = data;
    // One texture per image in the file's order, so a material's image number indexes g.images
    // directly.
    for (const GuiImage& img : data->images)
        g.images.push_back(gl::uploadTexture(img.width, img.height, img.rgba.data(), gl::TextureUse::Surface));
    for (std::size_t mi = 0; mi < data->meshes.size(); ++mi) {
        std::vector<GpuModel::Primitive> prims;
        for (const ModelPrimitive& p : data->meshes[mi].primitives) {
            GpuModel::Primitive gp;
            gp.mesh = int(mi);
            gp.material = p.material;
            gp.skinned = p.skinned;
            gp.indexCount = GLsizei(p.indices.size());
            glGenVertexArrays(1, &gp.vao);
            glGenBuffers(1, &gp.vbo);
            glGenBuffers(1, &gp.ibo);
            glBindVertexArray(gp.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gp.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(p.vertices.size() * sizeof(ModelVertex)), p.vertices.data(),
                         GL_STATIC_DRAW);
            // The vertex array records this binding, so it has to be made while gp.vao is bound.
            // That is why the draw needs to bind nothing but the vertex array.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gp.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(p.indices.size() * sizeof(std::uint32_t)), p.indices.data(),
                         GL_STATIC_DRAW);
            const GLsizei stride = sizeof(ModelVertex);
            auto attrib = [&](GLuint loc, GLint n, std::size_t offset) {
                glEnableVertexAttribArray(loc);
                // Captures the buffer bound to GL_ARRAY_BUFFER at this moment; `offset` counts
                // bytes from its start.
                glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
            };
            attrib(0, 3, offsetof(ModelVertex, position));
            attrib(1, 3, offsetof(ModelVertex, normal));
            attrib(2, 2, offsetof(ModelVertex, uv));
            attrib(3, 2, offsetof(ModelVertex, uv2));
            attrib(4, 4, offsetof(ModelVertex, joints));
            attrib(5, 4, offsetof(ModelVertex, weights));
            // Primitives keep the order of the model data; drawModels() uses one index for both
            // lists.
            prims.push_back(gp);
        }
        g.meshes.push_back(std::move(prims));
    }
    // Unbinds the last vertex array, so that a later element buffer binding cannot change it.
    glBindVertexArray(0);
    const int idx = int(models.size());
    models.push_back(std::move(g));
    modelIndex[data.get()] = idx;
    return idx;
}

namespace {

// The mesh nodes below base (-1: all of them) with their transforms relative to base.
void meshNodes(const ModelData& m, int base, std::vector<std::pair<int, Mat4>>& out) {
    out.clear();
    for (std::size_t i = 0; i < m.nodes.size(); ++i) {
        const ModelNode& n = m.nodes[i];
        // Nodes without a mesh, such as plain joints, have nothing to draw.
        if (n.mesh < 0 || !m.isAncestor(base, int(i))) continue;
        // The base node's own transform is left out, because the object's pose takes its place.
        out.emplace_back(int(i), base >= 0 && int(i) == base ? Mat4(1) : m.transformFrom(base, int(i)));
    }
}

}  // namespace

// Draws the primitives that belong to one pass: the opaque ones, or with `transparentPass` the
// blended ones. modelProgram must already be in use, as the uniform calls act on the current
// program and it is not bound here. Primitives are drawn in the order found, without sorting by
// distance.
void RenderSystem::Impl::drawModels(World& world, const Mat4& viewProjection,
                                    const std::function<bool(Vec3, float)>& visible,
                                    const std::function<void(Vec3, float, bool)>& setLights, RenderStats& stats,
                                    bool transparentPass) {
    (void)viewProjection;
    const SurfaceProgram& p = modelProgram;
    // Unit 0 holds the base colour, unit 1 the normal map and unit 2 the roughness map.
    glUniform1i(p.normalMap, 1);
    glUniform1i(p.roughnessMap, 2);
    std::vector<std::pair<int, Mat4>> nodes;
    std::vector<Mat4> skin;
    // Mirrors GL's culling state, which has to be on at entry for this to be true.
    bool culling = true;
    for (ModelRenderer* r : world.findComponents<ModelRenderer>()) {
        if (!r->enabled() || !r->model) continue;
        const auto& data = r->model.model;
        ++stats.objects;
        // An index is only good in the render system that gave it out, so the cache checks the
        // owner as well as the model.
        if (r->cacheOwner != id || r->cachedModel != data.get()) {
            r->gpuModel = gpuModelFor(data);
            r->cachedModel = data.get();
            r->cacheOwner = id;
        }
        // Taken after gpuModelFor(), whose push_back may move the vector's elements.
        const GpuModel& g = models[std::size_t(r->gpuModel)];
        const int base = r->baseNode();
        // baseNode() gives -1 both for an empty name and for one that is not found. Without this
        // check a misspelt node would draw the whole model.
        if (!r->node.empty() && base < 0) continue;
        meshNodes(*data, base, nodes);
        const Mat4 world = r->object().localToWorld();
        for (const auto& [nodeIndex, local] : nodes) {
            const ModelNode& n = data->nodes[std::size_t(nodeIndex)];
            const ModelMesh& mesh = data->meshes[std::size_t(n.mesh)];
            const bool skinned = n.skin >= 0;
            // Computed once per node and shared by all its primitives.
            if (skinned) r->skinMatrices(n.skin, skin);
            const Mat4 model = world * local;
            for (std::size_t pi = 0; pi < mesh.primitives.size(); ++pi) {
                const ModelPrimitive& prim = mesh.primitives[pi];
                const GpuModel::Primitive& gp = g.meshes[std::size_t(n.mesh)][pi];
                const ModelMaterial* mat = prim.material >= 0 ? &data->materials[std::size_t(prim.material)] : nullptr;
                const bool blend = (mat && mat->blend) || r->color.a < 0.999f;
                // The two passes split the primitives between them. A tint alpha of 0.5 moves even
                // a model with opaque materials to the transparent pass.
                if (blend != transparentPass) continue;
                // Bounds: a skinned mesh is judged by its root joint, with room for the pose.
                Vec3 centre;
                float radius;
                if (skinned && !skin.empty()) {
                    const Vec3 c = (prim.min + prim.max) * 0.5f;
                    // Uses the object's matrix without the node's transform, as the skinned draw
                    // below does not upload `model` either.
                    centre = Vec3(world * Vec4(c, 1));
                    // Half the diagonal would just enclose the rest pose; 0.75 adds half as much
                    // again. A diagonal of 2 gives radius 1.5 instead of 1, before scaling.
                    radius = glm::length(prim.max - prim.min) * 0.75f * glm::length(Vec3(world[0]));
                } else {
                    centre = Vec3(model * Vec4((prim.min + prim.max) * 0.5f, 1));
                    const Vec3 axisScale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
                    // Each axis is scaled before the length is taken: half extents of 1 with scale
                    // (2, 1, 1) give the root of 6, about 2.45.
                    radius = glm::length((prim.max - prim.min) * 0.5f * axisScale);
                }
                if (!visible(centre, radius)) continue;
                const bool doubleSided = mat && mat->doubleSided;
                // Equal values mean the GL state is the opposite of what this primitive needs, so
                // GL is only called when the state changes.
                if (doubleSided == culling) {
                    culling = !doubleSided;
                    culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
                }
                setLights(centre, radius, r->receiveLight);
                const Vec4 base4 = mat ? mat->baseColor : Vec4(1);
                const Vec3 emissive = mat ? mat->emissive : Vec3(0);
                // The tint multiplies the material's colour, alpha included, while emission below
                // is added: 0.5 by 0.5 gives 0.25, but 0.5 plus 0.5 gives 1.
                glUniform4f(p.color, base4.r * r->color.r, base4.g * r->color.g, base4.b * r->color.b, base4.a * r->color.a);
                glUniform3f(p.emission, emissive.r + r->emission.r, emissive.g + r->emission.g, emissive.b + r->emission.b);
                glUniform1f(p.lit, r->receiveLight ? 1.0f : 0.0f);
                glUniform1f(p.roughness, mat ? mat->roughness : 1.0f);
                const bool normalMap = mat && mat->normalImage >= 0, roughMap = mat && mat->roughnessImage >= 0;
                // x and y tell whether the normal and roughness maps are in use, z is the normal
                // scale and w the alpha cutoff.
                glUniform4f(p.maps, normalMap ? 1.0f : 0.0f, roughMap ? 1.0f : 0.0f, mat ? mat->normalScale : 1.0f,
                            mat ? mat->alphaCutoff : 0.0f);
                glActiveTexture(GL_TEXTURE0);
                // Matched by material name, so a primitive without a material is never retextured.
                // The replacement comes first, then the material's own image, then plain white.
                const bool replaced = mat && !r->retextureWith.empty() && mat->name == r->retexture;
                glBindTexture(GL_TEXTURE_2D, replaced ? textures->handle(textures->index(r->retextureWith))
                                             : mat && mat->baseColorImage >= 0 ? g.images[std::size_t(mat->baseColorImage)]
                                                                                : textures->white());
                if (normalMap) {
                    glActiveTexture(GL_TEXTURE1);
                    glBindTexture(GL_TEXTURE_2D, g.images[std::size_t(mat->normalImage)]);
                }
                if (roughMap) {
                    glActiveTexture(GL_TEXTURE2);
                    glBindTexture(GL_TEXTURE_2D, g.images[std::size_t(mat->roughnessImage)]);
                }
                stats.textureBinds += 1 + int(normalMap) + int(roughMap);
                if (skinned && gp.skinned && !skin.empty()) {
                    glUniform1f(p.skinned, 1);
                    // Joints past kMaxJoints are not uploaded.
                    glUniformMatrix4fv(p.joints, GLsizei(std::min<std::size_t>(skin.size(), shaders::kMaxJoints)), GL_FALSE,
                                       glm::value_ptr(skin[0]));
                } else {
                    // Uniforms keep their values between draws, so the flag from an earlier
                    // skinned primitive has to be cleared.
                    glUniform1f(p.skinned, 0);
                    // The inverse transpose keeps normals perpendicular to the surface when the
                    // scale differs between axes.
                    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
                    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
                    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
                }
                glBindVertexArray(gp.vao);
                glDrawElements(GL_TRIANGLES, gp.indexCount, GL_UNSIGNED_INT, nullptr);
                ++stats.drawCalls;
                ++stats.drawn;
            }
        }
    }
    // Puts back the culling and active texture unit that later drawing starts from.
    if (!culling) glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace vt
