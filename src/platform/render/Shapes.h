#pragma once
// Triangle meshes for the built-in shapes, made on the CPU.
#include <cstdint>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace vt {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uvFace;    // 0..1 across each face
    Vec2 uvMetres;  // surface distance in metres, for world-size tiling
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // counter-clockwise seen from the outside
    LocalBounds bounds;
};

MeshData buildShape(Shape shape, Vec3 size, int steps);
LocalBounds shapeBounds(Shape shape, Vec3 size);

}  // namespace vt
