/*
 * Draws a world from above into an RGBA image, with a legend strip beneath, and can save it as a
 * PNG. drawMap first gathers the colliders and a navmesh; frame then turns the colliders' bounds
 * into a scale, an origin and an allocated image. A Canvas over that image is painted in layers,
 * each blended over the last: floors, navmesh, walls, movable things, triggers, obstacles, places,
 * legend. Gathering must come before framing, and framing before the Canvas, which takes its size
 * from the image. The legend is laid out twice, once to reserve its height and once to draw it,
 * and the two must wrap alike.
 */
#include "platform/nav/MapPicture.h"

#include <SDL2/SDL_ttf.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"

namespace vt {

namespace {

using Colour = const std::uint8_t (&)[4];

class Canvas {
public:
    // Keeps a reference to the image and one stamp per pixel, so the image must already have its
    // final size and must outlive the canvas.
    explicit Canvas(MapImage& img) : img_(img), stamp_(std::size_t(img.width) * std::size_t(img.height), 0) {}

    // Triangles of one shape after this cover each pixel once, however they
    // overlap (a box's top and bottom), so translucent shapes stay even.
    void nextShape() { ++shape_; }

    // Overwrites all four channels instead of blending, so it sets a known ground for the later
    // layers.
    void clear(Colour c) {
        for (std::size_t i = 0; i < img_.rgba.size(); i += 4) std::copy(c, c + 4, &img_.rgba[i]);
    }

    // Mixes a colour into one pixel by its alpha times the coverage. Alpha 160 at coverage 0.5
    // gives a = 0.31, so a channel of 200 under a colour of 0 becomes 137. Pixels outside the
    // image are dropped here, which lets the callers below draw past the edges.
    void blend(int x, int y, Colour c, float coverage = 1) {
        if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
        std::uint8_t* d = &img_.rgba[(std::size_t(y) * std::size_t(img_.width) + std::size_t(x)) * 4];
        const float a = float(c[3]) / 255.0f * coverage;
        for (int k = 0; k < 3; ++k) d[k] = std::uint8_t(std::lround(float(d[k]) * (1 - a) + float(c[k]) * a));
        d[3] = 255;
    }

