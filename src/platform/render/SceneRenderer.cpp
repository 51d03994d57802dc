// The 3D part of a frame: culling, light choice, opaque and transparent passes, particles.
#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderImpl.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shapes.h"

namespace vt {

namespace {

// Six clip planes with inward normals, taken from a view-projection matrix, against which bounding
// spheres are tested in world space.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm stores columns, so m[c][i] with c running from 0 to 3 gathers row i.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        // A point is inside when -w <= x <= w in clip space. The left half, x + w >= 0, is row 3
        // plus row 0 dotted with the point; the other sums and differences give right, bottom,
        // top, near and far the same way.
        const Vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        // With normals of unit length the dot product is a true distance, which is what
        // sphereVisible compares with a radius.
        for (int i = 0; i < 6; ++i) planes[i] = p[i] / glm::length(Vec3(p[i]));
    }
    // Rejects a sphere only when it lies wholly behind one plane: with radius 2, a signed distance
    // of -1.5 stays and -2.5 goes. A sphere just outside a corner of the view can pass, which
    // costs a draw but loses nothing visible.
    bool sphereVisible(Vec3 c, float r) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

// One entry of the frame's draw list. Either renderer or batch is set and the other is null. A
// batch carries an identity model matrix and mesh -1, because its vertices are already in world
// space. The key stays 0 for transparent items, which sort by queue and distance instead.
struct DrawItem {
    const MeshRenderer* renderer;  // or a static batch
    const StaticBatch* batch;
    Mat4 model;
    Vec3 center;
    float radius;
    float distance;
    int mesh, tex;
    std::uint64_t key;
};

// Packs the fog settings the way the shaders read them: x on, y density, z mode, w end. An end
// that does not lie beyond the start becomes 0, which both the shaders and fogHiddenDistance read
// as "no end".
FrameFog frameFog(const RenderSettings* s) {
    FrameFog f;
    if (!s || !s->fog) return f;
    const float mode = s->fogMode == FogMode::Exponential ? 0.0f : s->fogMode == FogMode::ExponentialSquared ? 1.0f : 2.0f;
    f.params = {1, s->fogDensity, mode, s->fogEnd > s->fogStart ? s->fogEnd : 0.0f};
    f.start = s->fogStart;
    f.color = {s->fogColor.r, s->fogColor.g, s->fogColor.b};
    return f;
}

// Beyond this distance fog hides everything (less than 1/512 left), so
// nothing there needs drawing: the clear colour is the fog colour.
float fogHiddenDistance(const FrameFog& f) {
    // Infinity stands for "no limit", so the distance test in drawScene then passes for anything.
    float d = std::numeric_limits<float>::infinity();
    if (f.params.x <= 0) return d;
    const float density = f.params.y, mode = f.params.z, end = f.params.w;
    // exp(-6.24) is about 0.00195, just under 1/512. The squared mode needs density * d = 2.5,
    // since 2.5 * 2.5 = 6.25. At density 0.05 the limits are 124.8 and 50.
    if (mode < 0.5f && density > 0) d = 6.24f / density;
    else if (mode < 1.5f && density > 0) d = 2.5f / density;
    // The shader's end ramp reaches zero at the end distance whatever the mode, so the nearer of
    // the two limits holds.
    if (end > 0) d = std::min(d, end);
    return d;
}

// The first enabled settings component wins. Null is a normal result: frameFog and drawScene both
// fall back to defaults.
const RenderSettings* sceneSettings(const World& world) {
    for (RenderSettings* s : world.findComponents<RenderSettings>())
        if (s->enabled()) return s;
    return nullptr;
}

// Takes a snapshot of the lights for this frame. An index into it identifies a light in
// chooseLights and in the uniform cache of drawScene, so the list must not change while the scene
// is being drawn.
void gatherLights(const World& world, std::vector<FrameLight>& out) {
    out.clear();
    for (Light* l : world.findComponents<Light>()) {
        if (!l->enabled() || l->intensity <= 0) continue;
        FrameLight f;
        const Vec3 c = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        f.intensity = l->intensity;
        // The range goes in w and is kept at 0.01 or more because chooseLights and the shader
        // divide by it.
        f.color = {c, std::max(l->range, 0.01f)};
        const Vec3 fwd = l->object().forward();
        if (l->type == LightType::Directional) {
            // w tells the shader the type. A directional light has no position, so xyz holds the
            // direction towards the light, hence the minus sign.
            f.position = {-fwd, 2};
        } else {
            f.position = {l->object().position(), l->type == LightType::Spot ? 1.0f : 0.0f};
        }
        // spotAngle is the full cone, the shader compares against the cosine of half of it: 60
        // degrees gives cos(30) = 0.866.
        f.spot = {fwd, std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f))};
        out.push_back(f);
    }
}

