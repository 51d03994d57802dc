#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr float kPi = 3.14159265f;

// Our axes are x right, y up, z forward (away from a viewer), so "seen from
// the outside" uses that handedness: a face whose right edge is u and whose up
// edge is v faces along cross(v, u). Corners go right then up, which is
// counter-clockwise on screen when the face is seen from outside.
void addFace(MeshData& m, Vec3 corner, Vec3 u, Vec3 v) {
    const auto base = std::uint32_t(m.vertices.size());
    const Vec3 n = glm::normalize(glm::cross(v, u));
    const float lu = glm::length(u), lv = glm::length(v);
    const Vec3 c[4] = {corner, corner + u, corner + u + v, corner + v};
    const Vec2 f[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Metric coordinates from the face's position so that neighbouring faces line up.
    const Vec3 un = u / lu, vn = v / lv;
    for (int i = 0; i < 4; ++i)
        m.vertices.push_back({c[i], n, f[i], {glm::dot(c[i], un), glm::dot(c[i], vn)}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// a, b, c counter-clockwise as seen from outside (see addFace).
void addTriangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c) {
    const auto base = std::uint32_t(m.vertices.size());
    const Vec3 n = glm::normalize(glm::cross(c - a, b - a));
    // Project onto the triangle's plane for the metric coordinates.
    const Vec3 u = glm::normalize(b - a), v = glm::cross(u, n);
    for (const Vec3& p : {a, b, c}) m.vertices.push_back({p, n, {0, 0}, {glm::dot(p, u), glm::dot(p, v)}});
    m.vertices[base + 1].uvFace = {1, 0};
    m.vertices[base + 2].uvFace = {0, 1};
    for (std::uint32_t i = 0; i < 3; ++i) m.indices.push_back(base + i);
}

// An axis-aligned box between lo and hi, every face outwards.
void addBox(MeshData& m, Vec3 lo, Vec3 hi) {
    const Vec3 d = hi - lo;
    const Vec3 X(d.x, 0, 0), Y(0, d.y, 0), Z(0, 0, d.z);
    addFace(m, lo + Z, X, -Z);       // bottom (−y)
    addFace(m, lo + Y, X, Z);        // top (+y)
    addFace(m, lo, X, Y);            // front (−z)
    addFace(m, lo + Z + X, -X, Y);   // back (+z)
    addFace(m, lo + Z, -Z, Y);       // left (−x)
    addFace(m, lo + X, Z, Y);        // right (+x)
}

// A surface of revolution around y: profile points (radius scale, y, normal in r/y).
struct ProfilePoint {
    float r, y;
    Vec2 n;  // normal in (radial, y)
    float v;  // texture v 0..1
};

void addRevolved(MeshData& m, const std::vector<ProfilePoint>& profile, Vec2 radii, int segments) {
    const auto base = std::uint32_t(m.vertices.size());
    const float meanRadius = 0.5f * (radii.x + radii.y);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const auto& p = profile[i];
        float arc = 0;  // metres along the profile for tiling
        for (std::size_t k = 1; k <= i; ++k)
            arc += std::hypot((profile[k].r - profile[k - 1].r) * meanRadius, profile[k].y - profile[k - 1].y);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * float(s) / float(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            const Vec3 pos(p.r * radii.x * ca, p.y, p.r * radii.y * sa);
            Vec3 n(p.n.x * ca / std::max(radii.x, 1e-4f), p.n.y, p.n.x * sa / std::max(radii.y, 1e-4f));
            n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, p.n.y, 0);
            const float u = float(s) / float(segments);
            m.vertices.push_back({pos, n, {u, p.v}, {u * 2 * kPi * meanRadius, arc}});
        }
    }
    const std::uint32_t ring = std::uint32_t(segments + 1);
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
            const std::uint32_t a = base + i * ring + s, b = a + 1, c = a + ring, d = c + 1;
            // Ring i+1 is above ring i; a growing angle runs rightwards seen from outside.
            for (std::uint32_t idx : {a, b, d, a, d, c}) m.indices.push_back(idx);
        }
}

void addDisc(MeshData& m, float y, Vec2 radii, int segments, bool up) {
    const auto centre = std::uint32_t(m.vertices.size());
    const Vec3 n(0, up ? 1 : -1, 0);
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}, {0, 0}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * float(s) / float(segments);
        const Vec3 p(radii.x * std::cos(a), y, radii.y * std::sin(a));
        m.vertices.push_back({p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, {p.x, p.z}});
    }
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        if (up) for (std::uint32_t i : {centre, a, b}) m.indices.push_back(i);
        else for (std::uint32_t i : {centre, b, a}) m.indices.push_back(i);
    }
}

