/*
 * Turns scene triangles and solid volumes into a walkable mesh with Recast and Detour, then
 * answers nearest-point and path questions on it. A build cuts the scene into square tiles, stores
 * their heightfield layers in a Detour tile cache and lets the cache make the polygons, so that
 * box obstacles can later be carved by rebuilding just the tiles they touch. Obstacle changes are
 * queued and take effect for callers once updateObstacles() has run. A generation counter goes up
 * when the mesh is cleared, built or updated, and the lazily computed table of connected polygon
 * islands is rebuilt when it lags behind. Path planning uses those islands to pick an end point
 * that the start can reach.
 */
#include "platform/nav/NavMesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"

namespace vt {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "agents keep polygon refs as 32-bit values");

namespace {

// MarkWalkable sets this bit and the query filter asks for it, so both sides must use the same
// value. A polygon with flags 0 is invisible to filtered queries.
constexpr unsigned short kWalkFlag = 1;
// Size of the polygon buffer in calculatePath(). A longer route is cut off there and
// planPolygons() reports it as Partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;

// Tile layers are small and short-lived in memory; we keep them as they are.
struct StoreAsIs : dtTileCacheCompressor {
    // Stored data is as long as the input, so the bound is exact and the cache allocates enough
    // for the plain copy in compress().
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, std::size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        // The size check comes before the copy, so a short buffer yields a failure status and
        // stays untouched.
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, std::size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every walkable polygon gets the walk flag the query filter asks for.
struct MarkWalkable : dtTileCacheMeshProcess {
    // Detour calls this while it creates a navmesh tile, including the rebuilds after an obstacle
    // change, so flags never need to be set again by hand.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
    void operator()(rcHeightfieldLayerSet* h) const { rcFreeHeightfieldLayerSet(h); }
};
template <class T>
using RcPtr = std::unique_ptr<T, HeightfieldDeleter>;

// Raw memory from Detour's allocator with no destructor of its own. It belongs to Parts::layers
// until the tile cache takes it; whatever is left there is released by clear() with dtFree.
struct LayerBlob {
    unsigned char* data = nullptr;
    int size = 0;
};

// Smallest power of two that is not below v: 5 gives 8, 8 stays 8, and 1 or less gives 1.
int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Position of the highest set bit: 8 and 9 both give 3. Values below 1 give 0.
int log2Floor(int v) {
    int b = 0;
    while ((1 << (b + 1)) <= v) ++b;
    return b;
}

// Clears the spans inside each solid that reaches into the tile: everything
// from just under its bottom to a cell under its top (which stays walkable).
void markSolids(const NavMeshBuildInput& input, const rcConfig& cfg, rcCompactHeightfield& chf, rcContext& ctx) {
    std::vector<float> verts;
    for (const auto& solid : input.solids) {
        Vec2 lo(1e30f), hi(-1e30f);
        for (const Vec3& p : solid.footprint) {
            lo = glm::min(lo, Vec2(p.x, p.z));
            hi = glm::max(hi, Vec2(p.x, p.z));
        }
        // Skips solids whose bounding rectangle misses the tile. These are ground-plane vectors,
        // so their y holds the world z and is compared with index 2 of the bounds.
        if (hi.x < cfg.bmin[0] || lo.x > cfg.bmax[0] || hi.y < cfg.bmin[2] || lo.y > cfg.bmax[2]) continue;
        // Both ends move down by one cell. With cells 0.2 high, a solid from 0 to 1 clears heights
        // from -0.2 to 0.8: the floor it stands on goes, its upper face at 1 stays.
        const float top = solid.maxY - cfg.ch;
        const float bottom = solid.minY - cfg.ch;
        if (top <= bottom) continue;
        verts.clear();
        for (const Vec3& p : solid.footprint) verts.insert(verts.end(), {p.x, p.y, p.z});
        rcMarkConvexPolyArea(&ctx, verts.data(), int(solid.footprint.size()), bottom, top, RC_NULL_AREA, chf);
    }
}

}  // namespace

// The tile cache keeps pointers to the allocator, compressor and mesh process held here, so this
// object must outlive it.
struct NavMesh::Parts {
    dtTileCacheAlloc alloc;
    StoreAsIs compressor;
    MarkWalkable meshProcess;
    dtQueryFilter filter;
    Vec3 origin{0};
    int tilesX = 0, tilesZ = 0;
    // Set when the cache accepts an add or remove request, and reset by updateObstacles() or
    // clear(). It lets updateObstacles() return at once when nothing changed.
    bool obstaclesPending = false;
    std::vector<LayerBlob> layers;  // built, not yet handed to the tile cache
};

// ---------------------------------------------------------------- input

void NavMeshBuildInput::addTriangles(std::span<const Vec3> points) {
    // Indices count from the vertices already present, so repeated calls can append to the same
    // input. Points left over after the last full group of three form no triangle, but they still
    // count in bounds().
    const int base = int(vertices.size() / 3);
    for (const Vec3& p : points) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    for (int i = 0; i + 2 < int(points.size()); i += 3)
        triangles.insert(triangles.end(), {base + i, base + i + 1, base + i + 2});
}

// Footprints with fewer than three points and volumes without height are dropped silently, as they
// enclose nothing to clear.
void NavMeshBuildInput::addSolid(std::span<const Vec3> footprint, float minY, float maxY) {
    if (footprint.size() >= 3 && maxY > minY) solids.push_back({{footprint.begin(), footprint.end()}, minY, maxY});
}

// Adds the box twice: as a solid, which clears the floor inside it, and as triangles, which give
// it a surface to stand on. The faces point outwards when a is the lower corner on all three axes;
// Recast judges walkability by the triangle's normal, so the winding matters. A box with no height
// adds triangles but no solid.
void NavMeshBuildInput::addBox(Vec3 a, Vec3 b) {
    const Vec3 footprint[4] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}};
    addSolid(footprint, std::min(a.y, b.y), std::max(a.y, b.y));
    const int base = int(vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        vertices.push_back(i & 1 ? b.x : a.x);
        vertices.push_back(i & 2 ? b.y : a.y);
        vertices.push_back(i & 4 ? b.z : a.z);
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2; faces wound outwards.
    static constexpr int faces[12][3] = {
        {0, 4, 6}, {0, 6, 2},  // -x
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 1, 5}, {0, 5, 4},  // -y
        {2, 6, 7}, {2, 7, 3},  // +y
        {0, 2, 3}, {0, 3, 1},  // -z
        {4, 5, 7}, {4, 7, 6},  // +z
    };
    for (auto& f : faces) triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2]});
}

