#pragma once
// A tiled navigation mesh built with Recast into a Detour tile cache, so that
// box obstacles can carve holes into it at run time, plus the path queries the
// game needs. It knows nothing about scenes: NavigationSystem feeds it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace vt {

// How the walkable surface is cut out of the scene geometry.
struct NavMeshSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.35f;  // highest step the agent walks up
    float maxSlopeDegrees = 45;
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    int tileSize = 64;  // cells along a tile edge (bigger: faster paths, slower carving)
    int maxObstacles = 512;
};

// World-space triangles to build from (three indices per triangle), and the
// upright solids among them. Recast sees surfaces only: the floor inside a tall
// closed box would count as walkable unless the box says it is solid.
struct NavMeshBuildInput {
    struct Solid {
        std::vector<Vec3> footprint;  // convex outline (x, z used)
        float minY = 0, maxY = 0;
    };
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;
    std::vector<Solid> solids;

    // Three points per triangle, as Collider::worldTriangles gives them.
    void addTriangles(std::span<const Vec3> points);
    // Nothing stands inside this prism; its top stays walkable.
    void addSolid(std::span<const Vec3> footprint, float minY, float maxY);
    // A solid axis-aligned box (floors, walls, test scenes).
    void addBox(Vec3 min, Vec3 max);
    bool empty() const { return triangles.empty(); }
    int triangleCount() const { return int(triangles.size() / 3); }
    void bounds(Vec3& min, Vec3& max) const;
};

struct NavMeshStats {
    double buildMilliseconds = 0;
    int tiles = 0;   // navmesh tiles (one per tile cache layer)
    int polygons = 0;
};

enum class PathStatus { Invalid, Partial, Complete };

// A carved box as Detour sees it: rotated about the vertical axis only.
struct CarveBox {
    Vec3 center{0};
    Vec3 halfExtents{0};
    float yawRadians = 0;  // turn of the box's local x axis towards -z
};

class NavMesh {
public:
    using ObstacleId = std::uint32_t;  // 0 is no obstacle

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh; every obstacle goes. False (with a reason) if nothing
    // walkable came out or Detour refused the parameters.
    bool build(const NavMeshBuildInput& input, const NavMeshSettings& settings, std::string& error);
    void clear();
    bool built() const { return navMesh_ != nullptr; }
    const NavMeshStats& stats() const { return stats_; }
    const NavMeshSettings& settings() const { return settings_; }

    // Carving. Changes are queued; updateObstacles() rebuilds the touched tiles.
    ObstacleId addObstacle(const CarveBox& box);
    void removeObstacle(ObstacleId id);
    // Rebuilds every tile an obstacle change touched; true if any changed.
    bool updateObstacles();
    // Counts every change to the polygons (build or carve); agents re-plan on it.
    std::uint64_t generation() const { return generation_; }

    // Nearest point on the mesh within maxDistance of p.
    bool samplePosition(Vec3 p, float maxDistance, Vec3& out) const;
    // Corners of the shortest path, from the start point to the end point (or,
    // when the end cannot be reached, to the reachable point nearest to it:
    // then the status is Partial).
    PathStatus calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    // The polygons from startRef towards target; `end` gets the point the path
    // ends at. Invalid leaves npath 0.
    PathStatus planPolygons(std::uint32_t startRef, Vec3 start, Vec3 target, std::uint32_t* path, int& npath,
                            int maxPath, Vec3& end) const;

    // Every polygon's outline (for the map picture).
    void forEachPolygon(const std::function<void(std::span<const Vec3>)>& fn) const;

    // For the agents' path following.
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const;
    // Nearest polygon within the box of halfExtents around p (0 if none).
    std::uint32_t nearestPoly(Vec3 p, Vec3 halfExtents, Vec3& nearest) const;
    // The polygon nearest to p, first looking close by, then far.
    std::uint32_t nearestPolyGenerous(Vec3 p, Vec3& nearest) const;
    // The polygon nearest to p that can be walked to from fromRef.
    std::uint32_t nearestReachablePoly(std::uint32_t fromRef, Vec3 p, Vec3& nearest) const;
    // Polygons joined by walkable edges share an island number (-1: no polygon).
    int islandOf(std::uint32_t ref) const;

private:
    struct Parts;
    bool buildTiles(const NavMeshBuildInput& input, std::string& error);
    void countPolygons();
    bool flushObstacleRequests();

    NavMeshSettings settings_;
    NavMeshStats stats_;
    std::unique_ptr<Parts> parts_;
    dtNavMesh* navMesh_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::uint64_t generation_ = 0;
    mutable std::unordered_map<std::uint32_t, int> islands_;
    mutable std::uint64_t islandsGeneration_ = ~std::uint64_t(0);
};

// Length of the polyline through the corners.
float pathLength(std::span<const Vec3> corners);

}  // namespace vt
