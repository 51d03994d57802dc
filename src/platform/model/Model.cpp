/*
 * Reads glTF models, binary or JSON, into ModelData and caches them by path. ModelLibrary::load
 * checks the name and the file's write time, loadModelFile reads the bytes, and parseModel has
 * tinygltf decode them before Reader checks and converts the result. Reader mirrors x throughout,
 * so nodes, bind matrices, vertices and animation keys all agree in the left-handed world.
 * Failures travel up as a null model or false together with a message. The cache is shared by the
 * whole process and guarded by one mutex.
 */
#include "platform/model/Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>
// Debian's tinygltf is a shared library; its image callback is replaced below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/gui/Image.h"

namespace vt {

// Scale applies first, then rotation, then translation, as glTF defines a node's transform.
Mat4 ModelNode::local() const {
    return glm::translate(Mat4(1), translation) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
}

// The first match wins, so a later node of the same name can't be found this way. No match gives
// -1.
int ModelData::findNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    return -1;
}

const ModelAnimation* ModelData::findAnimation(std::string_view name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Climbs from the node and puts each parent's transform on the left. The ancestor's own transform
// is left out, so the result maps the node's space into the ancestor's. With -1, or an ancestor
// that isn't above the node, the climb runs to the top of the hierarchy.
Mat4 ModelData::transformFrom(int ancestor, int node) const {
    Mat4 m(1);
    for (int n = node; n >= 0 && n != ancestor; n = nodes[std::size_t(n)].parent) m = nodes[std::size_t(n)].local() * m;
    return m;
}

// Uses the same climb as transformFrom, leaving out the ancestor's name: with Armature over Hips
// over Spine, the path of Spine from Armature is "Hips/Spine". A node's path from itself is empty.
std::string ModelData::pathFrom(int ancestor, int node) const {
    std::string path;
    for (int n = node; n >= 0 && n != ancestor; n = nodes[std::size_t(n)].parent)
        path = path.empty() ? nodes[std::size_t(n)].name : nodes[std::size_t(n)].name + "/" + path;
    return path;
}

// A negative ancestor stands for the space above all top nodes and so contains every node. A node
// also counts as its own ancestor, because the climb starts at the node itself.
bool ModelData::isAncestor(int ancestor, int node) const {
    if (ancestor < 0) return true;
    for (int n = node; n >= 0; n = nodes[std::size_t(n)].parent)
        if (n == ancestor) return true;
    return false;
}

// The first skin that lists the node decides. -1 comes back for a node in no skin, and also when
// that skin's root is above the top nodes; pathFrom takes it as a path from the very top.
int ModelData::pathRootOf(int node) const {
    for (const auto& s : skins)
        if (std::find(s.joints.begin(), s.joints.end(), node) != s.joints.end()) return s.root;
    return -1;
}

// Counts each mesh once, however many nodes draw it.
std::size_t ModelData::triangleCount() const {
    std::size_t n = 0;
    for (const auto& m : meshes)
        for (const auto& p : m.primitives) n += p.indices.size() / 3;
    return n;
}

namespace {

// Embedded pictures go through the project's image decoder.
bool decodeEmbeddedImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                         const unsigned char* bytes, int size, void*) {
    GuiImage decoded;
    std::string error;
    // The size is tested first because a negative one would turn into a huge span length.
    if (size <= 0 || !decodeImage(std::span(bytes, std::size_t(size)), ImageLimits{4096, 32u << 20}, decoded, error)) {
        if (err) *err += "image " + std::to_string(index) + ": " + (size <= 0 ? std::string("empty") : error) + "\n";
        return false;
    }
    image->width = decoded.width;
    image->height = decoded.height;
    // These four values describe the RGBA bytes the decoder hands over, and readImages refuses a
    // picture that doesn't match them.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(decoded.rgba);
    return true;
}

// glTF is right-handed; the game's world is left-handed (x right, y up, z
// forward). Mirroring x keeps a model's front on +z and its up on +y.
Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror flips the x of the rotation axis and also the sense of turning; together that leaves x
// alone and negates y and z. A quarter turn about y, with w and y both about 0.707, becomes one
// with y about -0.707.
Quat mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
// The mirror is its own inverse, so it stands on both sides: the right one takes a game-space
// point back to file space, the left one brings the result over. Products stay consistent, as the
// two mirrors between neighbouring matrices cancel.
Mat4 mirror(const Mat4& m) {
    const Mat4 s = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return s * m * s;
}
// The scale needs no change: mirroring x before and after a scale along the axes gives the same
// scale.
void toGameAxes(ModelNode& n) {
    n.translation = mirror(n.translation);
    n.rotation = mirror(n.rotation);
}

// Converts one parsed file. It holds references to the glTF model, the limits and the error
// string, so these must outlive it. The read functions return false after setting the error, and
// ModelData is then left partly filled for the caller to discard.
class Reader {
public:
    Reader(const tinygltf::Model& g, const ModelLimits& limits, std::string& error)
        : g_(g), limits_(limits), error_(error) {}

    // The order matters: skins climb the node parents, meshes need the joint counts of the skins,
    // and animation channels are checked against the nodes. The first failure stops the chain, so
    // its message is the one reported.
    bool read(ModelData& out) {
        return readNodes(out) && readImages(out) && readMaterials(out) && readSkins(out) && readMeshes(out) &&
               readAnimations(out);
    }

private:
    // Returns false so that a caller can set the message and leave in one statement.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // The bytes of an accessor's elements, every one checked to lie inside its buffer.
    struct View {
        // Points into the buffers of the tinygltf model, so a View is good for as long as that
        // model is alive and unchanged.
        const unsigned char* data = nullptr;
        std::size_t stride = 0, count = 0;
        int componentType = 0, components = 0;
        bool normalized = false;
        // Reads component c of element i as a float. Normalized integers map to 0..1, so byte 255
        // gives 1. The multi-byte types are copied with memcpy because an offset in the file need
        // not be aligned for them. The signed types would read 0, but no caller of view() admits
        // them.
        float get(std::size_t i, int c) const {
            const unsigned char* p = data + i * stride;
            switch (componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                    float f;
                    std::memcpy(&f, p + 4 * c, 4);
                    return f;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                    const float v = float(p[c]);
                    return normalized ? v / 255.0f : v;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p + 2 * c, 2);
                    return normalized ? float(s) / 65535.0f : float(s);
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t u;
                    std::memcpy(&u, p + 4 * c, 4);
                    return float(u);
                }
                default: return 0;
            }
        }
        // Indices are read as integers rather than through get(), because a float holds whole
        // numbers exactly just up to 2^24.
        std::uint32_t index(std::size_t i) const {
            const unsigned char* p = data + i * stride;
            if (componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return p[0];
            if (componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                std::uint16_t s;
                std::memcpy(&s, p, 2);
                return s;
            }
            std::uint32_t u;
            std::memcpy(&u, p, 4);
            return u;
        }
    };

    static std::size_t componentSize(int type) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
            case TINYGLTF_COMPONENT_TYPE_SHORT:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
            default: return 0;
        }
    }

    // Resolves accessor, buffer view and buffer in turn and fills v once the element type,
    // component type and byte range have been checked. A negative index, such as the one for an
    // absent attribute, fails as a missing accessor. The caller's types list must hold just what
    // View can read.
    bool view(int accessorIndex, int components, std::initializer_list<int> types, View& v, const std::string& what) {
        if (accessorIndex < 0 || std::size_t(accessorIndex) >= g_.accessors.size())
            return fail(what + ": no accessor " + std::to_string(accessorIndex));
        const tinygltf::Accessor& a = g_.accessors[std::size_t(accessorIndex)];
        if (a.sparse.isSparse) return fail(what + ": sparse accessors are not read");
        if (tinygltf::GetNumComponentsInType(std::uint32_t(a.type)) != components)
            return fail(what + ": accessor " + std::to_string(accessorIndex) + " has the wrong element type");
        if (std::find(types.begin(), types.end(), a.componentType) == types.end())
            return fail(what + ": accessor " + std::to_string(accessorIndex) + " has an unsupported component type");
        if (a.bufferView < 0 || std::size_t(a.bufferView) >= g_.bufferViews.size())
            return fail(what + ": accessor " + std::to_string(accessorIndex) + " has no buffer view");
        const tinygltf::BufferView& bv = g_.bufferViews[std::size_t(a.bufferView)];
        if (bv.buffer < 0 || std::size_t(bv.buffer) >= g_.buffers.size())
            return fail(what + ": buffer view " + std::to_string(a.bufferView) + " has no buffer");
        const auto& buffer = g_.buffers[std::size_t(bv.buffer)].data;
        const std::size_t element = componentSize(a.componentType) * std::size_t(components);
        // A stride of 0 in the file means that the elements are tightly packed.
        const std::size_t stride = bv.byteStride ? bv.byteStride : element;
        // The length is compared with what remains after the offset, since adding offset and
        // length could wrap around.
        if (bv.byteOffset > buffer.size() || bv.byteLength > buffer.size() - bv.byteOffset || stride < element)
            return fail(what + ": buffer view " + std::to_string(a.bufferView) + " lies outside its buffer");
        if (a.count > 0) {
            // The last element needs its own bytes but not a whole stride. Three positions of 12
            // bytes at stride 32 need 2 * 32 + 12 = 76 bytes, not 96. An element takes at least
            // one byte, so a count above the view's length is refused as well.
            const std::size_t need = a.byteOffset + (a.count - 1) * stride + element;
            if (a.count > bv.byteLength || need > bv.byteLength || need < a.byteOffset)
                return fail(what + ": accessor " + std::to_string(accessorIndex) + " reads past its buffer view (" +
                            std::to_string(a.count) + " elements)");
        }
        v.data = buffer.data() + bv.byteOffset + a.byteOffset;
        v.stride = stride;
        v.count = a.count;
        v.componentType = a.componentType;
        v.components = components;
        v.normalized = a.normalized;
        return true;
    }

    bool readNodes(ModelData& out) {
        const std::size_t n = g_.nodes.size();
        // All nodes must exist before the loop, since a parent writes its index into children that
        // may come later in the list.
        out.nodes.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const tinygltf::Node& s = g_.nodes[i];
            ModelNode& d = out.nodes[i];
            // Nameless nodes get a name from their index, such as "node3", so that paths have no
            // empty parts.
            d.name = s.name.empty() ? "node" + std::to_string(i) : s.name;
            // Negative numbers pass, as tinygltf uses -1 for no mesh or no skin. Later steps index
            // by mesh and skin without checking the upper end again.
            if (s.mesh >= int(g_.meshes.size()) || s.skin >= int(g_.skins.size()))
                return fail("node '" + d.name + "' names a mesh or skin that is not in the file");
            d.mesh = s.mesh;
            d.skin = s.skin;
            if (s.matrix.size() == 16) {
                Mat4 m;
                // glTF stores matrices column by column and GLM indexes the column first, so
                // element 12 lands in m[3][0], the x of the translation.
                for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = float(s.matrix[std::size_t(k)]);
                Vec3 skew;
                Vec4 persp;
                // ModelNode keeps translation, rotation and scale, so any skew or perspective in
                // the matrix is dropped.
                glm::decompose(m, d.scale, d.rotation, d.translation, skew, persp);
            } else {
                if (s.translation.size() == 3) d.translation = {s.translation[0], s.translation[1], s.translation[2]};
                // glTF writes a quaternion as x, y, z, w, while the constructor takes w first.
                if (s.rotation.size() == 4)
                    d.rotation = glm::normalize(Quat(float(s.rotation[3]), float(s.rotation[0]), float(s.rotation[1]),
                                                     float(s.rotation[2])));
                if (s.scale.size() == 3) d.scale = {s.scale[0], s.scale[1], s.scale[2]};
            }
            toGameAxes(d);
            for (int c : s.children) {
                if (c < 0 || std::size_t(c) >= n || c == int(i)) return fail("node '" + d.name + "' has a bad child");
                // One parent per node is what lets every upward climb follow a single chain.
                if (out.nodes[std::size_t(c)].parent >= 0)
                    return fail("node " + std::to_string(c) + " has two parents");
                out.nodes[std::size_t(c)].parent = int(i);
                d.children.push_back(c);
            }
        }
        // Parents alone cannot make a cycle once each node has one parent, unless
        // the chain never reaches a top node.
        for (std::size_t i = 0; i < n; ++i) {
            // A chain without a repeat has fewer than n steps. If nodes 0 and 1 are each other's
            // child, each has one parent, yet the climb from 0 goes 1, 0, 1 and fails at the third
            // step. The later climbs have no step limit and would run forever on such a file.
            std::size_t steps = 0;
            for (int p = out.nodes[i].parent; p >= 0; p = out.nodes[std::size_t(p)].parent)
                if (++steps > n) return fail("the node hierarchy has a cycle");
        }
        // Without a default scene the first one is taken, and in a file without scenes each
        // parentless node becomes a root. Nodes outside the chosen scene stay in the list, so
        // indices still match the file, but they are not roots.
        const int sceneIndex = g_.defaultScene >= 0 ? g_.defaultScene : 0;
        if (std::size_t(sceneIndex) < g_.scenes.size()) {
            for (int r : g_.scenes[std::size_t(sceneIndex)].nodes)
                if (r >= 0 && std::size_t(r) < n && out.nodes[std::size_t(r)].parent < 0) out.roots.push_back(r);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                if (out.nodes[i].parent < 0) out.roots.push_back(int(i));
        }
        return true;
    }

    bool readImages(ModelData& out) {
        // A bad picture fails the model instead of being skipped, because materials refer to
        // images by their index in the file.
        for (const auto& img : g_.images) {
            if (img.width <= 0 || img.height <= 0 || img.component != 4 || img.bits != 8 ||
                img.image.size() != std::size_t(img.width) * std::size_t(img.height) * 4)
                return fail("image '" + img.name + "' was not decoded");
            GuiImage d;
            d.width = img.width;
            d.height = img.height;
            d.rgba = img.image;
            out.images.push_back(std::move(d));
        }
        return true;
    }

    // Follows a texture to its image. A missing texture or source gives -1, so the material simply
    // has no such picture and the model still loads.
    int imageOf(int texture) const {
        if (texture < 0 || std::size_t(texture) >= g_.textures.size()) return -1;
        const int source = g_.textures[std::size_t(texture)].source;
        return source >= 0 && std::size_t(source) < g_.images.size() ? source : -1;
    }

    bool readMaterials(ModelData& out) {
        // Materials keep their order because primitives name them by index. Colour factors of the
        // wrong length leave the defaults of ModelMaterial in place.
        for (const auto& m : g_.materials) {
            ModelMaterial d;
            d.name = m.name;
            const auto& pbr = m.pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4)
                d.baseColor = {pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2], pbr.baseColorFactor[3]};
            if (m.emissiveFactor.size() == 3) d.emissive = {m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]};
            d.roughness = float(pbr.roughnessFactor);
            d.metallic = float(pbr.metallicFactor);
            d.baseColorImage = imageOf(pbr.baseColorTexture.index);
            d.roughnessImage = imageOf(pbr.metallicRoughnessTexture.index);
            d.normalImage = imageOf(m.normalTexture.index);
            d.normalScale = float(m.normalTexture.scale);
            d.emissiveImage = imageOf(m.emissiveTexture.index);
            // A light map rides in the occlusion slot on the second texture coordinates.
            if (m.occlusionTexture.texCoord == 1) d.lightImage = imageOf(m.occlusionTexture.index);
            d.doubleSided = m.doubleSided;
            d.blend = m.alphaMode == "BLEND";
            // The cutoff is copied for masked materials alone, since glTF gives it no meaning in
            // the other modes.
            if (m.alphaMode == "MASK") d.alphaCutoff = float(m.alphaCutoff);
            out.materials.push_back(std::move(d));
        }
        return true;
    }

    bool readSkins(ModelData& out) {
        for (const auto& s : g_.skins) {
            ModelSkin d;
            if (s.joints.empty()) return fail("skin '" + s.name + "' has no joints");
            if (s.joints.size() > limits_.maxJoints)
                return fail("skin '" + s.name + "' has " + std::to_string(s.joints.size()) + " joints (at most " +
                            std::to_string(limits_.maxJoints) + ")");
            for (int j : s.joints) {
                if (j < 0 || std::size_t(j) >= out.nodes.size()) return fail("skin '" + s.name + "' names a missing joint");
                d.joints.push_back(j);
            }
            // glTF lets a skin omit its bind matrices, which then count as identity. Extra
            // matrices in the file are ignored, but too few are an error.
            d.inverseBind.assign(d.joints.size(), Mat4(1));
            if (s.inverseBindMatrices >= 0) {
                View v;
                if (!viewMatrices(s.inverseBindMatrices, v, "skin '" + s.name + "'")) return false;
                if (v.count < d.joints.size()) return fail("skin '" + s.name + "' has too few inverse bind matrices");
                for (std::size_t j = 0; j < d.joints.size(); ++j)
                    for (int k = 0; k < 16; ++k) d.inverseBind[j][k / 4][k % 4] = v.get(j, k);
                // Vertices and nodes are mirrored, so the bind matrices must be too; otherwise
                // joint transform times bind matrix would no longer cancel in the bind pose.
                for (auto& m : d.inverseBind) m = mirror(m);
            }
            // Joint paths start at the parent of the top joint (Blender's armature object).
            int top = d.joints.front();
            // Climbs while the parent is also a joint, so the result doesn't depend on which joint
            // the file lists first. With Armature over Hips over Spine and the joints listed as
            // Spine, Hips, it goes from Spine to Hips and stops, as Armature is no joint.
            while (true) {
                const int p = out.nodes[std::size_t(top)].parent;
                if (p < 0 || std::find(d.joints.begin(), d.joints.end(), p) == d.joints.end()) break;
                top = p;
            }
            for (int j : d.joints)
                if (!out.isAncestor(top, j) && top != j) {
                    // Several top joints: climb to a common ancestor.
                    int a = out.nodes[std::size_t(top)].parent;
                    while (a >= 0 && !out.isAncestor(a, j)) a = out.nodes[std::size_t(a)].parent;
                    // If the joints hang under separate top nodes there is no common ancestor, and
                    // the top found so far is kept.
                    top = a < 0 ? top : a;
                }
            // When top is itself a joint the root is its parent, so that paths include the top
            // joint's name. When the climb ended at a shared ancestor that is no joint, that
            // ancestor is the root. A top joint without a parent gives -1.
            d.root = std::find(d.joints.begin(), d.joints.end(), top) != d.joints.end() ? out.nodes[std::size_t(top)].parent
                                                                                     : top;
            out.skins.push_back(std::move(d));
        }
        return true;
    }

    bool viewMatrices(int accessor, View& v, const std::string& what) {
        return view(accessor, 16, {TINYGLTF_COMPONENT_TYPE_FLOAT}, v, what);
    }

    bool readMeshes(ModelData& out) {
        // A skinned mesh's joint indices are checked against the skin of every node that draws it.
        std::vector<std::size_t> jointLimit(g_.meshes.size(), SIZE_MAX);
        // Keeps the smallest joint count among the nodes that draw a mesh: one drawn with skins of
        // 20 and 30 joints may use joints 0 to 19. A node that draws it without a skin brings the
        // limit to 0. SIZE_MAX remains for a mesh that no node draws. readPrimitive refuses joint
        // data in both of those cases.
        for (const auto& node : out.nodes)
            if (node.mesh >= 0)
                jointLimit[std::size_t(node.mesh)] =
                    std::min(jointLimit[std::size_t(node.mesh)],
                             node.skin >= 0 ? out.skins[std::size_t(node.skin)].joints.size() : std::size_t(0));
        for (std::size_t mi = 0; mi < g_.meshes.size(); ++mi) {
            const auto& m = g_.meshes[mi];
            ModelMesh d;
            d.name = m.name;
            for (const auto& p : m.primitives) {
                ModelPrimitive prim;
                if (!readPrimitive(m.name, p, jointLimit[mi], prim)) return false;
                d.primitives.push_back(std::move(prim));
            }
            out.meshes.push_back(std::move(d));
        }
        return true;
    }

    // Fills one primitive, starting with the positions because their count is what the other
    // attributes and the indices are checked against. joints is the limit worked out in
    // readMeshes.
    bool readPrimitive(const std::string& mesh, const tinygltf::Primitive& p, std::size_t joints, ModelPrimitive& d) {
        const std::string what = "mesh '" + mesh + "'";
        // tinygltf can leave the mode at -1 when it is not set, and glTF's default is triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return fail(what + ": only triangles are drawn");
        // A negative material passes through and means that the primitive has none.
        if (p.material >= int(g_.materials.size())) return fail(what + ": material " + std::to_string(p.material) + " is not in the file");
        d.material = p.material;
        // Gives the accessor index of a named attribute, or -1 when the primitive lacks it.
        auto attr = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        View pos;
        if (!view(attr("POSITION"), 3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, pos, what + " positions")) return false;
        if (pos.count == 0) return fail(what + ": no vertices");
        if (pos.count > limits_.maxVertices) return fail(what + ": too many vertices (" + std::to_string(pos.count) + ")");
        d.vertices.resize(pos.count);
        // Starting inside out lets the first vertex set both corners. The bounds are computed from
        // mirrored positions: x from 1 to 3 in the file becomes -3 to -1, so the file's own
        // minimum and maximum would not fit.
        d.min = Vec3(INFINITY);
        d.max = Vec3(-INFINITY);
        for (std::size_t i = 0; i < pos.count; ++i) {
            const Vec3 v(-pos.get(i, 0), pos.get(i, 1), pos.get(i, 2));
            // One NaN or infinity would spoil the bounds as well as the vertex, so the file is
            // refused.
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return fail(what + ": a position is not a number");
            d.vertices[i].position = v;
            d.min = glm::min(d.min, v);
            d.max = glm::max(d.max, v);
        }
        // Runs apply on each vertex if the attribute is there. An absent attribute is a success
        // and leaves the vertices as they are, while a present but unusable one fails the model.
        // Equal counts are required because element i belongs to vertex i.
        auto optional = [&](const char* name, int comps, std::initializer_list<int> types, auto&& apply) {
            const int a = attr(name);
            if (a < 0) return true;
            View v;
            if (!view(a, comps, types, v, what + " " + name)) return false;
            if (v.count != pos.count) return fail(what + ": " + name + " has " + std::to_string(v.count) + " elements, not " +
                                                  std::to_string(pos.count));
            for (std::size_t i = 0; i < v.count; ++i) apply(d.vertices[i], v, i);
            return true;
        };
        // The weights below share this list, as glTF allows the same three component types for
        // both.
        const std::initializer_list<int> uvTypes = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
        bool hasUv2 = false;
        if (!optional("NORMAL", 3, {TINYGLTF_COMPONENT_TYPE_FLOAT}, [](ModelVertex& x, const View& v, std::size_t i) {
                x.normal = Vec3(-v.get(i, 0), v.get(i, 1), v.get(i, 2));
            }) ||
            !optional("TEXCOORD_0", 2, uvTypes, [](ModelVertex& x, const View& v, std::size_t i) {
                // glTF counts v from the top of the picture down and the game from the bottom up,
                // so 0.25 becomes 0.75.
                x.uv = Vec2(v.get(i, 0), 1.0f - v.get(i, 1));
            }) ||
            !optional("TEXCOORD_1", 2, uvTypes, [&](ModelVertex& x, const View& v, std::size_t i) {
                x.uv2 = Vec2(v.get(i, 0), 1.0f - v.get(i, 1));
                hasUv2 = true;
            }))
            return false;
        // With one set of coordinates in the file, both slots hold it, so a reader of uv2 needs no
        // special case.
        if (!hasUv2)
            for (auto& x : d.vertices) x.uv2 = x.uv;
        const bool skinned = attr("JOINTS_0") >= 0 || attr("WEIGHTS_0") >= 0;
        if (skinned) {
            if (attr("JOINTS_0") < 0 || attr("WEIGHTS_0") < 0) return fail(what + ": joints without weights or weights without joints");
            // The limit is 0 if some node draws the mesh without a skin and SIZE_MAX if no node
            // draws it; either way there is no skin to check the indices against.
            if (joints == 0 || joints == SIZE_MAX) return fail(what + ": has joints but no node draws it with a skin");
            if (!optional("JOINTS_0", 4, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                          [](ModelVertex& x, const View& v, std::size_t i) {
                              // Joint numbers reach 65535 at most here, which a float holds
                              // exactly.
                              x.joints = Vec4(v.get(i, 0), v.get(i, 1), v.get(i, 2), v.get(i, 3));
                          }) ||
                !optional("WEIGHTS_0", 4, uvTypes, [](ModelVertex& x, const View& v, std::size_t i) {
                    x.weights = Vec4(v.get(i, 0), v.get(i, 1), v.get(i, 2), v.get(i, 3));
                }))
                return false;
            for (auto& x : d.vertices) {
                for (int k = 0; k < 4; ++k)
                    if (x.weights[k] > 0 && std::size_t(x.joints[k]) >= joints)
                        return fail(what + ": a vertex names joint " + std::to_string(int(x.joints[k])) + " of a skin with " +
                                    std::to_string(joints));
                const float sum = x.weights.x + x.weights.y + x.weights.z + x.weights.w;
                x.weights = sum > 1e-6f ? x.weights / sum : Vec4(1, 0, 0, 0);
            }
            d.skinned = true;
        }
        if (p.indices >= 0) {
            View idx;
            if (!view(p.indices, 1,
                      {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                      idx, what + " indices"))
                return false;
            d.indices.resize(idx.count);
            for (std::size_t i = 0; i < idx.count; ++i) {
                d.indices[i] = idx.index(i);
                // Checked here so that whoever draws the primitive can index its vertices without
                // a test of its own.
                if (d.indices[i] >= pos.count) return fail(what + ": index " + std::to_string(d.indices[i]) + " past its " +
                                                          std::to_string(pos.count) + " vertices");
            }
        } else {
            // Without an index list glTF takes the vertices in order, three to a triangle; writing
            // out 0, 1, 2 and so on gives both kinds the same form.
            d.indices.resize(pos.count);
            for (std::size_t i = 0; i < pos.count; ++i) d.indices[i] = std::uint32_t(i);
        }
        // Covers both branches: 7 plain vertices are refused just like 7 indices.
        if (d.indices.size() % 3) return fail(what + ": the indices are not whole triangles");
        // The mirror also turns the winding over, which is what the left-handed world wants: a
        // triangle counter-clockwise from outside in the file is clockwise in the world and
        // counter-clockwise again on the screen.
        return true;
    }

    // Turns each channel into its own list of key times and values. Times come out strictly rising
    // and values in game axes, and the animation's length is the latest key time of all its
    // channels.
    bool readAnimations(ModelData& out) {
        for (const auto& a : g_.animations) {
            ModelAnimation d;
            d.name = a.name;
            for (const auto& c : a.channels) {
                const std::string what = "animation '" + a.name + "'";
                if (c.target_node < 0 || std::size_t(c.target_node) >= out.nodes.size()) return fail(what + ": a channel targets no node");
                if (c.sampler < 0 || std::size_t(c.sampler) >= a.samplers.size()) return fail(what + ": a channel has no sampler");
                ModelChannel ch;
                ch.node = c.target_node;
                // Translation and scale have three components per key and rotation four; view()
                // checks the file against this number.
                int comps = 3;
                if (c.target_path == "translation") ch.target = ModelChannel::Target::Translation;
                else if (c.target_path == "rotation") ch.target = ModelChannel::Target::Rotation, comps = 4;
                else if (c.target_path == "scale") ch.target = ModelChannel::Target::Scale;
                else continue;  // morph weights are not played
                const auto& s = a.samplers[std::size_t(c.sampler)];
                View t, v;
                if (!view(s.input, 1, {TINYGLTF_COMPONENT_TYPE_FLOAT}, t, what + " times") ||
                    !view(s.output, comps, {TINYGLTF_COMPONENT_TYPE_FLOAT}, v, what + " values"))
                    return false;
                const bool cubic = s.interpolation == "CUBICSPLINE";
                // A cubic sampler stores an in-tangent, a value and an out-tangent for each key,
                // so 4 keys need 12 entries.
                if (v.count != t.count * (cubic ? 3 : 1)) return fail(what + ": times and values do not pair up");
                for (std::size_t i = 0; i < t.count; ++i) {
                    const float time = t.get(i, 0);
                    // Times may repeat but not go back, and NaN is caught by the first test, since
                    // its comparisons would all be false.
                    if (!std::isfinite(time) || time < 0 || (!ch.times.empty() && time < ch.times.back()))
                        return fail(what + ": key times are not rising");
                    // For key 2 this is entry 7, between the tangents at 6 and 8. The tangents
                    // themselves are not kept.
                    const std::size_t k = cubic ? i * 3 + 1 : i;  // a cubic key's value sits between its tangents
                    // The fourth component is read for rotations alone; for the other targets it
                    // would lie beyond the element.
                    Vec4 value(v.get(k, 0), v.get(k, 1), v.get(k, 2), comps == 4 ? v.get(k, 3) : 0);
                    // The keys replace node values that toGameAxes has mirrored, so they get the
                    // same sign changes. Scale keys stay as they are.
                    if (ch.target == ModelChannel::Target::Translation) value.x = -value.x;
                    if (ch.target == ModelChannel::Target::Rotation) value.y = -value.y, value.z = -value.z;
                    // Of several keys at one time the last one wins: times 0, 0.5, 0.5, 1 become
                    // 0, 0.5, 1. No two neighbouring keys then have a zero interval between them.
                    if (!ch.times.empty() && time == ch.times.back()) {
                        ch.values.back() = value;
                        continue;
                    }
                    ch.times.push_back(time);
                    ch.values.push_back(value);
                    d.length = std::max(d.length, time);
                }
                // A channel without keys is dropped, so each stored channel has at least one time
                // and one value.
                if (!ch.times.empty()) d.channels.push_back(std::move(ch));
            }
            out.animations.push_back(std::move(d));
        }
        return true;
    }

    const tinygltf::Model& g_;
    const ModelLimits& limits_;
    std::string& error_;
};

}  // namespace

