#pragma once
// A top-down picture of the loaded scene for the house documentation
// (`vettra --map FILE.png`): colliders (walls dark, floors light, movable
// things brown, triggers faint), the navmesh tinted blue, carving obstacles in
// orange and named places labelled. North (+z) is up, +x to the right; a
// legend and a scale bar run along the bottom.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vt {

class World;

struct MapOptions {
    // Objects whose names start with one of these are marked and labelled.
    std::vector<std::string> labelPrefixes{"Nav", "keyPlace", "kofotPlace", "dunkPlace", "tavelBitPlace", "OP"};
    float pixelsPerMetre = 24;
    int maxSide = 4096;  // the scale drops to keep the picture within this
    float marginMetres = 1;
    // Only geometry between these heights is drawn (one storey at a time).
    float minY = -1e30f, maxY = 1e30f;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    int fontPixels = 12;
};

struct MapImage {
    int width = 0, height = 0;
    int mapHeight = 0;  // rows of the map; the legend lies below them
    std::vector<std::uint8_t> rgba;  // rows from the top
    Vec2 originXZ{0};  // world x, z at the picture's top-left corner
    float scale = 1;   // pixels per metre

    // Pixel column and row of a world position.
    Vec2 toPixel(Vec3 world) const { return {(world.x - originXZ.x) * scale, (originXZ.y - world.z) * scale}; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};

// The colours the picture uses, for readers of the picture and its tests.
namespace mapcolours {
inline constexpr std::uint8_t background[4] = {250, 250, 247, 255};
inline constexpr std::uint8_t floor[4] = {214, 210, 200, 255};
inline constexpr std::uint8_t wall[4] = {45, 45, 52, 255};
inline constexpr std::uint8_t movable[4] = {150, 105, 60, 255};
inline constexpr std::uint8_t trigger[4] = {120, 170, 120, 50};
inline constexpr std::uint8_t navmesh[4] = {40, 120, 230, 110};
inline constexpr std::uint8_t navEdge[4] = {30, 80, 170, 160};
inline constexpr std::uint8_t obstacle[4] = {240, 130, 20, 200};
inline constexpr std::uint8_t place[4] = {200, 30, 40, 255};
}  // namespace mapcolours

// Draws the map. Uses the world's navigation system's mesh when it has one,
// otherwise builds one from the static colliders for the picture.
bool drawMap(World& world, const MapOptions& options, MapImage& out, std::string& error);
// Draws the map and writes it as a PNG file.
bool renderMapPicture(World& world, const std::filesystem::path& png, std::string& error,
                      const MapOptions& options = {});

}  // namespace vt