    // Pixel centres inside the triangle, either winding.
    void triangle(Vec2 a, Vec2 b, Vec2 c, Colour col) {
        // Twice the signed area in pixels. Triangles seen edge-on, such as the upright sides of a
        // box, come out near zero and are skipped.
        const float area = cross(b - a, c - a);
        if (std::abs(area) < 1e-3f) return;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(img_.width - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(img_.height - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        // Turns the three edge tests the same way for both windings.
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // A centre exactly on an edge counts as inside, so neighbouring triangles leave no
                // gap; the stamp below stops the shared pixels being blended twice.
                if (sign * cross(b - a, p - a) < 0 || sign * cross(c - b, p - b) < 0 || sign * cross(a - c, p - c) < 0)
                    continue;
                auto& stamp = stamp_[std::size_t(y) * std::size_t(img_.width) + std::size_t(x)];
                if (stamp == shape_) continue;
                stamp = shape_;
                blend(x, y, col);
            }
    }

    // Convex outlines (navmesh polygons, boxes) as a fan.
    void polygon(std::span<const Vec2> pts, Colour col) {
        // Without a new shape number, pixels already covered by the previous shape would be
        // skipped.
        nextShape();
        for (std::size_t i = 2; i < pts.size(); ++i) triangle(pts[0], pts[i - 1], pts[i], col);
    }

    void line(Vec2 a, Vec2 b, Colour col) {
        // One step per pixel along the longer axis, so the line has no holes: (0,0) to (4,2) takes
        // 4 steps and sets 5 pixels. At least one step keeps the division below valid when both
        // ends coincide.
        const int n = std::max(1, int(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
        for (int i = 0; i <= n; ++i) {
            const Vec2 p = a + (b - a) * (float(i) / float(n));
            blend(int(std::floor(p.x)), int(std::floor(p.y)), col);
        }
    }

    // Closes the loop from the last point to the first. Neighbouring edges both draw their common
    // corner, so a translucent colour is stronger there.
    void outline(std::span<const Vec2> pts, Colour col) {
        for (std::size_t i = 0; i < pts.size(); ++i) line(pts[i], pts[(i + 1) % pts.size()], col);
    }

    void disc(Vec2 c, float r, Colour col) {
        // The box is one pixel wider on every side because int() cuts towards zero; the distance
        // test decides what is drawn.
        for (int y = int(c.y - r) - 1; y <= int(c.y + r) + 1; ++y)
            for (int x = int(c.x - r) - 1; x <= int(c.x + r) + 1; ++x) {
                const float dx = float(x) + 0.5f - c.x, dy = float(y) + 0.5f - c.y;
                if (dx * dx + dy * dy <= r * r) blend(x, y, col);
            }
    }

    void rect(int x, int y, int w, int h, Colour col) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) blend(i, j, col);
    }

    // An ARGB text surface, its alpha as coverage of the colour.
    void text(SDL_Surface* s, int x, int y, Colour col) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        for (int j = 0; j < s->h; ++j)
            for (int i = 0; i < s->w; ++i) {
                // Rows are stepped by pitch in bytes, as a surface may pad its rows beyond the
                // width.
                const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(j) * std::size_t(s->pitch);
                const Uint32 px = reinterpret_cast<const Uint32*>(row)[i];
                Uint8 r, g, b, a;
                SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
                if (a) blend(x + i, y + j, col, float(a) / 255.0f);
            }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }

private:
    static float cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }
    MapImage& img_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t shape_ = 1;
};

// SDL_ttf for the labels; without the font the map is drawn unlabelled.
class LabelFont {
public:
    // SDL_ttf is started only if nobody else has done so, and ownsInit_ remembers that. It is
    // reset when the start fails, so the destructor won't shut down a library that never started;
    // it stays set when only the font fails to open.
    LabelFont(const std::string& path, int pixels) {
        ownsInit_ = !TTF_WasInit();
        if (ownsInit_ && TTF_Init() != 0) {
            ownsInit_ = false;
            log("map: no labels, SDL_ttf did not start: ", TTF_GetError());
            return;
        }
        font_ = TTF_OpenFont(path.c_str(), pixels);
        if (!font_) log("map: no labels, cannot open font ", path, ": ", TTF_GetError());
    }
    ~LabelFont() {
        // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        if (font_) TTF_CloseFont(font_);
        if (ownsInit_) TTF_Quit();
    }
    // A copy would close the same font a second time.
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    // x and y are the top left corner of the text. The backdrop goes down first, two pixels wider
    // on both sides, to keep words readable over the map.
    void draw(Canvas& canvas, const std::string& text, int x, int y, bool backdrop = true) const {
        if (!font_ || text.empty()) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{20, 20, 24, 255});
        if (!s) return;
        static constexpr std::uint8_t halo[4] = {255, 255, 255, 190};
        static constexpr std::uint8_t ink[4] = {20, 20, 24, 255};
        if (backdrop) canvas.rect(x - 2, y, s->w + 4, s->h, halo);
        canvas.text(s, x, y, ink);
        SDL_FreeSurface(s);
    }

private:
    TTF_Font* font_ = nullptr;
    bool ownsInit_ = false;
};

enum class Kind { Floor, Wall, Movable, Trigger };

// The order of the tests matters: a trigger stays a trigger even when it moves, and stairs and
// wedges are floors however tall they are. Other static shapes are walls when at least 1 m high
// and higher than their thinner side: 4 x 3 x 0.2 m (x, y, z) is a wall, 2 x 1.5 x 2 m a floor.
Kind kindOf(const Collider& c) {
    if (c.isTrigger) return Kind::Trigger;
    if (!c.object().isStatic()) return Kind::Movable;
    if (auto* m = dynamic_cast<const MeshCollider*>(&c); m && (m->shape == "stairs" || m->shape == "wedge"))
        return Kind::Floor;
    const Vec3 size = c.worldBounds().size();
    return size.y >= 1.0f && size.y > std::min(size.x, size.z) ? Kind::Wall : Kind::Floor;
}

