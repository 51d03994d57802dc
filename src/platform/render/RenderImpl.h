#pragma once
// Inside the render system: GL objects and caches. Not for game code.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/render/Gl.h"
#include "platform/model/Model.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shaders.h"

namespace vt {

class Camera;
class RenderSettings;
class Light;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    LocalBounds bounds;
};

struct SurfaceProgram {
    enum class Variant { Shapes, Baked, Model };
    GLuint id = 0;
    GLint model, normalMatrix, viewProjection, uvTransform, fitFace, texture, color, emission, ambient, lit, specular,
        lightCount, lightPosition, lightColor, lightSpot, cameraPosition, fog, fogStart, fogColor, vignette;
    GLint skinned = -1, joints = -1, normalMap = -1, roughnessMap = -1, maps = -1, roughness = -1;
    bool build(Variant variant, std::string& error);
};

// A model's vertex buffers and textures, one draw per primitive.
struct GpuModel {
    struct Primitive {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        int mesh = 0, material = -1;
        bool skinned = false;
    };
    std::shared_ptr<const ModelData> data;  // kept while the GL objects live
    std::vector<std::vector<Primitive>> meshes;  // by mesh index
    std::vector<GLuint> images;                  // by image index
    void release();
};

// A static object as it was baked into a batch; a change rebuilds the batch.
struct StaticMember {
    const MeshRenderer* renderer = nullptr;
    Mat4 model{1};
    Color color, emission;
    Vec2 textureScale{0}, textureOffset{0};
    float specular = 0;
    bool lit = true;
    Shape shape{};
    Vec3 size{0};
    int steps = 0;
    bool operator==(const StaticMember&) const = default;
};

// Static opaque objects of one area that share a texture, in one vertex buffer
// in world space: one draw instead of one per object.
struct StaticBatch {
    int tex = 0;
    bool doubleSided = false;
    std::vector<StaticMember> members, seen;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    Vec3 center{0};
    float radius = 0;
    void rebuild();
    void release();
};

// The lights of this frame, in world space.
struct FrameLight {
    Vec4 position;  // w type
    Vec4 color;     // w range
    Vec4 spot;      // w cos(half angle)
    float intensity;
};

struct FrameFog {
    Vec4 params{0};  // on, density, mode, end
    float start = 0;
    Vec3 color{0};
};

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path textureDir) : dir_(std::move(textureDir)) {}
    ~TextureCache();
    // Index of the texture by name ("" and "white" are plain white); the
    // interface keeps copies of its own that do not repeat.
    int index(const std::string& name, bool forInterface = false);
    GLuint handle(int index) const { return textures_[std::size_t(index)]; }
    GLuint white() const { return textures_.empty() ? 0 : textures_[0]; }
    void init();

private:
    std::filesystem::path dir_;
    std::unordered_map<std::string, int> byName_;
    std::vector<GLuint> textures_;
};

// Textures for text and run-time pictures, dropped when unused for a while.
class GuiTextureCache {
public:
    struct Entry {
        GLuint tex = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const GuiImage> image;
    };
    ~GuiTextureCache();
    const Entry* text(const std::string& text, int size, TextAlign align, std::uint64_t frame);
    const Entry* image(const std::shared_ptr<const GuiImage>& img, std::uint64_t frame);
    void evict(std::uint64_t frame);
    void clear();

private:
    std::unordered_map<std::string, Entry> texts_;
    std::unordered_map<const GuiImage*, Entry> images_;
};

struct RenderSystem::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownsVideo = false;
    std::uint64_t id = 0;
    int width = 0, height = 0;
    // Offscreen the window's surface keeps its first size, so frames go to a
    // framebuffer of our own that follows the drawable size.
    bool offscreen = false;
    GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;
    int targetWidth = 0, targetHeight = 0;
    bool framePresent = false;  // something has been drawn into the target
    // Nothing paces offscreen frames the way a swap does, so a software driver
    // would queue frame after frame; each frame waits for the previous one.
    GLsync frameFence = nullptr;
    void waitForPreviousFrame();

    SurfaceProgram surface;
    GLuint particleProgram = 0, guiProgram = 0;
    GLint particleViewProjection = -1, particleCamera = -1, particleFog = -1, particleFogStart = -1,
          particleFogColor = -1;
    GLint guiScreen = -1, guiTexture = -1;
    GLuint particleVao = 0, particleVbo = 0, guiVao = 0, guiVbo = 0;

    SurfaceProgram baked, modelProgram;
    std::vector<GpuModel> models;
    std::map<const ModelData*, int> modelIndex;
    int gpuModelFor(const std::shared_ptr<const ModelData>& data);
    void drawModels(World& world, const Mat4& viewProjection, const std::function<bool(Vec3, float)>& visible,
                    const std::function<void(Vec3, float, bool)>& setLights, RenderStats& stats, bool transparentPass);
    // Area (x, y, z in cells), texture, double-sided.
    std::map<std::tuple<int, int, int, int, bool>, StaticBatch> batches;
    std::vector<GpuMesh> meshes;
    std::map<std::tuple<int, float, float, float, int>, int> meshIndex;
    std::unique_ptr<TextureCache> textures;
    GuiTextureCache guiTextures;

    std::vector<FrameLight> lights;
    std::vector<float> particleVertices;
    std::vector<float> guiVertices;

    bool init(const WindowOptions& options, std::string& error);
    bool buildPrograms(std::string& error);
    void destroyGl();
    int meshFor(const MeshRenderer& r);
    void updateDrawableSize();
    void bindTarget();

    void drawScene(World& world, RenderStats& stats);
    void drawParticles(World& world, const Camera& camera, const Mat4& viewProjection, const FrameFog& fog,
                       RenderStats& stats);
    void drawGui(World& world, RenderStats& stats);
};

}  // namespace vt