// The few lights that matter most for a sphere: directional first, then by
// how strongly each reaches it.
int chooseLights(const std::vector<FrameLight>& lights, Vec3 c, float r, int chosen[shaders::kMaxLights]) {
    // Runs parallel to chosen: score[j] belongs to the light chosen[j].
    float score[shaders::kMaxLights];
    int n = 0;
    for (int i = 0; i < int(lights.size()); ++i) {
        const FrameLight& l = lights[std::size_t(i)];
        float s;
        if (l.position.w > 1.5f) {
            s = 1e6f * l.intensity;
        } else {
            // Measured to the sphere's surface, so a large object is lit by a light that reaches
            // only its edge. A centre 7 away with radius 2 gives d = 5; at range 10, k is 0.5 and
            // the score is intensity / 7.25. The falloff matches the one in the surface shader.
            const float d = std::max(0.0f, glm::length(Vec3(l.position) - c) - r);
            if (d >= l.color.w) continue;
            const float k = d / l.color.w;
            s = l.intensity / (1 + 25 * k * k);
        }
        if (n < shaders::kMaxLights) {
            chosen[n] = i;
            score[n++] = s;
            continue;
        }
        // The table is full: the newcomer replaces the weakest entry, and only if it is strictly
        // stronger, so on a tie the earlier light stays.
        int weakest = 0;
        for (int j = 1; j < n; ++j)
            if (score[j] < score[weakest]) weakest = j;
        if (s > score[weakest]) {
            chosen[weakest] = i;
            score[weakest] = s;
        }
    }
    // Lights that would add little cost a full pass over the surface each: drop them.
    float best = 0;
    for (int j = 0; j < n; ++j) best = std::max(best, score[j]);
    // Compacts in place; kept never passes j, so no entry is overwritten before it is read. With a
    // best score of 1, a light at 0.138 (k = 0.5) stays and one at 0.059 (k = 0.8) goes.
    int kept = 0;
    for (int j = 0; j < n; ++j)
        if (score[j] >= best * 0.08f) chosen[kept++] = chosen[j];
    return kept;
}

}  // namespace

// Compiles one variant of the shared surface source. The #version line has to come first in GLSL,
// so it is put in front here, followed by the define that selects the variant.
bool SurfaceProgram::build(Variant variant, std::string& error) {
    const std::string prefix = std::string("#version 300 es\n") +
                               (variant == Variant::Baked   ? "#define BAKED 1\n"
                                : variant == Variant::Model ? "#define MODEL 1\n"
                                                            : "");
    id = gl::buildProgram((prefix + shaders::kSurfaceVertex).c_str(), (prefix + shaders::kSurfaceFragment).c_str(),
                          error);
    if (!id) return false;
    // A uniform that the variant lacks yields location -1, and GL silently ignores writes to -1.
    // That lets setFrameUniforms treat all variants alike.
    auto u = [&](const char* n) { return glGetUniformLocation(id, n); };
    model = u("u_model");
    normalMatrix = u("u_normalMatrix");
    viewProjection = u("u_viewProjection");
    uvTransform = u("u_uvTransform");
    fitFace = u("u_fitFace");
    texture = u("u_texture");
    color = u("u_color");
    emission = u("u_emission");
    ambient = u("u_ambient");
    lit = u("u_lit");
    specular = u("u_specular");
    lightCount = u("u_lightCount");
    lightPosition = u("u_lightPosition");
    lightColor = u("u_lightColor");
    lightSpot = u("u_lightSpot");
    cameraPosition = u("u_cameraPosition");
    fog = u("u_fog");
    fogStart = u("u_fogStart");
    fogColor = u("u_fogColor");
    vignette = u("u_vignette");
    skinned = u("u_skinned");
    joints = u("u_joints");
    normalMap = u("u_normalMap");
    roughnessMap = u("u_roughnessMap");
    maps = u("u_maps");
    roughness = u("u_roughness");
    return true;
}

