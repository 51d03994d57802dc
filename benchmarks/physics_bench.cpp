// Cost of the physics facility in a house-sized scene: 30 rooms of box walls,
// floors and ceilings with door gaps, furniture and sound volumes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

using namespace vt;

constexpr int kRoomsX = 6, kRoomsZ = 5;
constexpr float kRoom = 5, kHeight = 3.2f, kWall = 0.2f, kDoor = 1;

struct House {
    World world;
    PhysicsSystem* physics = world.addSystem<PhysicsSystem>(&world);
    CharacterController* player = nullptr;
    std::vector<Rigidbody*> bodies;

    House() {
        setLogToStderr(false);
        for (int x = 0; x < kRoomsX; ++x)
            for (int z = 0; z < kRoomsZ; ++z) room(x, z);
        Object* p = world.create("Player");
        p->setPosition({kRoom * 0.5f, 1.4f, 0.9f});
        player = p->add<CharacterController>();
        player->height = 2.76f;
        player->radius = 0.4f;
        physics->syncTransforms();
    }
    Object* box(Vec3 center, Vec3 size, int layer = 0, bool trigger = false) {
        Object* o = world.create("Box");
        o->setStatic(!trigger);
        o->setLayer(layer);
        o->setPosition(center);
        auto* c = o->add<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    // A wall along x or z with a door gap in the middle and a lintel above it.
    void wall(Vec3 from, bool alongX) {
        const float half = (kRoom - kDoor) * 0.5f;
        const Vec3 axis = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const Vec3 piece = alongX ? Vec3(half, kHeight, kWall) : Vec3(kWall, kHeight, half);
        box(from + axis * (half * 0.5f) + Vec3(0, kHeight * 0.5f, 0), piece);
        box(from + axis * (kRoom - half * 0.5f) + Vec3(0, kHeight * 0.5f, 0), piece);
        const Vec3 lintel = alongX ? Vec3(kDoor, 0.6f, kWall) : Vec3(kWall, 0.6f, kDoor);
        box(from + axis * (kRoom * 0.5f) + Vec3(0, kHeight - 0.3f, 0), lintel);
    }
    void room(int x, int z) {
        const Vec3 o(float(x) * kRoom, 0, float(z) * kRoom);
        box(o + Vec3(kRoom * 0.5f, -0.1f, kRoom * 0.5f), {kRoom, 0.2f, kRoom});           // floor
        box(o + Vec3(kRoom * 0.5f, kHeight + 0.1f, kRoom * 0.5f), {kRoom, 0.2f, kRoom});  // ceiling
        wall(o, true);
        wall(o, false);
        if (x == kRoomsX - 1) wall(o + Vec3(kRoom, 0, 0), false);
        if (z == kRoomsZ - 1) wall(o + Vec3(0, 0, kRoom), true);
        if (x + z == 0) return;  // the hall, where the player walks
        box(o + Vec3(1.2f, 0.4f, 1.2f), {1.6f, 0.8f, 0.8f});  // a bed, a table, a cupboard
        box(o + Vec3(3.5f, 0.45f, 3.0f), {1.2f, 0.9f, 0.8f});
        box(o + Vec3(4.4f, 1.0f, 1.0f), {0.6f, 2.0f, 1.2f}, 8);
        box(o + Vec3(2.5f, 1.2f, 2.5f), {3, 2.4f, 3}, 2, true);  // a sound volume
    }
    void addBodies(int n) {
        for (int i = 0; i < n; ++i) {
            const int room = i % (kRoomsX * kRoomsZ);
            const Vec3 o(float(room / kRoomsZ) * kRoom, 0, float(room % kRoomsZ) * kRoom);
            Object* b = world.create("Item");
            b->setPosition(o + Vec3(2.0f + 0.3f * float(i / 30), 1.2f + 0.4f * float(i % 3), 1.5f));
            b->add<BoxCollider>()->size = Vec3(0.25f);
            bodies.push_back(b->add<Rigidbody>());
        }
        physics->syncTransforms();
    }
    // The player walks a circle in the hall, pressed to the floor.
    void walk(int step) {
        const float a = float(step) * 0.05f;
        const Vec3 v(std::cos(a) * 4, -9.81f, std::sin(a) * 4);
        player->move(v * Time::kFixedStep);
    }
    // ... or slides along the hall's wall, with its door gap and lintel.
    void slide(int step) {
        const Vec3 v(step % 200 < 100 ? 3 : -3, -9.81f, -3);
        player->move(v * Time::kFixedStep);
    }
    void physicsStep(int step) {
        world.time.inFixedStep = true;
        walk(step);
        physics->fixedStep(Time::kFixedStep);
        world.time.inFixedStep = false;
    }
};

// 1024 interaction rays at eye height, 5 units in all directions.
std::vector<std::pair<Vec3, Vec3>> rays() {
    std::vector<std::pair<Vec3, Vec3>> out;
    for (int i = 0; i < 1024; ++i) {
        const int room = i % (kRoomsX * kRoomsZ);
        const Vec3 o(float(room / kRoomsZ) * kRoom + 1 + float(i % 7) * 0.45f, 1.6f,
                     float(room % kRoomsZ) * kRoom + 1 + float(i % 5) * 0.6f);
        const float a = float(i) * 2.39996f, pitch = -0.4f + float(i % 9) * 0.1f;
        out.push_back({o, glm::normalize(Vec3(std::cos(a), pitch, std::sin(a)))});
    }
    return out;
}

void BM_Raycast5(benchmark::State& state) {
    House h;
    const auto rs = rays();
    std::size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const auto& [o, d] = rs[i++ & 1023];
        hits += h.physics->raycast(o, d, 5, hit, ~(1 << 8));
    }
    state.counters["hit%"] = 100.0 * double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycast5);

