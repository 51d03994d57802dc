#pragma once
// A drawn shape with a simple material: colour, texture, emission.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"

namespace vt {

enum class Shape { Box, Plane, Cylinder, Sphere, Capsule, Wedge, Stairs, Quad };

// Axis-aligned box in the object's own space.
struct LocalBounds {
    Vec3 min{-0.5f}, max{0.5f};
};

// Shapes are centred on the object: box, sphere, cylinder, capsule (height
// size.y, diameter size.x/size.z), wedge (a ramp rising towards +z), stairs
// (`steps` steps rising towards +z), plane (x by z, facing up) and quad (x by y,
// facing −z, towards a camera that looks along +z).
class MeshRenderer : public Component {
public:
    static constexpr int kTransparentQueue = 3000;

    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};
    int steps = 4;
    Color color{1, 1, 1, 1};
    // A PNG under assets/textures/ (name without .png) or a procedural one:
    // wood, boards, wallpaper, plaster, tiles, grass, gravel, metal, fabric,
    // brick, dirt, stone. Empty: plain colour.
    std::string texture;
    // Texture repeats per metre of surface, so a long wall keeps its pattern
    // size. 0,0 fits the texture once on each face (pictures, posters).
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Color emission{0, 0, 0, 1};
    float specular = 0.15f;  // strength of the highlight, 0..1
    // Render order. Transparent objects (queue ≥ 3000, or alpha below 1) draw
    // after the opaque ones, farthest first.
    int queue = 2000;
    bool receiveLight = true;
    bool doubleSided = false;

    bool transparent() const { return queue >= kTransparentQueue || color.a < 0.999f; }
    LocalBounds localBounds() const;

    // The renderer's per-object cache (mesh and texture handles).
    struct Cache {
        std::uint64_t owner = 0;  // which render system filled it
        Shape shape{};
        Vec3 size{0};
        int steps = -1;
        std::string texture;
        int mesh = -1;
        int tex = -1;
    };
    mutable Cache cache;
};

template <>
struct FieldTraits<Shape> : EnumTraitsOf<FieldTraits<Shape>, Shape> {
    static const char* name() { return "shape"; }
    static constexpr std::pair<const char*, Shape> values[] = {
        {"box", Shape::Box},         {"plane", Shape::Plane},   {"cylinder", Shape::Cylinder},
        {"sphere", Shape::Sphere},   {"capsule", Shape::Capsule}, {"wedge", Shape::Wedge},
        {"stairs", Shape::Stairs},   {"quad", Shape::Quad}};
};

}  // namespace vt