// Without vertices min stays at the largest float and max at the lowest, which is no usable box,
// so empty input has to be ruled out beforehand.
void NavMeshBuildInput::bounds(Vec3& min, Vec3& max) const {
    min = Vec3(std::numeric_limits<float>::max());
    max = Vec3(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec3 p(vertices[i], vertices[i + 1], vertices[i + 2]);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

// ---------------------------------------------------------------- build

NavMesh::NavMesh() : parts_(std::make_unique<Parts>()) {
    parts_->filter.setIncludeFlags(kWalkFlag);
    parts_->filter.setExcludeFlags(0);
}

// Runs while parts_ still exists, because freeing the tile cache uses the allocator stored in it.
NavMesh::~NavMesh() { clear(); }

// Returns to the state before a build, also after a build that failed halfway. The query goes
// first since it refers to the mesh. Layers already handed to the cache are no longer in the list,
// so they are not freed twice. Polygon refs and obstacle ids from before are void afterwards.
void NavMesh::clear() {
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(tileCache_);
    dtFreeNavMesh(navMesh_);
    query_ = nullptr;
    tileCache_ = nullptr;
    navMesh_ = nullptr;
    for (auto& l : parts_->layers) dtFree(l.data);
    parts_->layers.clear();
    parts_->obstaclesPending = false;
    stats_ = {};
    ++generation_;
}

// The old mesh is dropped before the input is checked, so a false result leaves no mesh at all
// rather than the previous one.
bool NavMesh::build(const NavMeshBuildInput& input, const NavMeshSettings& settings, std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    clear();
    settings_ = settings;
    if (input.empty()) {
        error = "no geometry to build the navmesh from";
        return false;
    }
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8) {
        error = "bad navmesh settings (cell size, cell height or tile size)";
        return false;
    }
    Vec3 min, max;
    input.bounds(min, max);
    // Scene edges tend to sit on round coordinates; keeping the cell grid off
    // them stops neighbouring tiles from rounding the same edge differently
    // (which leaves unconnected slivers along tile seams).
    min.x = std::floor(min.x / settings.cellSize) * settings.cellSize - 0.3f * settings.cellSize;
    // With cells of 0.2 and a lowest z of 1.05, the floor gives 1.0 and the shift 0.94. The shift
    // goes outwards, so the geometry still lies inside the grid.
    min.z = std::floor(min.z / settings.cellSize) * settings.cellSize - 0.3f * settings.cellSize;
    const float tileWorld = float(settings.tileSize) * settings.cellSize;
    parts_->origin = min;
    // Rounded up so that the last, partly filled tile is covered: 48 cells of 0.2 make 9.6 m, and
    // a scene 20 m wide needs 3 tiles. A scene with no extent still gets one.
    parts_->tilesX = std::max(1, int(std::ceil((max.x - min.x) / tileWorld)));
    parts_->tilesZ = std::max(1, int(std::ceil((max.z - min.z) / tileWorld)));

    if (!buildTiles(input, error)) {
        clear();
        return false;
    }
    const int maxTiles = nextPow2(std::max(1, int(parts_->layers.size())));
    // A 32-bit polygon ref holds tile, polygon and salt bits, and Detour wants at least 10 for the
    // salt, which leaves 22 to share. 100 layers round up to 128, so 7 bits go to tiles and 15 to
    // polygons, or 32768 per tile. The cap of 14 keeps at least 8 polygon bits.
    const int tileBits = std::min(log2Floor(maxTiles), 14);
    const int polyBits = 22 - tileBits;

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, &min.x);
    tcp.cs = settings.cellSize;
    tcp.ch = settings.cellHeight;
    tcp.width = settings.tileSize;
    tcp.height = settings.tileSize;
    // The tile cache takes agent sizes in world units, whereas the Recast configuration in
    // buildTiles() needs them in cells.
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = settings.maxObstacles;

    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, &min.x);
    nmp.tileWidth = tileWorld;
    nmp.tileHeight = tileWorld;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << polyBits;

    tileCache_ = dtAllocTileCache();
    navMesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    // The conditions run left to right, so the mesh is initialised before the query that is
    // attached to it.
    if (!tileCache_ || !navMesh_ || !query_ ||
        dtStatusFailed(tileCache_->init(&tcp, &parts_->alloc, &parts_->compressor, &parts_->meshProcess)) ||
        dtStatusFailed(navMesh_->init(&nmp)) || dtStatusFailed(query_->init(navMesh_, kQueryNodes))) {
        error = "Detour refused the navmesh parameters";
        clear();
        return false;
    }
    for (auto& l : parts_->layers) {
        // On success the cache owns the data and frees it with the tile. On failure it stays ours
        // and is freed here, and the build goes on without that layer.
        if (dtStatusFailed(tileCache_->addTile(l.data, l.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(l.data);
            log("navmesh: a tile layer did not fit the tile cache");
        }
        // Cleared in both cases so that a later clear() cannot free the block again.
        l.data = nullptr;
    }
    parts_->layers.clear();
    // Adding layers stores them without making polygons. This pass creates the navmesh tiles for
    // all layers at each grid position.
    for (int tz = 0; tz < parts_->tilesZ; ++tz)
        for (int tx = 0; tx < parts_->tilesX; ++tx) tileCache_->buildNavMeshTilesAt(tx, tz, navMesh_);

    countPolygons();
    // Layers may exist and still yield no polygons, for instance when erosion has left nothing
    // walkable in them.
    if (stats_.polygons == 0) {
        error = "nothing in the scene is walkable";
        clear();
        return false;
    }
    stats_.buildMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // clear() has already moved the counter on; this second step sets the finished mesh apart from
    // the empty state in between.
    ++generation_;
    return true;
}

// Rasterises each tile (with a border so that erosion sees its neighbours) into
// heightfield layers, one per storey, that the tile cache can rebuild later.
bool NavMesh::buildTiles(const NavMeshBuildInput& input, std::string& error) {
    const NavMeshSettings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    // Rounding goes against the agent, so that it never gets a passage it does not fit. With cells
    // of 0.2, a height of 1.7 becomes 9 cells, a climb of 0.5 becomes 2 and a radius of 0.5
    // becomes 3.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = int(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    cfg.tileSize = s.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // Layer headers store cell counts in single bytes. The border counts here too: with a radius
    // of 3 cells the border is 6, so 240 cells make 252 and pass, while 244 make 256 and fail.
    if (cfg.width > 255) {
        error = "navmesh tile size too large for the tile cache";
        return false;
    }

    Vec3 min, max;
    input.bounds(min, max);
    // Takes over the shifted origin from build(), since the mesh and cache place tile 0,0 there.
    // Fresh bounds would put the layers off the grid; only the heights come from them.
    min.x = parts_->origin.x;
    min.z = parts_->origin.z;
    const int triCount = input.triangleCount();
    // Ground-plane bounds per triangle, computed once, so that the tile loop can reject triangles
    // without reading their vertices again.
    std::vector<Vec2> triMin(static_cast<std::size_t>(triCount)), triMax(static_cast<std::size_t>(triCount));
    for (int t = 0; t < triCount; ++t) {
        Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (int k = 0; k < 3; ++k) {
            const float* v = &input.vertices[std::size_t(input.triangles[std::size_t(t * 3 + k)]) * 3];
            lo = glm::min(lo, Vec2(v[0], v[2]));
            hi = glm::max(hi, Vec2(v[0], v[2]));
        }
        triMin[std::size_t(t)] = lo;
        triMax[std::size_t(t)] = hi;
    }

    rcContext ctx(false);
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const float tileWorld = float(s.tileSize) * s.cellSize;
    const float border = float(cfg.borderSize) * s.cellSize;
    const int nverts = int(input.vertices.size() / 3);
    for (int tz = 0; tz < parts_->tilesZ; ++tz)
        for (int tx = 0; tx < parts_->tilesX; ++tx) {
            cfg.bmin[0] = min.x + float(tx) * tileWorld - border;
            cfg.bmin[1] = min.y;
            cfg.bmin[2] = min.z + float(tz) * tileWorld - border;
            cfg.bmax[0] = min.x + float(tx + 1) * tileWorld + border;
            cfg.bmax[1] = max.y;
            cfg.bmax[2] = min.z + float(tz + 1) * tileWorld + border;

            tris.clear();
            for (int t = 0; t < triCount; ++t) {
                const Vec2 lo = triMin[std::size_t(t)], hi = triMax[std::size_t(t)];
                // The tile bounds include the border, so a triangle near a seam is rasterised into
                // several tiles and both sides see the same surroundings.
                if (hi.x < cfg.bmin[0] || lo.x > cfg.bmax[0] || hi.y < cfg.bmin[2] || lo.y > cfg.bmax[2]) continue;
                tris.insert(tris.end(), &input.triangles[std::size_t(t) * 3], &input.triangles[std::size_t(t) * 3] + 3);
            }
            if (tris.empty()) continue;
            const int nt = int(tris.size() / 3);
            // Zero is Recast's null area. Marking then raises the triangles that are flat enough,
            // and the steep ones stay unwalkable but still block.
            areas.assign(std::size_t(nt), 0);

            RcPtr<rcHeightfield> solid(rcAllocHeightfield());
            RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
            RcPtr<rcHeightfieldLayerSet> lset(rcAllocHeightfieldLayerSet());
            if (!solid || !chf || !lset ||
                !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
                error = "out of memory building the navmesh";
                return false;
            }
            rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices.data(), nverts, tris.data(), nt,
                                    areas.data());
            if (!rcRasterizeTriangles(&ctx, input.vertices.data(), nverts, tris.data(), areas.data(), nt, *solid,
                                      cfg.walkableClimb)) {
                error = "Recast could not rasterise the scene";
                return false;
            }
            // These filters work on the solid heightfield and must run before it is compacted. The
            // first lets the agent step onto low things such as kerbs, the second removes spans
            // beside a drop higher than the climb, and the third those with too little headroom.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
            if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
                error = "Recast could not build a navmesh tile";
                return false;
            }
            // Must come before the erosion, so that the agent's radius is also kept clear around
            // the solids. The layers are cut afterwards and drop the border.
            markSolids(input, cfg, *chf, ctx);
            if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
                !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) {
                error = "Recast could not build the layers of a navmesh tile";
                return false;
            }
            for (int i = 0; i < lset->nlayers; ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // Detour's tile grid is two-dimensional, so its y is the world z here and in miny
                // and maxy. Heights are in hmin and hmax.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = (unsigned char)layer.width;
                header.height = (unsigned char)layer.height;
                header.minx = (unsigned char)layer.minx;
                header.maxx = (unsigned char)layer.maxx;
                header.miny = (unsigned char)layer.miny;
                header.maxy = (unsigned char)layer.maxy;
                header.hmin = (unsigned short)layer.hmin;
                header.hmax = (unsigned short)layer.hmax;
                LayerBlob blob;
                if (dtStatusFailed(dtBuildTileCacheLayer(&parts_->compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &blob.data, &blob.size))) {
                    error = "Detour could not store a navmesh tile layer";
                    return false;
                }
                // Ownership passes to the list. If a later tile fails, build() calls clear(),
                // which frees what has been collected.
                parts_->layers.push_back(blob);
            }
        }
    if (parts_->layers.empty()) {
        error = "nothing in the scene is walkable";
        return false;
    }
    return true;
}