// Parses a whole file from memory. The result owns copies of all its data and doesn't refer to
// bytes or to the tinygltf model. On failure it returns null and sets error, with name in front;
// on success error is left untouched.
std::shared_ptr<const ModelData> parseModel(std::span<const std::uint8_t> bytes, const std::string& name,
                                            std::string& error, const ModelLimits& limits) {
    if (bytes.size() > limits.maxFileBytes) {
        error = name + ": " + std::to_string(bytes.size()) + " bytes is more than a model may have";
        return nullptr;
    }
    // A binary glTF file has a 12-byte header and an 8-byte chunk header, so nothing shorter can
    // be one, and the smallest JSON form is longer too. The reads of the magic and the length
    // below depend on this test.
    if (bytes.size() < 20) {
        error = name + ": not a glTF file (" + std::to_string(bytes.size()) + " bytes)";
        return nullptr;
    }
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(decodeEmbeddedImage, nullptr);
    tinygltf::Model g;
    std::string err, warn;
    // Binary files start with these four letters; anything else is tried as JSON text.
    const bool binary = std::memcmp(bytes.data(), "glTF", 4) == 0;
    if (binary) {
        // The header's length must be the file's: a cut-off file fails here, not mid-way.
        std::uint32_t declared = 0;
        std::memcpy(&declared, bytes.data() + 8, 4);
        if (declared != bytes.size()) {
            error = name + ": truncated or padded glTF file (" + std::to_string(bytes.size()) + " bytes, header says " +
                    std::to_string(declared) + ")";
            return nullptr;
        }
    }
    bool ok = false;
    // An exception from the parser is turned into the same kind of failure as an error it reports.
    try {
        ok = binary ? loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), unsigned(bytes.size()), "")
                    : loader.LoadASCIIFromString(&g, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                 unsigned(bytes.size()), "");
    } catch (const std::exception& e) {
        err = e.what();
        ok = false;
    }
    if (!ok) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        error = name + ": not a readable glTF file" + (err.empty() ? std::string() : " (" + err + ")");
        return nullptr;
    }
    auto model = std::make_shared<ModelData>();
    model->file = name;
    std::string why;
    // Reader's messages name a mesh, node or skin but not the file, so the name is added here.
    if (!Reader(g, limits, why).read(*model)) {
        error = name + ": " + why;
        return nullptr;
    }
    return model;
}

