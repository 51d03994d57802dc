#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"

namespace vt {

namespace {

// An upright box is solid all through: its inside is no floor to stand on.
// (Tilted boxes are left to their surfaces, so that a box used as a ramp keeps
// its slope walkable.)
void addBoxSolid(const BoxCollider& box, NavMeshBuildInput& input) {
    const Object& o = box.object();
    const Vec3 up = o.transformDirection(kUp);
    if (glm::length(up) < 1e-6f || glm::normalize(up).y < 0.999f) return;
    const Vec3 h = box.size * 0.5f;
    const Vec3 footprint[4] = {
        o.transformPoint(box.center + Vec3(-h.x, -h.y, -h.z)), o.transformPoint(box.center + Vec3(h.x, -h.y, -h.z)),
        o.transformPoint(box.center + Vec3(h.x, -h.y, h.z)), o.transformPoint(box.center + Vec3(-h.x, -h.y, h.z))};
    const float bottom = footprint[0].y;
    const float top = o.transformPoint(box.center + h).y;
    input.addSolid(footprint, std::min(bottom, top), std::max(bottom, top));
}

}  // namespace

NavMeshBuildInput collectStaticGeometry(const World& world) {
    NavMeshBuildInput input;
    std::vector<Vec3> triangles;
    for (auto& o : world.objects()) {
        if (!o->isStatic() || !o->activeInHierarchy() || o->destroyPending()) continue;
        for (auto* c : o->getAll<Collider>()) {
            if (c->isTrigger || !c->enabled()) continue;
            triangles.clear();
            c->worldTriangles(triangles);
            input.addTriangles(triangles);
            if (auto* box = dynamic_cast<const BoxCollider*>(c)) addBoxSolid(*box, input);
        }
    }
    return input;
}

NavigationSystem::NavigationSystem(NavMeshSettings settings) : world_(World::current()), settings_(settings) {}
NavigationSystem::NavigationSystem(World& world, NavMeshSettings settings) : world_(&world), settings_(settings) {}
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::afterSceneLoad() { rebuild(); }

// Nothing walks on the old scene's mesh while the next one loads.
void NavigationSystem::beforeSceneUnload() {
    for (auto& e : obstacles_) uncarve(e);
    mesh_.clear();
}

bool NavigationSystem::rebuild() { return world_ && rebuild(collectStaticGeometry(*world_)); }

bool NavigationSystem::rebuild(const NavMeshBuildInput& input) {
    // The old mesh takes every hole with it.
    for (auto& e : obstacles_) {
        e.id = 0;
        if (auto* ob = e.obstacle.tryGet()) ob->carving_ = false;
    }
    std::string error;
    if (!mesh_.build(input, settings_, error)) {
        log("navmesh: not built: ", error);
        return false;
    }
    adoptSceneComponents();
    updateObstacles();
    const NavMeshStats& s = mesh_.stats();
    log("navmesh: ", s.tiles, " tiles, ", s.polygons, " polygons from ", input.triangleCount(), " triangles in ",
        std::round(s.buildMilliseconds * 10) / 10, " ms");
    return true;
}

// Components enabled before the system was installed never signed in.
void NavigationSystem::adoptSceneComponents() {
    if (!world_) return;
    for (auto* a : world_->findComponents<NavMeshAgent>(true)) add(*a);
    for (auto* o : world_->findComponents<NavMeshObstacle>(true)) add(*o);
}

void NavigationSystem::add(NavMeshAgent& agent) {
    for (auto& a : agents_)
        if (a.tryGet() == &agent) return;
    agents_.emplace_back(&agent);
}

void NavigationSystem::add(NavMeshObstacle& obstacle) {
    for (auto& e : obstacles_)
        if (e.obstacle.tryGet() == &obstacle) return;
    obstacles_.push_back({Ref<NavMeshObstacle>(&obstacle), 0, {}});
}

void NavigationSystem::fixedStep(float dt) {
    updateObstacles();
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return !a.valid(); });
    if (!mesh_.built() || !world_) return;
    // An agent may be destroyed by a callback run from another agent's step.
    const auto agents = agents_;
    for (auto& ref : agents)
        if (auto* a = ref.tryGet(); a && a->activeAndEnabled())
            world_->call(*a, "navigation step", [&] { a->step(mesh_, dt); });
}

void NavigationSystem::updateObstacles() {
    std::erase_if(obstacles_, [this](CarvedObstacle& e) {
        if (e.obstacle.valid()) return false;
        mesh_.removeObstacle(e.id);
        return true;
    });
    for (auto& e : obstacles_) syncObstacle(e);
    mesh_.updateObstacles();
}

namespace {

// The hole is wider than the box by the agent's radius (the mesh keeps agent
// centres that far from walls, and so from obstacles) and reaches down a step
// so that a door hanging a little above the floor still cuts through.
CarveBox carvedShape(CarveBox box, const NavMeshSettings& s) {
    box.halfExtents.x += s.agentRadius;
    box.halfExtents.z += s.agentRadius;
    box.center.y -= s.agentClimb * 0.5f;
    box.halfExtents.y += s.agentClimb * 0.5f;
    return box;
}

void footprint(const CarveBox& b, Vec3 out[4]) {
    const float c = std::cos(b.yawRadians), s = std::sin(b.yawRadians);
    for (int i = 0; i < 4; ++i) {
        const float lx = i & 1 ? b.halfExtents.x : -b.halfExtents.x;
        const float lz = i & 2 ? b.halfExtents.z : -b.halfExtents.z;
        out[i] = b.center + Vec3(c * lx + s * lz, 0, -s * lx + c * lz);
    }
}

bool movedFurtherThan(const CarveBox& a, const CarveBox& b, float threshold) {
    Vec3 pa[4], pb[4];
    footprint(a, pa);
    footprint(b, pb);
    for (int i = 0; i < 4; ++i)
        if (glm::distance(pa[i], pb[i]) > threshold) return true;
    return std::abs(a.center.y - b.center.y) > threshold || std::abs(a.halfExtents.y - b.halfExtents.y) > threshold;
}

}  // namespace

void NavigationSystem::syncObstacle(CarvedObstacle& e) {
    NavMeshObstacle& ob = *e.obstacle.get();
    if (!mesh_.built() || !ob.carve || !ob.activeAndEnabled()) {
        uncarve(e);
        return;
    }
    const CarveBox box = carvedShape(ob.worldBox(), settings_);
    if (e.id && !movedFurtherThan(e.box, box, std::max(ob.moveThreshold, 0.0f))) return;
    uncarve(e);
    e.id = mesh_.addObstacle(box);
    e.box = box;
    ob.carving_ = e.id != 0;
    if (!e.id) world_->reportError(ob, "carve", "the navmesh takes no more obstacles");
}

void NavigationSystem::uncarve(CarvedObstacle& e) {
    if (e.id) mesh_.removeObstacle(e.id);
    e.id = 0;
    if (auto* ob = e.obstacle.tryGet()) ob->carving_ = false;
}

}  // namespace vt