// What one drawing works from. The colliders are borrowed from the world, and mesh may point at
// ownMesh in this same object, so a copied Scene would point into the original; pass it by
// reference.
struct Scene {
    std::vector<const Collider*> colliders;
    const NavMesh* mesh = nullptr;
    NavMesh ownMesh;
};

bool inRange(float lo, float hi, const MapOptions& o) { return hi >= o.minY && lo <= o.maxY; }

// Takes enabled colliders that reach into the chosen heights. The navigation system's mesh is used
// if it is built; otherwise one is built from the static geometry with default settings. A failed
// build is only logged, as the map can do without it.
void gather(World& world, const MapOptions& options, Scene& scene) {
    for (auto* c : world.findComponents<Collider>())
        if (c->enabled()) {
            const Bounds b = c->worldBounds();
            if (inRange(b.min.y, b.max.y, options)) scene.colliders.push_back(c);
        }
    if (auto* nav = world.system<NavigationSystem>(); nav && nav->mesh().built()) {
        scene.mesh = &nav->mesh();
        return;
    }
    std::string error;
    if (scene.ownMesh.build(collectStaticGeometry(world), NavMeshSettings{}, error)) scene.mesh = &scene.ownMesh;
    else log("map: drawn without a navmesh: ", error);
}

struct LegendEntry {
    const char* name;
    const std::uint8_t* colour;
};
// Order of the legend from left to right. A null colour marks the scale bar, which is drawn as a
// five metre line instead of a swatch.
constexpr LegendEntry kLegend[] = {{"wall", mapcolours::wall},       {"floor", mapcolours::floor},
                                   {"movable", mapcolours::movable}, {"trigger", mapcolours::trigger},
                                   {"navmesh", mapcolours::navmesh}, {"obstacle", mapcolours::obstacle},
                                   {"place", mapcolours::place},     {"5 m", nullptr}};

int legendRow(const MapOptions& o) { return o.fontPixels + 8; }
// Room for a swatch, the word and a gap (the scale bar takes five metres).
int legendEntryWidth(const LegendEntry& e, float scale, const MapOptions& o) {
    // An estimate of two thirds of the font size per character, since the height is needed before
    // a font is opened. At 12 pixels "wall" gets 32, and the entry 20 + 32 + 16 = 68.
    const int text = int(std::strlen(e.name)) * o.fontPixels * 2 / 3;
    return (e.colour ? legendRow(o) : int(5 * scale) + 8) + text + 16;
}

// Walks the entries just as drawLegend does; change the start, the widths or the wrap test in
// both, or entries will fall outside the image. With 12 pixel text and a width of 200, "wall" and
// "floor" bring x to 150, and "movable" (92) opens a second row.
int legendHeight(int width, float scale, const MapOptions& o) {
    int rows = 1, x = 6;
    for (auto& e : kLegend) {
        const int w = legendEntryWidth(e, scale, o);
        // The x > 6 test keeps an entry wider than the image on its row instead of leaving an
        // empty one above it.
        if (x + w > width && x > 6) {
            ++rows;
            x = 6;
        }
        x += w;
    }
    return rows * legendRow(o) + 8;
}

