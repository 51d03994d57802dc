/*
 * Each shape is cut into flat faces whose corners are appended to `out`, three points per triangle
 * with no index list. What is already in `out` stays, so several shapes can be gathered in one
 * vector. Callers of the helpers need not care about corner order: they pass a rough outward
 * direction, and `triangle` fixes the winding at the end of the path. The functions share no state
 * and can be called in any order.
 */
#include "platform/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt::physics_detail {

namespace {

// Emits a, b, c so that the face looks towards `outward`.
void triangle(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // Only the sign of the dot product counts, so `outward` may have any length and need not be
    // the exact normal.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// a, b, c, d go round the quad (either way).
void quad(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    // Splits along the diagonal a-c. Each half is oriented separately, which is why the corners
    // may run either way round.
    triangle(out, a, b, c, outward);
    triangle(out, a, c, d, outward);
}

// A box face perpendicular to `axis` at coordinate `at`, spanning lo..hi on the other two axes.
void axisQuad(std::vector<Vec3>& out, int axis, float at, Vec3 lo, Vec3 hi, float outwardSign) {
    // The two other axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x).
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    Vec3 p[4];
    const float us[4] = {lo[u], hi[u], hi[u], lo[u]};
    const float vs[4] = {lo[v], lo[v], hi[v], hi[v]};
    for (int i = 0; i < 4; ++i) {
        p[i][axis] = at;
        p[i][u] = us[i];
        p[i][v] = vs[i];
    }
    Vec3 n(0);
    n[axis] = outwardSign;
    quad(out, p[0], p[1], p[2], p[3], n);
}

}  // namespace

void boxTriangles(Vec3 lo, Vec3 hi, std::vector<Vec3>& out) {
    for (int axis = 0; axis < 3; ++axis) {
        axisQuad(out, axis, lo[axis], lo, hi, -1);
        axisQuad(out, axis, hi[axis], lo, hi, +1);
    }
}

void capsuleTriangles(Vec3 center, int axis, float radius, float halfCylinder, std::vector<Vec3>& out) {
    constexpr int kSegments = 12, kRings = 6;  // rings per half sphere
    axis = std::clamp(axis, 0, 2);
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // Rings from the bottom pole to the top pole; the equator ring twice when
    // there is a cylinder between the halves.
    std::vector<std::vector<Vec3>> rings;
    // Latitude runs from -90 to 0 degrees in the lower half and 0 to 90 in the upper, so r = 3 in
    // the lower half is -45 degrees.
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= kRings; ++r) {
            // Without a cylinder the two equators coincide, and keeping both would add a band of
            // zero-area triangles that the pole test below does not catch.
            if (half == 1 && r == 0 && halfCylinder <= 0) continue;
            const float lat = (half == 0 ? -1.0f : 0.0f) * std::numbers::pi_v<float> * 0.5f +
                              float(r) / kRings * std::numbers::pi_v<float> * 0.5f;
            const float offset = half == 0 ? -halfCylinder : halfCylinder;
            std::vector<Vec3> ring;
            for (int s = 0; s < kSegments; ++s) {
                const float lon = float(s) / kSegments * 2 * std::numbers::pi_v<float>;
                Vec3 p = center;
                p[axis] += offset + radius * std::sin(lat);
                p[u] += radius * std::cos(lat) * std::cos(lon);
                p[v] += radius * std::cos(lat) * std::sin(lon);
                ring.push_back(p);
            }
            rings.push_back(std::move(ring));
        }
    const auto outward = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 mid = (a + b + c) / 3.0f;
        Vec3 onAxis = center;
        // The nearest point of the capsule's core segment: beside the cylinder the direction is
        // purely radial, on a cap it leaves the centre of that half sphere. std::clamp needs
        // halfCylinder not to be negative.
        onAxis[axis] = std::clamp(mid[axis], center[axis] - halfCylinder, center[axis] + halfCylinder);
        return mid - onAxis;
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            const int t = (s + 1) % kSegments;
            const Vec3 a = rings[r][s], b = rings[r][t], c = rings[r + 1][t], d = rings[r + 1][s];
            // Pole rings collapse to a point: skip the degenerate half.
            if (glm::distance(a, b) > 1e-6f) triangle(out, a, b, c, outward(a, b, c));
            if (glm::distance(c, d) > 1e-6f) triangle(out, a, c, d, outward(a, c, d));
        }
}

void stairsTriangles(Vec3 lo, Vec3 hi, int steps, std::vector<Vec3>& out) {
    const float depth = (hi.z - lo.z) / float(steps), rise = (hi.y - lo.y) / float(steps);
    for (int i = 0; i < steps; ++i) {
        const float z0 = lo.z + depth * float(i), z1 = z0 + depth;
        // For a height of 2 from lo.y = 0 and 4 steps, rise is 0.5, and step i = 2 has top 1.5 and
        // below 1.0.
        const float top = lo.y + rise * float(i + 1), below = top - rise;
        // tread, riser, and the two side faces of this step's column
        quad(out, {lo.x, top, z0}, {hi.x, top, z0}, {hi.x, top, z1}, {lo.x, top, z1}, {0, 1, 0});
        quad(out, {lo.x, below, z0}, {hi.x, below, z0}, {hi.x, top, z0}, {lo.x, top, z0}, {0, 0, -1});
        // The sides reach down to lo.y, not just to `below`, so the columns together close the
        // whole flank.
        quad(out, {lo.x, lo.y, z0}, {lo.x, lo.y, z1}, {lo.x, top, z1}, {lo.x, top, z0}, {-1, 0, 0});
        quad(out, {hi.x, lo.y, z0}, {hi.x, lo.y, z1}, {hi.x, top, z1}, {hi.x, top, z0}, {1, 0, 0});
    }
    axisQuad(out, 2, hi.z, lo, hi, +1);
    axisQuad(out, 1, lo.y, lo, hi, -1);
}

void wedgeTriangles(Vec3 lo, Vec3 hi, std::vector<Vec3>& out) {
    // Perpendicular to the slope: with depth 4 and height 3 the ramp runs along (0, 3, 4), and (0,
    // 4, -3) gives 12 - 12 = 0.
    const Vec3 slopeOut(0, hi.z - lo.z, -(hi.y - lo.y));
    quad(out, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, slopeOut);
    axisQuad(out, 2, hi.z, lo, hi, +1);
    axisQuad(out, 1, lo.y, lo, hi, -1);
    triangle(out, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {-1, 0, 0});
    triangle(out, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {1, 0, 0});
}

}  // namespace vt::physics_detail