// Needs a mesh, which both callers have made sure of. Unused tile slots have no header and are
// skipped; the build time in the statistics is left alone.
void NavMesh::countPolygons() {
    stats_.tiles = 0;
    stats_.polygons = 0;
    const dtNavMesh* nm = navMesh_;
    for (int i = 0; i < nm->getMaxTiles(); ++i) {
        const dtMeshTile* tile = nm->getTile(i);
        if (!tile || !tile->header) continue;
        ++stats_.tiles;
        stats_.polygons += tile->header->polyCount;
    }
}

// ---------------------------------------------------------------- obstacles

NavMesh::ObstacleId NavMesh::addObstacle(const CarveBox& box) {
    // 0 stands for no obstacle: it is returned without a mesh or when the cache refuses the box,
    // and removeObstacle() ignores it.
    if (!tileCache_) return 0;
    dtObstacleRef ref = 0;
    dtStatus st = tileCache_->addBoxObstacle(&box.center.x, &box.halfExtents.x, box.yawRadians, &ref);
    // Detour holds a limited number of waiting requests. When that queue is full it is worked off
    // and the request tried once more; other failures, such as having no obstacle slot left, are
    // not retried.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) && flushObstacleRequests())
        st = tileCache_->addBoxObstacle(&box.center.x, &box.halfExtents.x, box.yawRadians, &ref);
    if (dtStatusFailed(st)) return 0;
    parts_->obstaclesPending = true;
    return ref;
}

