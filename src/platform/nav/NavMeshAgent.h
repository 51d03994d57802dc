#pragma once
// A walker on the navmesh. Give it a destination and the navigation system
// moves its object along the shortest path in each physics step: it speeds up
// and brakes at `acceleration`, turns towards where it goes at `angularSpeed`,
// keeps to the mesh surface and stops `stoppingDistance` short of the end.
// Without a NavigationSystem in the world it does nothing.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vt {

class NavMesh;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;           // most units per second along the path
    float angularSpeed = 120;     // degrees per second
    float acceleration = 8;       // units per second per second
    float stoppingDistance = 0;   // stops this far (along the path) from the end
    float radius = 0.3f;
    float height = 1.8f;
    float baseOffset = 0;         // the object's height above the mesh surface
    bool autoBraking = true;      // slow down so as to stop at the end, not overshoot it
    bool updateRotation = true;   // turn the object towards where it goes
    bool isStopped = false;       // holds the agent where it is, keeping its path

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Plans a path from where the agent stands. A destination off the mesh
    // becomes the nearest point it can reach. False if there is no navmesh
    // under the agent or near the destination.
    bool setDestination(Vec3 target);
    // The end of the current path (the reachable point), or the agent's own
    // position without one.
    Vec3 destination() const;
    bool hasPath() const;
    bool pathPending() const { return false; }  // paths are planned at once
    // True while the path ends short of what was asked for.
    bool pathPartial() const;
    float remainingDistance() const;
    Vec3 velocity() const;
    // Where the agent stands on the mesh.
    Vec3 nextPosition() const;
    // Puts the agent at the mesh point nearest to p and drops its path.
    bool warp(Vec3 p);
    void resetPath();
    void stop() { isStopped = true; }
    void resume() { isStopped = false; }
    bool isOnNavMesh() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationSystem;
    struct Follower;
    // One physics step along the path (called by the navigation system).
    void step(const NavMesh& mesh, float dt);
    void forget();
    void ensurePlaced(const NavMesh& mesh);
    bool plan(const NavMesh& mesh);
    void writeTransform(Vec3 navPosition);
    void turnTowards(Vec3 direction, float dt);
    const NavMesh* currentMesh() const;

    std::unique_ptr<Follower> f_;
};

}  // namespace vt