bool frame(const Scene& scene, const MapOptions& options, MapImage& img, std::string& error) {
    // Starts inside out so that the first collider sets both corners; if it is still so after the
    // loop, there were none. The y of these vectors is the world's z.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto* c : scene.colliders) {
        const Bounds b = c->worldBounds();
        lo = glm::min(lo, Vec2(b.min.x, b.min.z));
        hi = glm::max(hi, Vec2(b.max.x, b.max.z));
    }
    if (lo.x > hi.x) {
        error = "nothing to draw: the scene has no colliders in the chosen heights";
        return false;
    }
    lo -= Vec2(options.marginMetres);
    hi += Vec2(options.marginMetres);
    const Vec2 extent = hi - lo;
    float scale = std::max(options.pixelsPerMetre, 0.01f);
    // Shrinks the scale until the longer side fits maxSide: 100 x 40 m at 20 pixels per metre with
    // a maxSide of 1000 drops to 10, giving 1000 x 400. The legend's height is added on top of
    // that limit.
    scale = std::min(scale, float(std::max(options.maxSide, 16)) / std::max(extent.x, extent.y));
    img.scale = scale;
    img.originXZ = Vec2(lo.x, hi.y);
    img.width = std::max(1, int(std::ceil(extent.x * scale)));
    img.mapHeight = std::max(1, int(std::ceil(extent.y * scale)));
    img.height = img.mapHeight + legendHeight(img.width, scale, options);
    img.rgba.assign(std::size_t(img.width) * std::size_t(img.height) * 4, 0);
    return true;
}

void drawColliders(Canvas& canvas, const MapImage& img, const std::vector<const Collider*>& colliders, Kind kind,
                   Colour colour) {
    std::vector<const Collider*> chosen;
    for (auto* c : colliders)
        if (kindOf(*c) == kind) chosen.push_back(c);
    // Lower storeys first, so that upper floors lie on top.
    std::sort(chosen.begin(), chosen.end(),
              [](const Collider* a, const Collider* b) { return a->worldBounds().max.y < b->worldBounds().max.y; });
    std::vector<Vec3> tris;
    for (auto* c : chosen) {
        tris.clear();
        c->worldTriangles(tris);
        // One shape per collider: its own triangles don't darken each other, while overlapping
        // colliders still add up.
        canvas.nextShape();
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            canvas.triangle(img.toPixel(tris[i]), img.toPixel(tris[i + 1]), img.toPixel(tris[i + 2]), colour);
    }
}

void drawNavMesh(Canvas& canvas, const MapImage& img, const NavMesh& mesh, const MapOptions& options) {
    std::vector<Vec2> pts;
    mesh.forEachPolygon([&](std::span<const Vec3> poly) {
        // The mean height of the corners decides for the whole polygon, so a slope with corners at
        // 0, 0, 3 and 3 counts as 1.5 and is drawn or left out entire.
        float y = 0;
        for (auto& v : poly) y += v.y;
        y /= float(poly.size());
        if (y < options.minY || y > options.maxY) return;
        pts.clear();
        for (auto& v : poly) pts.push_back(img.toPixel(v));
        canvas.polygon(pts, mapcolours::navmesh);
        canvas.outline(pts, mapcolours::navEdge);
    });
}

void drawObstacles(Canvas& canvas, const MapImage& img, World& world, const MapOptions& options) {
    for (auto* ob : world.findComponents<NavMeshObstacle>()) {
        const CarveBox b = ob->worldBox();
        if (!inRange(b.center.y - b.halfExtents.y, b.center.y + b.halfExtents.y, options)) continue;
        const float c = std::cos(b.yawRadians), s = std::sin(b.yawRadians);
        Vec2 pts[4];
        // Corners run round the box (--, +-, ++, -+), the order that both the fan and the outline
        // need, and are then turned by the yaw about y.
        for (int i = 0; i < 4; ++i) {
            const float lx = (i == 1 || i == 2) ? b.halfExtents.x : -b.halfExtents.x;
            const float lz = i >= 2 ? b.halfExtents.z : -b.halfExtents.z;
            pts[i] = img.toPixel(b.center + Vec3(c * lx + s * lz, 0, -s * lx + c * lz));
        }
        // An obstacle that is disabled or doesn't carve gets its outline without a fill.
        if (ob->carve && ob->enabled()) canvas.polygon(pts, mapcolours::obstacle);
        canvas.outline(pts, mapcolours::obstacle);
    }
}