void NavMesh::removeObstacle(ObstacleId id) {
    if (!tileCache_ || !id) return;
    dtStatus st = tileCache_->removeObstacle(id);
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL) && flushObstacleRequests()) st = tileCache_->removeObstacle(id);
    if (dtStatusSucceed(st)) parts_->obstaclesPending = true;
}

// Call it once after a batch of adds and removes, so that they share one recount and one new
// generation. True means the mesh may have changed and old polygon refs should be looked up again.
bool NavMesh::updateObstacles() {
    if (!tileCache_ || !parts_->obstaclesPending) return false;
    flushObstacleRequests();
    parts_->obstaclesPending = false;
    countPolygons();
    ++generation_;
    return true;
}

// The tile cache rebuilds one tile per update call; run it until it is done.
bool NavMesh::flushObstacleRequests() {
    bool upToDate = false;
    // The cap keeps a cache that never reports completion from hanging the caller; reaching it
    // gives false.
    for (int i = 0; i < 100000 && !upToDate; ++i)
        if (dtStatusFailed(tileCache_->update(0, navMesh_, &upToDate))) return false;
    return upToDate;
}

// ---------------------------------------------------------------- queries

const dtQueryFilter& NavMesh::filter() const { return parts_->filter; }

// The box reaches halfExtents to either side of p. Detour reports success even when it finds
// nothing, so the ref is tested as well. On a result of 0, nearest is left unwritten.
std::uint32_t NavMesh::nearestPoly(Vec3 p, Vec3 halfExtents, Vec3& nearest) const {
    if (!query_) return 0;
    dtPolyRef ref = 0;
    float pt[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &halfExtents.x, &parts_->filter, &ref, pt)) || !ref) return 0;
    nearest = Vec3(pt[0], pt[1], pt[2]);
    return ref;
}