std::shared_ptr<const ModelData> loadModelFile(const std::filesystem::path& file, std::string& error,
                                               const ModelLimits& limits) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = file.string() + ": no such model file";
        return nullptr;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory. parseModel
    // repeats the test for callers that bring their own bytes.
    if (size > limits.maxFileBytes) {
        error = file.string() + ": " + std::to_string(size) + " bytes is more than a model may have";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    // A file that has become shorter since its size was taken ends in a failed read, not in a
    // partly filled buffer.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = file.string() + ": cannot read the model file";
        return nullptr;
    }
    return parseModel(bytes, file.string(), error, limits);
}

namespace {

// The outcome of one load, good or bad: either the model is set and error is empty, or the model
// is null and error says why.
struct CachedModel {
    std::filesystem::file_time_type written;
    std::shared_ptr<const ModelData> model;
    std::string error;
};

// A local static is built on first use, so the cache also works when called while other statics
// are being set up.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, CachedModel>& modelCache() {
    static std::map<std::string, CachedModel> c;
    return c;
}

// Accepts relative names such as "props/crate". It turns down an empty name, a leading slash, any
// backslash, and "." or ".." as a path part. Dots inside a part are fine, so "crate..old" passes.
bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

// Adds .glb when the name has no extension: "crate" becomes crate.glb and "crate.gltf" stays.
// Whatever follows a dot counts as an extension, so "crate.v2" gets nothing added. The name itself
// is not checked here; load does that first.
std::filesystem::path ModelLibrary::pathOf(const std::filesystem::path& assetsDir, std::string_view name) {
    std::filesystem::path p = assetsDir / "models" / std::string(name);
    if (!p.has_extension()) p += ".glb";
    return p;
}

