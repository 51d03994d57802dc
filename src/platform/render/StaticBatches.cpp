// Baking static objects into shared vertex buffers.
#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/RenderImpl.h"
#include "platform/render/Shapes.h"

namespace vt {

namespace {

// Colour, emission and material are repeated in every vertex, so objects that look different can
// share one buffer. The fields must match setAttributes.
struct BakedVertex {
    Vec3 position, normal;
    Vec2 uv;
    Vec4 color;
    Vec3 emission;
    Vec2 material;  // specular, lit
};

// Records the layout in the bound vertex array and ties it to the GL_ARRAY_BUFFER bound at the
// call, so both must be bound beforehand.
void setAttributes() {
    const GLsizei stride = sizeof(BakedVertex);
    auto attr = [&](GLuint loc, GLint n, std::size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attr(0, 3, offsetof(BakedVertex, position));
    attr(1, 3, offsetof(BakedVertex, normal));
    attr(2, 2, offsetof(BakedVertex, uv));
    attr(3, 4, offsetof(BakedVertex, color));
    attr(4, 3, offsetof(BakedVertex, emission));
    attr(5, 2, offsetof(BakedVertex, material));
}

}  // namespace

// Zeroing the names makes a second call do nothing and lets a later rebuild create new ones.
void StaticBatch::release() {
    if (!vao) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    vao = vbo = ibo = 0;
    indexCount = 0;
}

void StaticBatch::rebuild() {
    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 lo(1e30f), hi(-1e30f);
    // Big pieces (walls, floors) first: drawn early they hide what stands
    // behind them, and the hidden pixels are never shaded.
    std::vector<const StaticMember*> order;
    for (const StaticMember& m : members) order.push_back(&m);
    auto extent = [](const StaticMember* m) {
        // The lengths of the matrix columns are the object's scale. A 4 by 3 by 0.2 wall at scale
        // 1 gets max(12, 0.6, 0.8) = 12 and is placed before a unit cube, which gets 1.
        const Vec3 s = m->size * Vec3(glm::length(Vec3(m->model[0])), glm::length(Vec3(m->model[1])),
                                      glm::length(Vec3(m->model[2])));
        return std::max({s.x * s.y, s.y * s.z, s.x * s.z});
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const StaticMember* a, const StaticMember* b) { return extent(a) > extent(b); });
    for (const StaticMember* member : order) {
        const StaticMember& m = *member;
        const MeshData mesh = buildShape(m.shape, m.size, m.steps);
        // The inverse transpose keeps normals perpendicular to their surface when the scale
        // differs between axes.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m.model));
        // Zero on both axes fits the texture to each face. Otherwise it tiles by distance: scale
        // 0.5 on a box face 4 m wide spans 2 repeats.
        const bool fit = m.textureScale.x == 0 && m.textureScale.y == 0;
        const auto base = std::uint32_t(vertices.size());
        for (const Vertex& v : mesh.vertices) {
            BakedVertex b;
            b.position = Vec3(m.model * Vec4(v.position, 1));
            b.normal = glm::normalize(normalMatrix * v.normal);
            b.uv = (fit ? v.uvFace : v.uvMetres * m.textureScale) + m.textureOffset;
            b.color = {m.color.r, m.color.g, m.color.b, m.color.a};
            b.emission = {m.emission.r, m.emission.g, m.emission.b};
            b.material = {m.specular, m.lit ? 1.0f : 0.0f};
            lo = glm::min(lo, b.position);
            hi = glm::max(hi, b.position);
            vertices.push_back(b);
        }
        // Each mesh numbers its vertices from 0. After a first box with 24 vertices, index 0 of
        // the next mesh becomes 24.
        for (std::uint32_t i : mesh.indices) indices.push_back(base + i);
    }
    if (indices.empty()) {
        release();
        return;
    }
    center = (lo + hi) * 0.5f;
    // Half the diagonal reaches every corner of the bounds: 2 by 2 by 1 has diagonal 3, so radius
    // 1.5.
    radius = glm::length(hi - lo) * 0.5f;
    if (!vao) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        // The vertex array keeps this layout, so later rebuilds only refill the same buffers.
        setAttributes();
    } else {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(BakedVertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount = GLsizei(indices.size());
}

}  // namespace vt