// Tries a narrow box first, so that the usual case of a point close to the floor stays cheap, and
// widens it twice. Beyond 12 m along an axis it gives up with 0.
std::uint32_t NavMesh::nearestPolyGenerous(Vec3 p, Vec3& nearest) const {
    if (auto ref = nearestPoly(p, Vec3(0.5f, 2.0f, 0.5f), nearest)) return ref;
    if (auto ref = nearestPoly(p, Vec3(3.0f, 4.0f, 3.0f), nearest)) return ref;
    return nearestPoly(p, Vec3(12.0f, 12.0f, 12.0f), nearest);
}

bool NavMesh::samplePosition(Vec3 p, float maxDistance, Vec3& out) const {
    if (maxDistance <= 0) return false;
    Vec3 nearest;
    if (!nearestPoly(p, Vec3(maxDistance), nearest)) return false;
    // The search box reaches further at its corners than the distance allows. With a limit of 1, a
    // point 0.8 away in both x and z lies in the box but is 1.13 off, so it is refused.
    if (glm::distance(nearest, p) > maxDistance) return false;
    out = nearest;
    return true;
}

namespace {

// Collects the polygons in a box with their nearest points to a centre.
struct NearestOfIsland : dtPolyQuery {
    const NavMesh& mesh;
    const dtNavMeshQuery& query;
    int island;
    Vec3 centre;
    dtPolyRef best = 0;
    Vec3 bestPoint{0};
    float bestDistance = std::numeric_limits<float>::max();

