#pragma once
// The navigation facility: builds the navmesh from the scene's static colliders
// when a scene has loaded, carves the enabled obstacles into it and moves the
// agents along their paths in each physics step.
//
//   world.addSystem<NavigationSystem>();
//   if (auto* nav = world.system<NavigationSystem>()) nav->calculatePath(a, b, corners);
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"

namespace vt {

class NavMeshAgent;
class NavMeshObstacle;

// The triangles of every non-trigger collider on a static object that is
// active in the hierarchy.
NavMeshBuildInput collectStaticGeometry(const World& world);

class NavigationSystem : public System {
public:
    // Works on the world made most recently (the one addSystem is called on).
    explicit NavigationSystem(NavMeshSettings settings = {});
    NavigationSystem(World& world, NavMeshSettings settings = {});
    ~NavigationSystem() override;

    void afterSceneLoad() override;
    void beforeSceneUnload() override;
    void fixedStep(float dt) override;

    // Builds from the world's static geometry (or from the given triangles) and
    // logs one line about it. False if nothing walkable came out.
    bool rebuild();
    bool rebuild(const NavMeshBuildInput& input);
    // Brings carving up to date with the obstacles now; otherwise it happens at
    // the start of the next physics step.
    void updateObstacles();

    const NavMesh& mesh() const { return mesh_; }
    const NavMeshSettings& settings() const { return settings_; }

    // Queries for game code (see NavMesh).
    bool samplePosition(Vec3 p, float maxDistance, Vec3& out) const { return mesh_.samplePosition(p, maxDistance, out); }
    PathStatus calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
        return mesh_.calculatePath(from, to, corners);
    }

    // Agents and obstacles sign in when they are enabled.
    void add(NavMeshAgent& agent);
    void add(NavMeshObstacle& obstacle);

private:
    struct CarvedObstacle {
        Ref<NavMeshObstacle> obstacle;
        NavMesh::ObstacleId id = 0;
        CarveBox box;
    };
    void syncObstacle(CarvedObstacle& entry);
    void uncarve(CarvedObstacle& entry);
    void adoptSceneComponents();

    World* world_;
    NavMeshSettings settings_;
    NavMesh mesh_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<CarvedObstacle> obstacles_;
};

}  // namespace vt
