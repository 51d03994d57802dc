// Frames per second of the renderer on a synthetic house: 30 furnished rooms,
// about 2,000 objects, 1280×720, offscreen. Views: from above, where the whole
// house is in view, and from inside one room as the player sees it (clear and
// in fog). The "drawn" counter is objects that passed culling.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace {

using namespace vt;

const char* const kTextures[] = {"wood", "wallpaper", "plaster", "boards", "fabric", "metal", "brick", "tiles"};

bool gStatic = true;  // house pieces marked static (as scene files mark walls and furniture)

void add(World& w, Object* room, Shape shape, Vec3 pos, Vec3 size, const char* texture, Color c = {1, 1, 1, 1}) {
    Object* o = w.create("Piece", room);
    o->setStatic(gStatic);
    o->setLocalPosition(pos);
    auto* m = o->add<MeshRenderer>();
    m->shape = shape;
    m->size = size;
    m->texture = texture;
    m->color = c;
}

// A 6 × 5 grid of 5 m rooms, each with walls, a lamp and 60 props.
void buildHouse(World& w) {
    auto* s = w.create("Settings")->add<RenderSettings>();
    s->fog = true;
    s->fogDensity = 0.04f;
    int seed = 1;
    auto rnd = [&seed] {
        seed = seed * 1103515245 + 12345;
        return float((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int gx = 0; gx < 6; ++gx)
        for (int gz = 0; gz < 5; ++gz) {
            Object* room = w.create("Room");
            room->setPosition({float(gx) * 5.2f, 0, float(gz) * 5.2f});
            add(w, room, Shape::Box, {0, -0.05f, 0}, {5, 0.1f, 5}, "wood");
            add(w, room, Shape::Box, {0, 2.85f, 0}, {5, 0.1f, 5}, "plaster");
            add(w, room, Shape::Box, {0, 1.4f, 2.5f}, {5, 2.8f, 0.1f}, "wallpaper");
            add(w, room, Shape::Box, {-2.5f, 1.4f, 0}, {0.1f, 2.8f, 5}, "wallpaper");
            Object* lamp = w.create("Lamp", room);
            lamp->setLocalPosition({0, 2.2f, 0});
            auto* l = lamp->add<Light>();
            l->intensity = 2;
            l->range = 6;
            for (int i = 0; i < 62; ++i) {
                const Shape shapes[] = {Shape::Box, Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Box};
                const Vec3 size(0.2f + rnd() * 0.6f, 0.2f + rnd() * 0.8f, 0.2f + rnd() * 0.6f);
                add(w, room, shapes[i % 5], {rnd() * 4 - 2, size.y * 0.5f + (i % 3) * 0.4f, rnd() * 4 - 2}, size,
                    kTextures[i % 8], {0.6f + 0.4f * rnd(), 0.6f, 0.5f, 1});
            }
        }
}

struct Bench {
    std::unique_ptr<World> world = std::make_unique<World>();
    RenderSystem* render = nullptr;
    Object* camera = nullptr;
    std::string error;
    explicit Bench(bool staticPieces = true) {
        gStatic = staticPieces;
        auto rs = RenderSystem::create(*world, {.offscreen = true, .width = 1280, .height = 720}, error);
        if (!rs) return;
        render = world->addSystem(std::move(rs));
        buildHouse(*world);
        camera = world->create("Camera");
        camera->add<Camera>()->farClip = 200;
    }
};

void runFrames(benchmark::State& state, Bench& b) {
    b.world->frame(1.0f / 60);
    b.world->draw();
    b.render->finish();
    for (auto _ : state) {
        b.world->frame(1.0f / 60);
        b.world->draw();
        b.render->finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = b.render->stats().objects;
    state.counters["drawn"] = b.render->stats().drawn;
    state.counters["drawCalls"] = b.render->stats().drawCalls;
}

// The whole house in view: every object passes culling.
void BM_HouseFromAbove(benchmark::State& state) {
    Bench b;
    if (!b.render) return state.SkipWithError(b.error.c_str());
    b.camera->setPosition({13, 26, -14});
    b.camera->lookAt({13, 0, 10.5f});
    b.camera->get<Camera>()->fieldOfView = 70;
    runFrames(state, b);
}
BENCHMARK(BM_HouseFromAbove)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with nothing marked static: one draw per object.
void BM_HouseFromAboveUnbatched(benchmark::State& state) {
    Bench b(false);
    if (!b.render) return state.SkipWithError(b.error.c_str());
    b.camera->setPosition({13, 26, -14});
    b.camera->lookAt({13, 0, 10.5f});
    b.camera->get<Camera>()->fieldOfView = 70;
    runFrames(state, b);
}
BENCHMARK(BM_HouseFromAboveUnbatched)->Unit(benchmark::kMillisecond)->UseRealTime();

// Standing in a corner room looking across the house, as the player does.
void BM_PlayerView(benchmark::State& state) {
    Bench b;
    if (!b.render) return state.SkipWithError(b.error.c_str());
    b.camera->setPosition({-1.5f, 1.6f, -1.5f});
    b.camera->lookAt({10, 1.2f, 10});
    runFrames(state, b);
}
BENCHMARK(BM_PlayerView)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same view in the game's light fog (black, density 0.15): what fog hides is not drawn.
void BM_PlayerViewInFog(benchmark::State& state) {
    Bench b;
    if (!b.render) return state.SkipWithError(b.error.c_str());
    b.camera->setPosition({-1.5f, 1.6f, -1.5f});
    b.camera->lookAt({10, 1.2f, 10});
    RenderSettings& fog = RenderSettings::current(*b.world);
    fog.fogColor = {0, 0, 0, 1};
    fog.fogDensity = 0.15f;
    runFrames(state, b);
}
BENCHMARK(BM_PlayerViewInFog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