bool labelled(const std::string& name, const MapOptions& options) {
    // Empty prefixes are passed over, as one would match every name. With no usable prefix no
    // places are drawn.
    for (auto& p : options.labelPrefixes)
        if (!p.empty() && name.compare(0, p.size(), p) == 0) return true;
    return false;
}

void drawPlaces(Canvas& canvas, const MapImage& img, World& world, const MapOptions& options, const LabelFont& font) {
    for (auto& o : world.objects()) {
        if (o->destroyPending() || !labelled(o->name(), options)) continue;
        const Vec3 p = o->position();
        if (p.y < options.minY || p.y > options.maxY) continue;
        const Vec2 px = img.toPixel(p);
        canvas.disc(px, 4, mapcolours::place);
        // Starts just right of the disc of radius 4, raised by about half the text height to sit
        // level with it.
        font.draw(canvas, o->name(), int(px.x) + 6, int(px.y) - options.fontPixels / 2 - 2);
    }
}

void drawLegend(Canvas& canvas, const MapImage& img, const MapOptions& options, const LabelFont& font) {
    static constexpr std::uint8_t ink[4] = {20, 20, 24, 255};
    static constexpr std::uint8_t rule[4] = {180, 180, 175, 255};
    const int row = legendRow(options);
    canvas.rect(0, img.mapHeight, img.width, 1, rule);
    int x = 6, y = img.mapHeight + 4;
    for (auto& e : kLegend) {
        const int w = legendEntryWidth(e, img.scale, options);
        if (x + w > img.width && x > 6) {
            x = 6;
            y += row;
        }
        if (e.colour) {
            // Raises faint colours to an alpha of at least 160, so the swatch of a nearly clear
            // layer can still be seen.
            const std::uint8_t c[4] = {e.colour[0], e.colour[1], e.colour[2], std::max<std::uint8_t>(e.colour[3], 160)};
            canvas.rect(x, y + 3, row - 6, row - 6, c);
            font.draw(canvas, e.name, x + row, y + 1, false);
        } else {
            // Uses the scale the map was framed with, after any shrinking, so the bar measures
            // true: 100 pixels at 20 per metre.
            const int len = int(5 * img.scale);
            canvas.rect(x, y + row / 2, len, 2, ink);
            canvas.rect(x, y + row / 2 - 3, 1, 8, ink);
            canvas.rect(x + len - 1, y + row / 2 - 3, 1, 8, ink);
            font.draw(canvas, e.name, x + len + 6, y + 1, false);
        }
        x += w;
    }
}

}  // namespace

// Fills out and returns true, or returns false with the reason in error when there are no
// colliders to frame. A missing navmesh or font only leaves out that part.
bool drawMap(World& world, const MapOptions& options, MapImage& out, std::string& error) {
    Scene scene;
    gather(world, options, scene);
    if (!frame(scene, options, out, error)) return false;
    Canvas canvas(out);
    canvas.clear(mapcolours::background);
    drawColliders(canvas, out, scene.colliders, Kind::Floor, mapcolours::floor);
    // Lies over the floors but under the walls, so walkable ground shows while walls stay on top.
    if (scene.mesh) drawNavMesh(canvas, out, *scene.mesh, options);
    drawColliders(canvas, out, scene.colliders, Kind::Wall, mapcolours::wall);
    drawColliders(canvas, out, scene.colliders, Kind::Movable, mapcolours::movable);
    drawColliders(canvas, out, scene.colliders, Kind::Trigger, mapcolours::trigger);
    drawObstacles(canvas, out, world, options);
    LabelFont font(options.fontPath, options.fontPixels);
    drawPlaces(canvas, out, world, options, font);
    drawLegend(canvas, out, options, font);
    return true;
}

bool renderMapPicture(World& world, const std::filesystem::path& png, std::string& error, const MapOptions& options) {
    MapImage img;
    if (!drawMap(world, options, img, error)) return false;
    // The last argument is the bytes per row: four channels, with no padding.
    if (!stbi_write_png(png.string().c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4)) {
        error = "cannot write " + png.string();
        return false;
    }
    return true;
}

}  // namespace vt