    NearestOfIsland(const NavMesh& m, int isl, Vec3 c) : mesh(m), query(*m.query()), island(isl), centre(c) {}
    // Detour may deliver the polygons in several batches, so the best one is kept in members
    // across calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            if (mesh.islandOf(refs[i]) != island) continue;
            Vec3 p;
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], &centre.x, &p.x, nullptr))) continue;
            const float d = glm::distance(p, centre);
            if (d < bestDistance) {
                bestDistance = d;
                best = refs[i];
                bestPoint = p;
            }
        }
    }
};

}  // namespace

// Numbers the groups of linked polygons by flood fill on the first call after a generation change,
// then answers from the table. Two polygons with the same number are connected through links. It
// writes the cache despite being const, so concurrent calls need outside locking.
int NavMesh::islandOf(std::uint32_t ref) const {
    if (!navMesh_) return -1;
    if (islandsGeneration_ != generation_) {
        islands_.clear();
        islandsGeneration_ = generation_;
        const dtNavMesh* nm = navMesh_;
        std::vector<dtPolyRef> open;
        int next = 0;
        for (int i = 0; i < nm->getMaxTiles(); ++i) {
            const dtMeshTile* tile = nm->getTile(i);
            if (!tile || !tile->header) continue;
            const dtPolyRef base = nm->getPolyRefBase(tile);
            for (int p = 0; p < tile->header->polyCount; ++p) {
                // The insert both tests and marks: it fails for a polygon that an earlier flood
                // has reached, and so starts a new island only from an unvisited one.
                if (!islands_.emplace(base | dtPolyRef(p), next).second) continue;
                open.assign(1, base | dtPolyRef(p));
                while (!open.empty()) {
                    const dtPolyRef r = open.back();
                    open.pop_back();
                    const dtMeshTile* t = nullptr;
                    const dtPoly* poly = nullptr;
                    nm->getTileAndPolyByRefUnsafe(r, &t, &poly);
                    // Neighbours are marked when pushed, not when popped, so a polygon enters the
                    // stack once even if several others link to it.
                    for (unsigned l = poly->firstLink; l != DT_NULL_LINK; l = t->links[l].next)
                        if (islands_.emplace(t->links[l].ref, next).second) open.push_back(t->links[l].ref);
                }
                ++next;
            }
        }
    }
    // A ref that is 0 or not part of the current mesh is not in the table and gives -1.
    auto it = islands_.find(ref);
    return it == islands_.end() ? -1 : it->second;
}