// Round shapes get as many sides as their size needs: a door knob is not a globe.
int segmentsFor(Vec3 size) {
    const float radius = 0.5f * std::max(size.x, size.z);
    return std::clamp(int(8 + 16 * radius), 8, 32);
}

void buildSphere(MeshData& m, Vec3 size) {
    std::vector<ProfilePoint> profile;
    const int segments = segmentsFor(size);
    const int rings = std::max(4, segments / 2 + 1);
    for (int i = 0; i <= rings; ++i) {
        const float t = -kPi / 2 + kPi * float(i) / float(rings);
        profile.push_back({std::cos(t), std::sin(t) * size.y * 0.5f, {std::cos(t), std::sin(t)}, float(i) / rings});
    }
    addRevolved(m, profile, {size.x * 0.5f, size.z * 0.5f}, segments);
}

void buildCapsule(MeshData& m, Vec3 size) {
    const float radius = 0.5f * std::min(size.x, size.z);
    const float half = std::max(0.0f, size.y * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    const int segments = segmentsFor(size);
    const int cap = std::max(2, segments / 4 + 1);
    for (int i = 0; i <= cap; ++i) {  // bottom half-sphere
        const float t = -kPi / 2 + (kPi / 2) * float(i) / float(cap);
        profile.push_back({std::cos(t), -half + std::sin(t) * radius, {std::cos(t), std::sin(t)}, 0});
    }
    for (int i = 0; i <= cap; ++i) {  // top half-sphere
        const float t = (kPi / 2) * float(i) / float(cap);
        profile.push_back({std::cos(t), half + std::sin(t) * radius, {std::cos(t), std::sin(t)}, 0});
    }
    const float total = size.y > 0 ? size.y : 1;
    for (auto& p : profile) p.v = (p.y + total * 0.5f) / total;
    addRevolved(m, profile, {size.x * 0.5f, size.z * 0.5f}, segments);
}

void buildCylinder(MeshData& m, Vec3 size) {
    const float h = size.y * 0.5f;
    const int segments = segmentsFor(size);
    addRevolved(m, {{1, -h, {1, 0}, 0}, {1, h, {1, 0}, 1}}, {size.x * 0.5f, size.z * 0.5f}, segments);
    addDisc(m, h, {size.x * 0.5f, size.z * 0.5f}, segments, true);
    addDisc(m, -h, {size.x * 0.5f, size.z * 0.5f}, segments, false);
}

void buildWedge(MeshData& m, Vec3 s) {
    const Vec3 lo = -s * 0.5f, hi = s * 0.5f;
    const Vec3 a(lo.x, lo.y, lo.z), b(hi.x, lo.y, lo.z), c(hi.x, lo.y, hi.z), d(lo.x, lo.y, hi.z);
    const Vec3 e(lo.x, hi.y, hi.z), f(hi.x, hi.y, hi.z);
    addFace(m, d, b - a, a - d);  // bottom
    addFace(m, c, d - c, f - c);  // the high end (+z)
    addFace(m, a, b - a, e - a);  // the slope, low front edge to high back edge
    addTriangle(m, a, e, d);      // left side (−x)
    addTriangle(m, b, c, f);      // right side (+x)
}

void buildStairs(MeshData& m, Vec3 s, int steps) {
    steps = std::clamp(steps, 1, 64);
    const Vec3 lo = -s * 0.5f;
    const float depth = s.z / float(steps), rise = s.y / float(steps);
    for (int i = 0; i < steps; ++i) {
        const Vec3 a(lo.x, lo.y, lo.z + depth * float(i));
        addBox(m, a, Vec3(-lo.x, lo.y + rise * float(i + 1), a.z + depth));
    }
}

}  // namespace

LocalBounds shapeBounds(Shape shape, Vec3 size) {
    Vec3 half = size * 0.5f;
    if (shape == Shape::Plane) half.y = 0;
    if (shape == Shape::Quad) half.z = 0;
    return {-half, half};
}

MeshData buildShape(Shape shape, Vec3 size, int steps) {
    MeshData m;
    const Vec3 h = size * 0.5f;
    switch (shape) {
        case Shape::Box: addBox(m, -h, h); break;
        case Shape::Plane: addFace(m, {-h.x, 0, -h.z}, {size.x, 0, 0}, {0, 0, size.z}); break;
        case Shape::Quad: addFace(m, {-h.x, -h.y, 0}, {size.x, 0, 0}, {0, size.y, 0}); break;
        case Shape::Sphere: buildSphere(m, size); break;
        case Shape::Capsule: buildCapsule(m, size); break;
        case Shape::Cylinder: buildCylinder(m, size); break;
        case Shape::Wedge: buildWedge(m, size); break;
        case Shape::Stairs: buildStairs(m, size, steps); break;
    }
    m.bounds = shapeBounds(shape, size);
    return m;
}

}  // namespace vt