// Builds the programs and the two streaming vertex layouts, stopping at the first failure with the
// reason in error. Needs a current GL context.
bool RenderSystem::Impl::buildPrograms(std::string& error) {
    if (!surface.build(SurfaceProgram::Variant::Shapes, error) || !baked.build(SurfaceProgram::Variant::Baked, error) ||
        !modelProgram.build(SurfaceProgram::Variant::Model, error))
        return false;
    particleProgram = gl::buildProgram(shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!particleProgram) return false;
    particleViewProjection = glGetUniformLocation(particleProgram, "u_viewProjection");
    particleCamera = glGetUniformLocation(particleProgram, "u_cameraPosition");
    particleFog = glGetUniformLocation(particleProgram, "u_fog");
    particleFogStart = glGetUniformLocation(particleProgram, "u_fogStart");
    particleFogColor = glGetUniformLocation(particleProgram, "u_fogColor");

    guiProgram = gl::buildProgram(shaders::kGuiVertex, shaders::kGuiFragment, error);
    if (!guiProgram) return false;
    guiScreen = glGetUniformLocation(guiProgram, "u_screen");
    guiTexture = glGetUniformLocation(guiProgram, "u_texture");

    // Particles: position, corner, colour.
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // Nine floats, 36 bytes: position at 0, corner at 12, colour at 20. drawParticles must push
    // its floats in this order.
    const GLsizei ps = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ps, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(5 * sizeof(float)));

    // Interface: position, uv, colour.
    glGenVertexArrays(1, &guiVao);
    glGenBuffers(1, &guiVbo);
    glBindVertexArray(guiVao);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo);
    // Eight floats, 32 bytes: position at 0, uv at 8, colour at 16. The attribute pointers capture
    // the buffer bound at this moment, so guiVbo has to be bound before them.
    const GLsizei gs = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, gs, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, gs, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, gs, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Deletes the GL objects, so the context must still be current when this runs.
void RenderSystem::Impl::destroyGl() {
    if (frameFence) glDeleteSync(frameFence);
    frameFence = nullptr;
    if (fbo) {
        glDeleteFramebuffers(1, &fbo);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
    }
    for (auto& m : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes.clear();
    for (auto& m : models) m.release();
    models.clear();
    modelIndex.clear();
    guiTextures.clear();
    textures.reset();
    glDeleteVertexArrays(1, &particleVao);
    glDeleteBuffers(1, &particleVbo);
    glDeleteVertexArrays(1, &guiVao);
    glDeleteBuffers(1, &guiVbo);
    for (auto& [key, batch] : batches) batch.release();
    batches.clear();
    glDeleteProgram(surface.id);
    glDeleteProgram(baked.id);
    glDeleteProgram(modelProgram.id);
    glDeleteProgram(particleProgram);
    glDeleteProgram(guiProgram);
}

// Returns the index of the mesh for a shape, building and uploading it on first use. The size is
// part of the vertices rather than a scale, so each distinct size has a mesh of its own.
int RenderSystem::Impl::meshFor(const MeshRenderer& r) {
    // Only stairs use the step count. Zeroing it for other shapes keeps a leftover value from
    // creating duplicate meshes.
    const int steps = r.shape == Shape::Stairs ? r.steps : 0;
    const auto key = std::make_tuple(int(r.shape), r.size.x, r.size.y, r.size.z, steps);
    if (auto it = meshIndex.find(key); it != meshIndex.end()) return it->second;
    const MeshData data = buildShape(r.shape, r.size, steps);
    GpuMesh m;
    m.bounds = data.bounds;
    m.indexCount = GLsizei(data.indices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it must be made while m.vao is
    // bound. Unbinding the vertex array at the end keeps later buffer binds from altering it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uvFace)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uvMetres)));
    glBindVertexArray(0);
    // Renderers cache this index, so meshes are appended and existing entries must keep their
    // places.
    const int idx = int(meshes.size());
    meshes.push_back(m);
    meshIndex[key] = idx;
    return idx;
}

namespace {

constexpr float kBatchCell = 6;  // metres: the area one static batch covers

// Uploads what stays constant for the whole frame. Uniforms belong to a program, so this has to
// run once for each surface variant. It leaves p as the program in use.
void setFrameUniforms(const SurfaceProgram& p, const Mat4& viewProjection, Vec3 eye, const Color& ambient,
                      const FrameFog& fog, int width, int height, float vignette) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(eye));
    glUniform3f(p.ambient, ambient.r, ambient.g, ambient.b);
    glUniform4fv(p.fog, 1, glm::value_ptr(fog.params));
    glUniform1f(p.fogStart, fog.start);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog.color));
    glUniform3f(p.vignette, 1.0f / float(width), 1.0f / float(height), vignette);
    glUniform1i(p.texture, 0);
}

}  // namespace

