// Navigation costs on a house-sized floor plan: 6 x 5 rooms of 5 x 5 m with a
// doorway in every inner wall, a piece of furniture per room and a ceiling.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"

using namespace vt;

namespace {

constexpr int kRoomsX = 6, kRoomsZ = 5;
constexpr float kRoom = 5, kWall = 0.2f, kHeight = 2.6f, kDoor = 1.0f;

Vec3 roomCentre(int i, int j) { return {(float(i) + 0.5f) * kRoom, 0, (float(j) + 0.5f) * kRoom}; }

// A wall along x (at z) or along z (at x), from a to b, with an optional doorway in its middle.
void wall(NavMeshBuildInput& in, bool alongX, float at, float a, float b, bool doorway) {
    auto piece = [&](float from, float to) {
        if (alongX) in.addBox({from, 0, at - kWall / 2}, {to, kHeight, at + kWall / 2});
        else in.addBox({at - kWall / 2, 0, from}, {at + kWall / 2, kHeight, to});
    };
    if (!doorway) return piece(a, b);
    const float mid = (a + b) / 2;
    piece(a, mid - kDoor / 2);
    piece(mid + kDoor / 2, b);
}

NavMeshBuildInput house() {
    NavMeshBuildInput in;
    const float w = kRoomsX * kRoom, d = kRoomsZ * kRoom;
    in.addBox({0, -0.2f, 0}, {w, 0, d});
    in.addBox({0, kHeight, 0}, {w, kHeight + 0.2f, d});
    for (int i = 0; i <= kRoomsX; ++i)
        for (int j = 0; j < kRoomsZ; ++j)
            wall(in, false, float(i) * kRoom, float(j) * kRoom, float(j + 1) * kRoom, i > 0 && i < kRoomsX);
    for (int j = 0; j <= kRoomsZ; ++j)
        for (int i = 0; i < kRoomsX; ++i)
            wall(in, true, float(j) * kRoom, float(i) * kRoom, float(i + 1) * kRoom, j > 0 && j < kRoomsZ);
    for (int i = 0; i < kRoomsX; ++i)
        for (int j = 0; j < kRoomsZ; ++j) {
            const Vec3 c = roomCentre(i, j);
            in.addBox(c + Vec3(0.8f, 0, 0.8f), c + Vec3(2.0f, 0.8f, 2.0f));  // a table in a corner
        }
    return in;
}

struct House {
    NavMesh mesh;
    House() {
        std::string error;
        if (!mesh.build(house(), {}, error)) log("nav_bench: ", error);
    }
};

void BM_BuildHouseNavMesh(benchmark::State& state) {
    const NavMeshBuildInput in = house();
    NavMesh mesh;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.build(in, {}, error));
    state.counters["tiles"] = mesh.stats().tiles;
    state.counters["polygons"] = mesh.stats().polygons;
    state.counters["triangles"] = in.triangleCount();
}
BENCHMARK(BM_BuildHouseNavMesh)->Unit(benchmark::kMillisecond);

// Corner room to corner room, through nine doorways.
void BM_PathAcrossHouse(benchmark::State& state) {
    House h;
    std::vector<Vec3> corners;
    for (auto _ : state)
        benchmark::DoNotOptimize(h.mesh.calculatePath(roomCentre(0, 0), roomCentre(kRoomsX - 1, kRoomsZ - 1), corners));
    state.counters["corners"] = double(corners.size());
    state.counters["metres"] = pathLength(corners);
}
BENCHMARK(BM_PathAcrossHouse)->Unit(benchmark::kMicrosecond);

void BM_PathNextRoom(benchmark::State& state) {
    House h;
    std::vector<Vec3> corners;
    for (auto _ : state) benchmark::DoNotOptimize(h.mesh.calculatePath(roomCentre(2, 2), roomCentre(3, 2), corners));
}
BENCHMARK(BM_PathNextRoom)->Unit(benchmark::kMicrosecond);

// A door closing (carve in) and opening (carve out): the touched tiles rebuilt twice.
void BM_CarveDoorwayShutAndOpen(benchmark::State& state) {
    House h;
    const CarveBox door{{kRoom, 1, 2.5f}, {0.4f, 1.2f, 0.8f}, 0};
    for (auto _ : state) {
        const auto id = h.mesh.addObstacle(door);
        h.mesh.updateObstacles();
        h.mesh.removeObstacle(id);
        h.mesh.updateObstacles();
    }
}
BENCHMARK(BM_CarveDoorwayShutAndOpen)->Unit(benchmark::kMicrosecond);

// One physics step of four walkers crossing the house (a new trip on arrival).
void BM_AgentsStep(benchmark::State& state) {
    setLogToStderr(false);
    World world;
    auto* nav = world.addSystem<NavigationSystem>(world);
    nav->rebuild(house());
    std::vector<NavMeshAgent*> agents;
    for (int k = 0; k < 4; ++k) {
        Object* o = world.create("Walker" + std::to_string(k));
        o->setPosition(roomCentre(k, 0));
        auto* a = o->add<NavMeshAgent>();
        a->speed = 4;
        agents.push_back(a);
    }
    int trip = 0;
    for (auto _ : state) {
        for (auto* a : agents)
            if (!a->hasPath() || a->remainingDistance() < 0.1f) {
                ++trip;
                a->setDestination(roomCentre(trip % kRoomsX, (trip * 3) % kRoomsZ));
            }
        world.frame(Time::kFixedStep);
    }
    state.counters["trips"] = trip;
}
BENCHMARK(BM_AgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