std::shared_ptr<const ModelData> ModelLibrary::load(const std::filesystem::path& assetsDir, std::string_view name,
                                                    std::string& error) {
    if (!safeName(name)) {
        error = "model name '" + std::string(name) + "' is not a name below assets/models";
        return nullptr;
    }
    const auto path = pathOf(assetsDir, name);
    std::error_code ec;
    // Taken before the file is read. If the file is rewritten in between, the stored time is the
    // older one and the next call loads again.
    const auto written = std::filesystem::last_write_time(path, ec);
    // A missing file is not cached, so it is found as soon as it appears.
    if (ec) {
        error = "no model file " + path.string();
        return nullptr;
    }
    // Held during the load too, so two threads asking for the same model parse it once, at the
    // price of other loads waiting.
    std::lock_guard lock(cacheMutex());
    auto& cache = modelCache();
    const std::string key = path.lexically_normal().string();
    auto it = cache.find(key);
    // A failed load is kept like a good one and repeats its message without reading the file
    // again, until the write time changes.
    if (it == cache.end() || it->second.written != written) {
        CachedModel entry;
        entry.written = written;
        entry.model = loadModelFile(path, entry.error);
        it = cache.insert_or_assign(key, std::move(entry)).first;
    }
    // Also clears an old message in the caller's string when the model is good.
    error = it->second.error;
    return it->second.model;
}

// Models still held elsewhere live on through their shared pointers; the next load reads the file
// again and gives a separate object.
void ModelLibrary::clear() {
    std::lock_guard lock(cacheMutex());
    modelCache().clear();
}

// Returns an empty string on success and the message otherwise. r changes on success alone, so a
// failed parse leaves the earlier model in place.
std::string FieldTraits<ModelRef>::parse(ModelRef& r, std::span<const std::string> t, ParseContext& ctx) {
    if (t.size() != 1) return "expects one model name";
    // The word none clears the reference, so a model of that name can be reached just by writing
    // its extension.
    if (t[0] == "none") {
        r = {};
        return {};
    }
    // The assets folder comes from the context's library, then from its world, and last from the
    // current world if there is one.
    SceneLibrary* library = ctx.library ? ctx.library : (ctx.world ? &ctx.world->scenes() : nullptr);
    if (!library && World::current()) library = &World::current()->scenes();
    if (!library) return "model '" + t[0] + "' cannot be read here (no assets folder)";
    std::string error;
    auto model = ModelLibrary::load(library->assetsDir(), t[0], error);
    if (!model) return error;
    r.model = std::move(model);
    r.name = t[0];
    return {};
}

}  // namespace vt