// A step once the items have come to rest (what most of the house is, most of the time).
void BM_StepSettled(benchmark::State& state) {
    House h;
    h.addBodies(int(state.range(0)));
    int step = 0;
    for (int i = 0; i < 400; ++i) h.physicsStep(step++);
    for (auto _ : state) h.physicsStep(step++);
    int asleep = 0;
    for (auto* b : h.bodies) asleep += b->isSleeping();
    state.counters["asleep"] = asleep;
}
BENCHMARK(BM_StepSettled)->Arg(100);

// Items dropped again every two seconds: falling, landing, waking each other.
void BM_StepFalling(benchmark::State& state) {
    House h;
    h.addBodies(int(state.range(0)));
    std::vector<Vec3> start;
    for (auto* b : h.bodies) start.push_back(b->object().position());
    int step = 0;
    for (auto _ : state) {
        if (step % 100 == 0) {
            state.PauseTiming();
            for (std::size_t i = 0; i < h.bodies.size(); ++i) {
                h.bodies[i]->object().setPosition(start[i]);
                h.bodies[i]->setVelocity(Vec3(0));
            }
            state.ResumeTiming();
        }
        h.physicsStep(step++);
    }
}
BENCHMARK(BM_StepFalling)->Arg(100);

void BM_ControllerMove(benchmark::State& state) {
    House h;
    h.world.time.inFixedStep = true;
    int step = 0;
    for (auto _ : state) h.walk(step++);
}
BENCHMARK(BM_ControllerMove);

void BM_ControllerAlongWall(benchmark::State& state) {
    House h;
    h.world.time.inFixedStep = true;
    int step = 0;
    for (int i = 0; i < 50; ++i) h.slide(step++);
    for (auto _ : state) h.slide(step++);
}
BENCHMARK(BM_ControllerAlongWall);

// The frame-start catch-up with nothing moved: the cost of watching the house.
void BM_SyncIdleHouse(benchmark::State& state) {
    House h;
    for (auto _ : state) h.physics->syncTransforms();
}
BENCHMARK(BM_SyncIdleHouse);

}  // namespace

BENCHMARK_MAIN();