std::uint32_t NavMesh::nearestReachablePoly(std::uint32_t fromRef, Vec3 p, Vec3& nearest) const {
    const int island = islandOf(fromRef);
    if (!query_ || island < 0) return 0;
    // Grows the box until it meets the start's island, so near targets stay cheap. The height
    // never falls below 2 m, which helps targets that float above the floor.
    for (float reach : {0.5f, 2.0f, 8.0f, 32.0f, 1000.0f}) {
        NearestOfIsland search(*this, island, p);
        const Vec3 box(reach, std::max(reach, 2.0f), reach);
        query_->queryPolygons(&p.x, &box.x, &parts_->filter, &search);
        if (!search.best) continue;
        // Anything nearer than the best so far lies within a cube of that size.
        NearestOfIsland closer(*this, island, p);
        // The first hit need not be the nearest, as the box is taller than wide. A floor 1.9 m
        // below may be found while one 0.6 m to the side is missed; a cube of 1.91 then finds the
        // latter. The extra centimetre absorbs rounding.
        const Vec3 cube(search.bestDistance + 0.01f);
        query_->queryPolygons(&p.x, &cube.x, &parts_->filter, &closer);
        const bool improved = closer.best && closer.bestDistance < search.bestDistance;
        nearest = improved ? closer.bestPoint : search.bestPoint;
        return improved ? closer.best : search.best;
    }
    return 0;
}

PathStatus NavMesh::planPolygons(std::uint32_t startRef, Vec3 start, Vec3 target, std::uint32_t* path, int& npath,
                                 int maxPath, Vec3& end) const {
    npath = 0;
    if (!query_ || !startRef) return PathStatus::Invalid;
    // The target is first moved onto the start's island. The search then heads for something it
    // can reach instead of exploring the whole island in vain.
    const dtPolyRef endRef = nearestReachablePoly(startRef, target, end);
    if (!endRef) return PathStatus::Invalid;
    const dtStatus st = query_->findPath(startRef, endRef, &start.x, &end.x, &parts_->filter, path, &npath, maxPath);
    if (dtStatusFailed(st) || npath == 0) {
        npath = 0;
        return PathStatus::Invalid;
    }
    // A path too long for the buffer stops short of the end polygon.
    bool partial = path[npath - 1] != endRef;
    // Moves the end back onto the last polygon reached, so that it fits the shortened corridor.
    if (partial) query_->closestPointOnPoly(path[npath - 1], &end.x, &end.x, nullptr);
    Vec3 asked;
    const dtPolyRef askedRef = nearestPolyGenerous(target, asked);
    // Compares with where the target itself belongs. If it stands on a platform cut off from the
    // start, the route to the closest reachable spot is returned, but as Partial.
    partial = partial || !askedRef || islandOf(askedRef) != islandOf(startRef);
    return partial ? PathStatus::Partial : PathStatus::Complete;
}

PathStatus NavMesh::calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!query_) return PathStatus::Invalid;
    Vec3 start, end;
    // With no polygon near the start this is 0, which planPolygons() turns into Invalid, and
    // corners stays empty.
    const dtPolyRef startRef = nearestPolyGenerous(from, start);
    dtPolyRef path[kMaxPathPolys];
    int npath = 0;
    const PathStatus status = planPolygons(startRef, start, to, path, npath, kMaxPathPolys, end);
    if (status == PathStatus::Invalid) return status;
    float straight[kMaxCorners * 3];
    int ncorners = 0;
    // Pulls the polygon corridor tight into corner points, which include the start and the end.
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, path, npath, straight, nullptr, nullptr, &ncorners,
                                                kMaxCorners)))
        return PathStatus::Invalid;
    for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return status;
}

void NavMesh::forEachPolygon(const std::function<void(std::span<const Vec3>)>& fn) const {
    if (!navMesh_) return;
    const dtNavMesh* nm = navMesh_;
    std::vector<Vec3> outline;
    for (int i = 0; i < nm->getMaxTiles(); ++i) {
        const dtMeshTile* tile = nm->getTile(i);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points and have no area to outline.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            outline.clear();
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* v = &tile->verts[poly.verts[k] * 3];
                outline.emplace_back(v[0], v[1], v[2]);
            }
            // The outline buffer is reused for the next polygon, so the callback must copy points
            // it wants to keep.
            fn(outline);
        }
    }
}

// Sums the straight pieces: corners at (0,0,0), (3,0,0) and (3,0,4) give 7. An empty path or a
// single corner gives 0.
float pathLength(std::span<const Vec3> corners) {
    float len = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) len += glm::distance(corners[i - 1], corners[i]);
    return len;
}

}  // namespace vt
