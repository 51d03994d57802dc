#pragma once
// Models from glTF binary files (assets/models/NAME.glb): meshes with their
// materials and textures, node hierarchy, skins and skeletal clips, read on the
// CPU and checked before anything uses them. Drawing is the render system's;
// the clips become Clip tracks in the clip files (`skeleton` lines).
//
// Texture images are decoded by the project's own image decoder; their rows
// run bottom-up, so texture coordinates are turned to match (v = 1 - v).
// glTF is right-handed and the game's world left-handed: everything read is
// mirrored in x (a model facing +z in the file faces +z in the game).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/gui/Gui.h"

namespace vt {

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec2 uv2{0};      // second set (light maps); the first set when the file has none
    Vec4 joints{0};   // skin joint indices (into the skin's joint list)
    Vec4 weights{0};  // sums to 1 on skinned vertices
};

struct ModelMaterial {
    std::string name;
    Vec4 baseColor{1};
    Vec3 emissive{0};
    float roughness = 1, metallic = 0;
    float normalScale = 1;
    // Indices into ModelData::images, -1 for none.
    int baseColorImage = -1, normalImage = -1, roughnessImage = -1, emissiveImage = -1, lightImage = -1;
    bool doubleSided = false;
    bool blend = false;    // alpha blended
    float alphaCutoff = 0; // > 0: masked (hair cards)
};

struct ModelPrimitive {
    int material = -1;  // -1: a plain white material
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool skinned = false;
    Vec3 min{0}, max{0};
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 translation{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
    Mat4 local() const;
};

struct ModelSkin {
    std::vector<int> joints;        // node indices
    std::vector<Mat4> inverseBind;  // one per joint
    int root = -1;                  // the node the joint paths start from (the armature), -1: the scene
};

struct ModelChannel {
    enum class Target { Translation, Rotation, Scale };
    int node = 0;
    Target target = Target::Translation;
    std::vector<float> times;
    std::vector<Vec4> values;  // xyz, or a rotation as x y z w
};

struct ModelAnimation {
    std::string name;
    std::vector<ModelChannel> channels;
    float length = 0;
};

struct ModelData {
    std::string file;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the scene's top nodes
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<GuiImage> images;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    int findNode(std::string_view name) const;  // -1 when there is none
    const ModelAnimation* findAnimation(std::string_view name) const;
    // A node's transform relative to an ancestor (-1: the scene).
    Mat4 transformFrom(int ancestor, int node) const;
    // "A/B/C" from below `ancestor` down to node; empty for the ancestor itself.
    std::string pathFrom(int ancestor, int node) const;
    bool isAncestor(int ancestor, int node) const;
    // The node an animated node's path starts from: the root of its skin, else the scene.
    int pathRootOf(int node) const;
    std::size_t triangleCount() const;
};

struct ModelLimits {
    std::size_t maxFileBytes = 64u << 20;
    std::size_t maxVertices = 1u << 20;  // per primitive
    std::size_t maxJoints = 64;           // per skin (the vertex shader's joint array)
};

// Reads a .glb (or .gltf with embedded data); null with `error` saying why.
std::shared_ptr<const ModelData> parseModel(std::span<const std::uint8_t> bytes, const std::string& name,
                                            std::string& error, const ModelLimits& limits = {});
std::shared_ptr<const ModelData> loadModelFile(const std::filesystem::path& file, std::string& error,
                                               const ModelLimits& limits = {});

// Models by name below assets/models, read once per process ("vettra" or
// "vettra.glb"; folders allowed, ".." not).
class ModelLibrary {
public:
    static std::filesystem::path pathOf(const std::filesystem::path& assetsDir, std::string_view name);
    static std::shared_ptr<const ModelData> load(const std::filesystem::path& assetsDir, std::string_view name,
                                                 std::string& error);
    static void clear();
};

// A model named by a scene field.
struct ModelRef {
    std::shared_ptr<const ModelData> model;
    std::string name;
    explicit operator bool() const { return model != nullptr; }
};

template <>
struct FieldTraits<ModelRef> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "model"; }
    static std::string parse(ModelRef& r, std::span<const std::string> t, ParseContext& ctx);
    static std::string format(const ModelRef& r) { return r ? r.name : "none"; }
    static bool isSet(const ModelRef& r) { return bool(r); }
};

}  // namespace vt