// Draws the 3D view in fixed stages: clear, collect and cull, refresh static batches, sort, opaque
// items and models, then transparent items and models, and last the particles. Without an active
// camera the frame is only the clear colour.
void RenderSystem::Impl::drawScene(World& world, RenderStats& stats) {
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so depth writes must be back on or the old depth values would
    // survive.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const RenderSettings* settings = sceneSettings(world);
    const FrameFog fog = frameFog(settings);
    const Camera* camera = Camera::active(world);
    Vec3 clear = camera ? Vec3(camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b) : Vec3(0);
    // Objects hidden by fog are skipped below, so the background has to match the fog colour or
    // they would leave holes.
    if (fog.params.x > 0) clear = fog.color;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;

    const Mat4 view = camera->viewMatrix();
    const Mat4 viewProjection = camera->projectionMatrix(float(width) / float(height)) * view;
    const Vec3 eye = camera->object().position();
    const Frustum frustum(viewProjection);
    const float hidden = fogHiddenDistance(fog);
    // Tests the nearest point of the sphere against the fog limit, so an object reaching into the
    // visible range is still drawn.
    auto visible = [&](Vec3 centre, float radius) {
        return frustum.sphereVisible(centre, radius) && glm::length(centre - eye) - radius < hidden;
    };
    gatherLights(world, lights);

    // Sort keys: queue, then front to back in coarse steps (cheap early depth
    // rejection), then texture and mesh so that state changes stay few.
    auto opaqueKey = [](int queue, float distance, int tex, int mesh) {
        // From the top: 16 bits of queue, 10 of distance, 20 of texture, 18 of mesh. Distance 10
        // falls in bin 3, and everything from 3069 on shares bin 1023.
        const auto bin = std::uint64_t(std::min(distance / 3.0f, 1023.0f));
        return (std::uint64_t(std::clamp(queue, 0, 65535)) << 48) | (bin << 38) |
               (std::uint64_t(tex & 0xFFFFF) << 18) | std::uint64_t(mesh & 0x3FFFF);
    };

    // Each batch collects its members afresh in seen; comparing that list with members later
    // reveals additions, removals and edits.
    for (auto& [key, batch] : batches) batch.seen.clear();
    std::vector<DrawItem> items;
    for (MeshRenderer* r : world.findComponents<MeshRenderer>()) {
        if (!r->enabled()) continue;
        ++stats.objects;
        auto& cache = r->cache;
        // The cached mesh index means something only to the render system that stored it, so a
        // different owner invalidates it just as a changed shape does.
        if (cache.owner != id || cache.shape != r->shape || cache.size != r->size || cache.steps != r->steps) {
            cache.mesh = meshFor(*r);
            cache.shape = r->shape;
            cache.size = r->size;
            cache.steps = r->steps;
            if (cache.owner != id) cache.tex = -1;  // another render system's index: fetch again
            cache.owner = id;
        }
        if (cache.tex < 0 || cache.texture != r->texture) {
            cache.tex = textures->index(r->texture);
            cache.texture = r->texture;
        }
        const Mat4 model = r->object().localToWorld();
        const LocalBounds& b = meshes[std::size_t(cache.mesh)].bounds;
        const Vec3 centre = Vec3(model * Vec4((b.min + b.max) * 0.5f, 1));
        // Static opaque objects go to their batch before any culling. If culled ones were left
        // out, the member list would change with the camera and force rebuilds.
        if (r->object().isStatic() && !r->transparent()) {
            // floor keeps cells the same size on both sides of the origin: x = -1 falls in cell -1
            // and x = 7 in cell 1, where truncation would put -1 and 1 together.
            const glm::ivec3 cell = glm::ivec3(glm::floor(centre / kBatchCell));
            StaticBatch& batch = batches[{cell.x, cell.y, cell.z, cache.tex, r->doubleSided}];
            batch.tex = cache.tex;
            batch.doubleSided = r->doubleSided;
            batch.seen.push_back({r, model, r->color, r->emission, r->textureScale, r->textureOffset, r->specular,
                                  r->receiveLight, r->shape, r->size, r->shape == Shape::Stairs ? r->steps : 0});
            continue;
        }
        // The lengths of the matrix columns are the scale along each axis. A box with half extents
        // (1, 1, 1) scaled by 3 gets a radius of about 5.2, which encloses it at any rotation.
        const Vec3 axisScale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
        const float radius = glm::length((b.max - b.min) * 0.5f * axisScale);
        if (!visible(centre, radius)) continue;
        DrawItem item{r, nullptr, model, centre, radius, glm::length(centre - eye), cache.mesh, cache.tex, 0};
        if (!r->transparent()) item.key = opaqueKey(r->queue, item.distance, cache.tex, cache.mesh);
        items.push_back(item);
    }
    // Static batches: rebuilt when what they hold has changed, dropped when empty.
    for (auto it = batches.begin(); it != batches.end();) {
        StaticBatch& batch = it->second;
        // The swap moves the new list into members and leaves the old one in seen, to be cleared
        // next frame.
        if (batch.seen != batch.members) {
            batch.members.swap(batch.seen);
            batch.rebuild();
        }
        // A batch whose objects have all gone or moved to other cells ends here, and its GL
        // objects must be released before the entry is erased.
        if (batch.members.empty()) {
            batch.release();
            it = batches.erase(it);
            continue;
        }
        ++it;
        if (!batch.indexCount || !visible(batch.center, batch.radius)) continue;
        // Measured to the near edge of the batch, and 0 when the eye is inside its sphere.
        const float distance = std::max(0.0f, glm::length(batch.center - eye) - batch.radius);
        DrawItem item{nullptr, &batch, Mat4(1), batch.center, batch.radius, distance, -1, batch.tex, 0};
        // A batch sorts with the default queue. The highest mesh value puts it behind single
        // objects of the same bin and texture.
        item.key = opaqueKey(MeshRenderer{}.queue, distance, batch.tex, 0x3FFFF);
        items.push_back(item);
        stats.drawn += int(batch.members.size()) - 1;  // the draw below counts one
    }

    // These lists point into items, which must not grow from here on.
    std::vector<const DrawItem*> opaque, transparent;
    for (const DrawItem& item : items) (item.renderer && item.renderer->transparent() ? transparent : opaque).push_back(&item);
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) { return a->key < b->key; });
    // Blending depends on order, so within a queue the farthest is drawn first.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->renderer->queue != b->renderer->queue) return a->renderer->queue < b->renderer->queue;
        return a->distance > b->distance;
    });

    const Color ambient = settings ? settings->ambient : Color{0.07f, 0.065f, 0.07f, 1};
    const float vignette = settings ? settings->vignette : 0.0f;
    // surface comes last on purpose: it stays in use, and the program tracker below starts from
    // that.
    setFrameUniforms(baked, viewProjection, eye, ambient, fog, width, height, vignette);
    setFrameUniforms(modelProgram, viewProjection, eye, ambient, fog, width, height, vignette);
    setFrameUniforms(surface, viewProjection, eye, ambient, fog, width, height, vignette);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);

    const SurfaceProgram* program = &surface;
    // What GL has bound at the moment, so that repeated state changes can be skipped. -1 means
    // unknown and forces the next bind or upload.
    int boundTex = -1, boundMesh = -1, lastLights[shaders::kMaxLights] = {-1, -1, -1, -1}, lastCount = -1;
    bool culling = true;
    auto useProgram = [&](const SurfaceProgram& p) {
        if (program == &p) return;
        program = &p;
        glUseProgram(p.id);
        lastCount = -1;  // light uniforms belong to each program
        boundMesh = -1;
    };
    // Writes to the current program, so useProgram must come first. An unlit object gets a count
    // of 0.
    auto setLights = [&](Vec3 centre, float radius, bool lit) {
        int chosen[shaders::kMaxLights];
        const int count = lit ? chooseLights(lights, centre, radius, chosen) : 0;
        // Neighbouring objects often choose the same lights; the upload is skipped when count and
        // indices both match.
        if (count == lastCount && std::equal(chosen, chosen + count, lastLights)) return;
        Vec4 pos[shaders::kMaxLights], col[shaders::kMaxLights], spot[shaders::kMaxLights];
        for (int i = 0; i < count; ++i) {
            const FrameLight& l = lights[std::size_t(chosen[i])];
            pos[i] = l.position;
            col[i] = l.color;
            spot[i] = l.spot;
            lastLights[i] = chosen[i];
        }
        glUniform1i(program->lightCount, count);
        if (count > 0) {
            glUniform4fv(program->lightPosition, count, glm::value_ptr(pos[0]));
            glUniform4fv(program->lightColor, count, glm::value_ptr(col[0]));
            glUniform4fv(program->lightSpot, count, glm::value_ptr(spot[0]));
        }
        lastCount = count;
    };
    auto drawItem = [&](const DrawItem& item) {
        const bool doubleSided = item.batch ? item.batch->doubleSided : item.renderer->doubleSided;
        // Double-sided needs culling off, so the two flags being equal means the GL state is the
        // wrong way round for this item.
        if (doubleSided == culling) {
            culling = !doubleSided;
            culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        if (item.tex != boundTex) {
            glBindTexture(GL_TEXTURE_2D, textures->handle(item.tex));
            boundTex = item.tex;
            ++stats.textureBinds;
        }
        if (item.batch) {
            useProgram(baked);
            glBindVertexArray(item.batch->vao);
            // The batch's vertex array is now bound, so the next single object must bind its own
            // again.
            boundMesh = -1;
            // A batch always asks for lights, as its members carry their own lit flag in the
            // vertices.
            setLights(item.center, item.radius, true);
            glDrawElements(GL_TRIANGLES, item.batch->indexCount, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
            ++stats.drawn;
            return;
        }
        const MeshRenderer& r = *item.renderer;
        useProgram(surface);
        if (item.mesh != boundMesh) {
            glBindVertexArray(meshes[std::size_t(item.mesh)].vao);
            boundMesh = item.mesh;
        }
        setLights(item.center, item.radius, r.receiveLight);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // halves the x part of the normal.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(surface.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(surface.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // A texture scale of zero on both axes is the signal to fit the texture once to each face.
        const bool fit = r.textureScale.x == 0 && r.textureScale.y == 0;
        glUniform4f(surface.uvTransform, r.textureScale.x, r.textureScale.y, r.textureOffset.x, r.textureOffset.y);
        glUniform1f(surface.fitFace, fit ? 1.0f : 0.0f);
        glUniform4f(surface.color, r.color.r, r.color.g, r.color.b, r.color.a);
        glUniform3f(surface.emission, r.emission.r, r.emission.g, r.emission.b);
        glUniform1f(surface.lit, r.receiveLight ? 1.0f : 0.0f);
        glUniform1f(surface.specular, r.specular);
        glDrawElements(GL_TRIANGLES, meshes[std::size_t(item.mesh)].indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.drawn;
    };
    for (const DrawItem* item : opaque) drawItem(*item);
    // Brings culling to a known state and selects the model program before handing over, because
    // setLights writes to whichever program is tracked as current.
    auto drawModelPass = [&](bool transparentPass) {
        if (!culling) glEnable(GL_CULL_FACE);
        culling = true;
        useProgram(modelProgram);
        drawModels(world, viewProjection, visible, setLights, stats, transparentPass);
        // drawModels works outside these trackers, so what it leaves bound is unknown here and
        // must be bound again.
        boundTex = -1;
        boundMesh = -1;
    };
    drawModelPass(false);

    // Transparent surfaces are still tested against opaque depth but write none, so they cannot
    // cut out others drawn after them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem* item : transparent) drawItem(*item);
    drawModelPass(true);
    if (!culling) glEnable(GL_CULL_FACE);
    drawParticles(world, *camera, viewProjection, fog, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Expands the particles of all enabled emitters into camera-facing quads and draws them in one
// call. Relies on the blending, depth test and disabled depth writes that drawScene has set up.
void RenderSystem::Impl::drawParticles(World& world, const Camera& camera, const Mat4& viewProjection,
                                       const FrameFog& fog, RenderStats& stats) {
    particleVertices.clear();
    // Using the camera's own axes makes all quads parallel to the image plane.
    const Quat rot = camera.object().rotation();
    const Vec3 right = rot * Vec3(1, 0, 0), up = rot * Vec3(0, 1, 0);
    const Vec3 eye = camera.object().position();
    struct Sprite {
        Vec3 p;
        float size;
        Vec4 c;
        float dist;
    };
    std::vector<Sprite> sprites;
    for (ParticleEmitter* e : world.findComponents<ParticleEmitter>()) {
        if (!e->enabled()) continue;
        for (auto& p : e->particles()) {
            // t is the fraction of life spent: a size going from 1 to 3 is 1.5 at t = 0.25, and
            // colour and alpha blend likewise.
            const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            const Vec4 c0(e->color.r, e->color.g, e->color.b, e->color.a);
            const Vec4 c1(e->endColor.r, e->endColor.g, e->endColor.b, e->endColor.a);
            sprites.push_back({p.position, e->size + (e->endSize - e->size) * t, c0 + (c1 - c0) * t,
                               glm::length(p.position - eye)});
        }
    }
    if (sprites.empty()) return;
    // Sorted across emitters, farthest first, so that overlapping smoke or sparks from different
    // sources blend correctly.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.dist > b.dist; });
    // Two triangles per sprite. The corner also travels to the shader, which fades by distance
    // from the centre.
    const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Sprite& s : sprites)
        for (const Vec2& k : corners) {
            // Corners run from -1 to 1, hence the half: a size of 0.4 moves each corner 0.2 along
            // both axes.
            const Vec3 p = s.p + (right * k.x + up * k.y) * (s.size * 0.5f);
            particleVertices.insert(particleVertices.end(), {p.x, p.y, p.z, k.x, k.y, s.c.r, s.c.g, s.c.b, s.c.a});
        }
    stats.particles = int(sprites.size());
    glUseProgram(particleProgram);
    glUniformMatrix4fv(particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(particleCamera, 1, glm::value_ptr(eye));
    glUniform4fv(particleFog, 1, glm::value_ptr(fog.params));
    glUniform1f(particleFogStart, fog.start);
    glUniform3fv(particleFogColor, 1, glm::value_ptr(fog.color));
    glBindVertexArray(particleVao);
    // A vertex array does not remember the GL_ARRAY_BUFFER binding, so the upload needs it made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleVertices.size() * sizeof(float)), particleVertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Nine floats make a vertex: 10 sprites give 540 floats and 60 vertices.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleVertices.size() / 9));
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
}

}  // namespace vt
