/*
 * Walks an agent along the navmesh by steering a Detour path corridor and copying its position to
 * the object. Game code sets a destination, which places the agent on the mesh and plans a polygon
 * path; each step then measures the way left, picks a speed, moves the corridor and writes the
 * transform. The shared Follower state ties the corridor to one mesh and generation, so a rebuilt
 * or carved mesh, or an object moved from outside, leads to a new placement and plan before the
 * next move.
 */
#include "platform/nav/NavMeshAgent.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"

namespace vt {

VT_COMPONENT(NavMeshAgent) {
    d.field("speed", &NavMeshAgent::speed);
    d.field("angularSpeed", &NavMeshAgent::angularSpeed);
    d.field("acceleration", &NavMeshAgent::acceleration);
    d.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    d.field("radius", &NavMeshAgent::radius);
    d.field("height", &NavMeshAgent::height);
    d.field("baseOffset", &NavMeshAgent::baseOffset);
    d.field("autoBraking", &NavMeshAgent::autoBraking);
    d.field("updateRotation", &NavMeshAgent::updateRotation);
    d.field("isStopped", &NavMeshAgent::isStopped);
    d.reading("remainingDistance", &NavMeshAgent::remainingDistance);
    d.reading("velocity", &NavMeshAgent::velocity);
    d.reading("hasPath", &NavMeshAgent::hasPath);
    d.op("stop", &NavMeshAgent::stop);
    d.op("resume", &NavMeshAgent::resume);
    d.op("resetPath", &NavMeshAgent::resetPath);
}

namespace {
// Sizes both the corridor's buffer and the array in plan(), because setCorridor() copies the one
// into the other.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 8;
constexpr float kArrived = 0.005f;        // this close to the stopping point counts as there
constexpr float kTeleported = 0.01f;      // the object was moved by someone else
// Half extents, so the search reaches 2 units to either side along each axis.
const Vec3 kPlaceExtents{2.0f, 2.0f, 2.0f};  // how far off the mesh an agent may be put down

Vec3 toVec(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

struct NavMeshAgent::Follower {
    dtPathCorridor corridor;
    const NavMesh* mesh = nullptr;  // the mesh the corridor's polygons belong to
    std::uint64_t generation = 0;   // ... and its state when they were found
    bool placed = false;
    bool hasPath = false;
    bool partial = false;
    // The target as asked for, not the end the plan reached, so a later re-plan can get closer
    // once a hole in the mesh has closed.
    Vec3 requested{0};
    // The object's position after the last write; a gap between the two is how ensurePlaced()
    // notices a move from outside.
    Vec3 lastWritten{0};
    float currentSpeed = 0;
    Vec3 velocity{0};
    float remaining = 0;
    float corners[kMaxCorners * 3] = {};
    unsigned char cornerFlags[kMaxCorners] = {};
    dtPolyRef cornerPolys[kMaxCorners] = {};
    int ncorners = 0;

    Follower() { corridor.init(kMaxPathPolys); }
    // Polygon references hold for one state of one mesh only. The address alone is not enough,
    // since a mesh rebuilt in place keeps it and changes just its generation.
    bool current(const NavMesh& m) const { return placed && mesh == &m && generation == m.generation(); }

    // Where the agent stands: the corridor's point at the height of the
    // polygon under it. The corridor keeps its old height whenever its point
    // lies on a polygon's edge (Detour's height lookup wants it strictly
    // inside), and string-pulled paths hug edges: up a slope the corridor's
    // own height lags behind and the agent would walk under the surface.
    Vec3 position(const NavMesh& m) const {
        Vec3 p = toVec(corridor.getPos());
        float closest[3];
        // Only the height is taken from the polygon, x and z stay the corridor's. If the lookup
        // fails, the corridor's own height stands.
        if (dtStatusSucceed(m.query()->closestPointOnPoly(corridor.getFirstPoly(), &p.x, closest, nullptr)))
            p.y = closest[1];
        return p;
    }

    // Corners ahead and the distance along them to the end.
    void measure(const NavMesh& m) {
        ncorners = corridor.findCorners(corners, cornerFlags, cornerPolys, kMaxCorners, m.query(), &m.filter());
        Vec3 at = position(m);
        remaining = 0;
        for (int i = 0; i < ncorners; ++i) {
            const Vec3 c = toVec(&corners[i * 3]);
            remaining += glm::distance(at, c);
            at = c;
        }
        // With more than kMaxCorners corners ahead the list stops before the end. The rest is then
        // added as a straight line, so the distance may come out too short until the agent gets
        // nearer.
        if (ncorners == 0 || !(cornerFlags[ncorners - 1] & DT_STRAIGHTPATH_END))
            remaining += glm::distance(at, toVec(corridor.getTarget()));
    }

    // The point `length` further along the corners.
    Vec3 along(const NavMesh& m, float length) const {
        Vec3 at = position(m);
        for (int i = 0; i < ncorners; ++i) {
            const Vec3 c = toVec(&corners[i * 3]);
            const float seg = glm::distance(at, c);
            // With corners 2 and then 4 units apart, a length of 3 uses up the first stretch and
            // goes 1/4 along the second. The seg > 0 test avoids dividing by zero when the agent
            // stands on the corner.
            if (seg >= length) return seg > 0 ? at + (c - at) * (length / seg) : c;
            length -= seg;
            at = c;
        }
        return at;
    }
};

NavMeshAgent::NavMeshAgent() : f_(std::make_unique<Follower>()) {}
// Defined here because unique_ptr needs the complete Follower to delete it.
NavMeshAgent::~NavMeshAgent() = default;

const NavMesh* NavMeshAgent::currentMesh() const {
    auto* nav = world().system<NavigationSystem>();
    return nav && nav->mesh().built() ? &nav->mesh() : nullptr;
}

void NavMeshAgent::onEnable() {
    forget();
    if (auto* nav = world().system<NavigationSystem>()) nav->add(*this);
}

void NavMeshAgent::onDisable() { forget(); }

// Clearing `placed` makes the next step or setDestination() look the agent up on the mesh afresh,
// wherever the object is by then.
void NavMeshAgent::forget() {
    f_->placed = false;
    f_->hasPath = false;
    f_->currentSpeed = 0;
    f_->velocity = Vec3(0);
    f_->remaining = 0;
}

// Puts the agent onto the mesh: the first time, after the mesh changed, and
// after game code moved the object itself.
void NavMeshAgent::ensurePlaced(const NavMesh& mesh) {
    const bool moved = f_->placed && glm::distance(object().position(), f_->lastWritten) > kTeleported;
    if (f_->current(mesh) && !moved) return;
    const Vec3 feet = object().position() - Vec3(0, baseOffset, 0);
    Vec3 onMesh;
    const dtPolyRef ref = mesh.nearestPoly(feet, kPlaceExtents, onMesh);
    if (!ref) {
        // hasPath is left as it is, so the agent waits without moving and plans again for the same
        // request once a later step finds mesh near it.
        f_->placed = false;
        return;
    }
    f_->corridor.reset(ref, &onMesh.x);
    f_->mesh = &mesh;
    f_->generation = mesh.generation();
    f_->placed = true;
    writeTransform(onMesh);
    if (f_->hasPath) plan(mesh);
}

bool NavMeshAgent::plan(const NavMesh& mesh) {
    // Cleared first so that a failed plan leaves no path. Later steps re-plan only while hasPath
    // is set, so a failed request is not tried again until the next setDestination().
    f_->hasPath = false;
    dtPolyRef path[kMaxPathPolys];
    int npath = 0;
    Vec3 end;
    const PathStatus status = mesh.planPolygons(f_->corridor.getFirstPoly(), toVec(f_->corridor.getPos()),
                                                f_->requested, path, npath, kMaxPathPolys, end);
    if (status == PathStatus::Invalid) return false;
    f_->partial = status == PathStatus::Partial;
    f_->corridor.setCorridor(&end.x, path, npath);
    f_->hasPath = true;
    f_->generation = mesh.generation();
    // Measured at once so that remainingDistance() is right before the next step.
    f_->measure(mesh);
    return true;
}

bool NavMeshAgent::setDestination(Vec3 target) {
    const NavMesh* mesh = currentMesh();
    if (!mesh) return false;
    ensurePlaced(*mesh);
    if (!f_->placed) return false;
    // Game code sets the same destination every step; keep the path then.
    if (f_->hasPath && f_->current(*mesh) && glm::distance(target, f_->requested) < 1e-3f) return true;
    f_->requested = target;
    return plan(*mesh);
}

void NavMeshAgent::step(const NavMesh& mesh, float dt) {
    ensurePlaced(mesh);
    if (f_->placed && f_->hasPath && f_->generation != mesh.generation()) plan(mesh);
    if (!f_->placed || !f_->hasPath) {
        f_->currentSpeed = 0;
        f_->velocity = Vec3(0);
        return;
    }
    f_->measure(mesh);
    const float toStop = f_->remaining - stoppingDistance;
    const bool arrived = toStop <= kArrived;

    float desired = isStopped || arrived ? 0.0f : std::max(speed, 0.0f);
    // From v² = 2as, the highest speed that can still brake to zero in the distance left. At
    // acceleration 8 with 0.25 units to go that is sqrt(4) = 2 units per second.
    if (autoBraking && desired > 0 && acceleration > 0) desired = std::min(desired, std::sqrt(2 * acceleration * toStop));
    float& v = f_->currentSpeed;
    v = std::min(v, std::max(speed, 0.0f));  // a lowered top speed holds at once
    // Without a positive acceleration the speed changes at once. Otherwise `isStopped` brakes
    // gradually: at 8 and a dt of 0.02, each step takes off 0.16.
    const float dv = acceleration > 0 ? acceleration * dt : 1e30f;
    v = desired > v ? std::min(desired, v + dv) : std::max(desired, v - dv);
    if (arrived) v = 0;

    // Capped at the distance left, so that a long step cannot overshoot the stopping point.
    const float length = std::min(v * dt, std::max(toStop, 0.0f));
    // Also returns when dt is zero, before the division by dt below.
    if (length <= 1e-6f) {
        f_->velocity = Vec3(0);
        return;
    }
    const Vec3 from = f_->position(mesh);
    const Vec3 to = f_->along(mesh, length);
    // Detour slides the point along the surface and may stop it short of `to`, so velocity and
    // heading come from the position actually reached.
    f_->corridor.movePosition(&to.x, mesh.query(), &mesh.filter());
    const Vec3 now = f_->position(mesh);
    f_->velocity = (now - from) / dt;
    writeTransform(now);
    if (updateRotation) turnTowards(now - from, dt);
}

void NavMeshAgent::writeTransform(Vec3 navPosition) {
    object().setPosition(navPosition + Vec3(0, baseOffset, 0));
    // Read back instead of reusing the value set, so that rounding in the transform does not count
    // as a move from outside.
    f_->lastWritten = object().position();
}

void NavMeshAgent::turnTowards(Vec3 direction, float dt) {
    // Flattened so that the agent stays upright on slopes. A purely vertical move then leaves no
    // heading, and the rotation is kept.
    direction.y = 0;
    if (glm::length(direction) < 1e-6f) return;
    Object& o = object();
    o.setRotation(rotateTowards(o.rotation(), lookRotation(direction), angularSpeed * dt));
}

Vec3 NavMeshAgent::destination() const { return f_->hasPath ? toVec(f_->corridor.getTarget()) : nextPosition(); }
bool NavMeshAgent::hasPath() const { return f_->hasPath; }
bool NavMeshAgent::pathPartial() const { return f_->hasPath && f_->partial; }
// Counts to the end of the path without taking off stoppingDistance, so an agent that has arrived
// reads about stoppingDistance, not 0. step() measures before it moves, so the value is from the
// start of the step.
float NavMeshAgent::remainingDistance() const { return f_->hasPath ? f_->remaining : 0.0f; }
Vec3 NavMeshAgent::velocity() const { return f_->velocity; }
bool NavMeshAgent::isOnNavMesh() const {
    const NavMesh* mesh = currentMesh();
    // False from the moment the mesh changes until the agent is placed on it again.
    return mesh && f_->current(*mesh);
}

Vec3 NavMeshAgent::nextPosition() const {
    if (!f_->placed) return object().position() - Vec3(0, baseOffset, 0);
    const NavMesh* mesh = currentMesh();
    // After a mesh change the corridor's polygon may be gone, so its stored point is used without
    // the height lookup.
    return mesh && f_->current(*mesh) ? f_->position(*mesh) : toVec(f_->corridor.getPos());
}

bool NavMeshAgent::warp(Vec3 p) {
    const NavMesh* mesh = currentMesh();
    if (!mesh) return false;
    Vec3 onMesh;
    // Looked up before anything is cleared, so a failed warp leaves the agent's place and path
    // untouched.
    const dtPolyRef ref = mesh->nearestPoly(p, kPlaceExtents, onMesh);
    if (!ref) return false;
    forget();
    f_->corridor.reset(ref, &onMesh.x);
    f_->mesh = mesh;
    f_->generation = mesh->generation();
    f_->placed = true;
    writeTransform(onMesh);
    return true;
}

void NavMeshAgent::resetPath() {
    f_->hasPath = false;
    f_->remaining = 0;
    // Shrinks the corridor to the polygon underfoot, with its target at the agent's own position.
    // The agent stays placed, and the next step zeroes its speed.
    if (f_->placed) f_->corridor.reset(f_->corridor.getFirstPoly(), f_->corridor.getPos());
}

}  // namespace vt
