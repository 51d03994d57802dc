/*
 * Paints square RGBA textures from seeded integer hashes, so a given name yields the same pixels
 * on every run. Hashes feed lattice noise, noise is summed into octaves, and painter functions
 * turn a point u, v in 0..1 into a colour by blending, darkening and staining.
 * makeProceduralTexture looks the painter up by name and runs it once per texel. Whole-number cell
 * counts and wrapped lattice indices let opposite edges of a texture meet.
 */
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vt {

namespace {

constexpr int N = kProceduralTextureSize;

std::uint32_t hash3(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1: the largest
// is 16777215 / 16777216.
float hashUnit(int x, int y, std::uint32_t seed) { return float(hash3(x, y, seed) >> 8) / float(1u << 24); }
// The % operator keeps the sign of v, hence the second step: wrap(-1, 5) goes from -1 to 4, and 4
// % 5 is 4. period must be above 0.
int wrap(int v, int period) { return ((v % period) + period) % period; }
float smooth(float t) { return t * t * (3 - 2 * t); }
float mix(float a, float b, float t) { return a + (b - a) * t; }

// Value noise that repeats every px by py cells; x and y in cells.
float noise(float x, float y, int px, int py, std::uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = smooth(x - float(ix)), fy = smooth(y - float(iy));
    // Corners are wrapped before hashing, so with px = 4 the corner at 4 takes the value of corner
    // 0 and the edges join.
    auto h = [&](int a, int b) { return hashUnit(wrap(a, px), wrap(b, py), seed); };
    return mix(mix(h(ix, iy), h(ix + 1, iy), fx), mix(h(ix, iy + 1), h(ix + 1, iy + 1), fx), fy);
}

// Fractal noise over the texture, u and v in 0..1, seamless; pu and pv cells
// across at the coarsest octave (stretched noise for grain when they differ).
float fbm2(float u, float v, int pu, int pv, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // noise wraps at the same doubled count that scales u and v, so each octave still repeats
        // after one tile.
        sum += amp * noise(u * float(pu), v * float(pv), pu, pv, seed + std::uint32_t(o) * 101u);
        total += amp;
        amp *= 0.5f;
        pu *= 2;
        pv *= 2;
    }
    // Dividing by the summed weights keeps the result in 0..1; three octaves add up to 0.5 + 0.25
    // + 0.125 = 0.875. octaves must be at least 1, or this is 0 / 0.
    return sum / total;
}
float fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    return fbm2(u, v, period, period, octaves, seed);
}

struct Rgb {
    float r, g, b;
};
Rgb lerp(Rgb a, Rgb b, float t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }
Rgb scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

using Painter = std::function<Rgb(float u, float v)>;

// Floor planks running along u, with grain, joints and wear.
Rgb wood(float u, float v) {
    const int rows = 6;
    const float row = v * rows;
    const int plank = int(std::floor(row));
    const float across = row - float(plank);
    const float shift = hashUnit(plank, 0, 11);
    // Plank ends: two joints per plank length, placed per row.
    const float along = std::fmod(u + shift, 1.0f);
    // The plank number is part of the seed, so the grain breaks off between rows. One cell along u
    // against 24 along v stretches it lengthwise; u + shift may pass 1, which noise wraps.
    const float grain = fbm2(u + shift, v, 1, 24, 4, 5 + std::uint32_t(plank));
    const float rings = 0.5f + 0.5f * std::sin((v * rows * 3 + grain * 9) * 6.2831f);
    Rgb base = lerp({0.30f, 0.17f, 0.09f}, {0.46f, 0.29f, 0.16f}, 0.4f * rings + 0.6f * grain);
    base = scale(base, 0.75f + 0.45f * hashUnit(plank, 1, 13));
    const float edge = std::min(across, 1 - across);
    if (edge < 0.035f) base = scale(base, 0.35f);
    if (along < 0.006f || along > 0.994f) base = scale(base, 0.4f);
    const float wear = fbm(u, v, 3, 3, 77);
    return scale(base, 0.8f + 0.3f * wear);
}

// Rough vertical boards on walls and sheds.
Rgb boards(float u, float v) {
    const int cols = 5;
    const float col = u * cols;
    const int board = int(std::floor(col));
    const float across = col - float(board);
    const float grain = fbm2(u, v, 20, 2, 4, 21 + std::uint32_t(board));
    Rgb base = lerp({0.22f, 0.16f, 0.11f}, {0.40f, 0.31f, 0.22f}, grain);
    base = scale(base, 0.7f + 0.4f * hashUnit(board, 3, 17));
    if (std::min(across, 1 - across) < 0.04f) base = scale(base, 0.3f);
    const float dirt = fbm(u, v, 2, 4, 23);
    return scale(base, 0.65f + 0.5f * dirt);
}

// Faded patterned wallpaper: stripes and a small repeated motif, stained.
Rgb wallpaper(float u, float v) {
    const Rgb paper{0.55f, 0.47f, 0.36f};
    const Rgb ink{0.32f, 0.18f, 0.16f};
    const float stripe = std::fmod(u * 8, 1.0f);
    float pattern = (stripe > 0.46f && stripe < 0.54f) ? 0.6f : 0;
    const float cu = std::fmod(u * 8, 1.0f) - 0.5f, cv = std::fmod(v * 8, 1.0f) - 0.5f;
    // Distance from the cell centre, squeezed in u and rippled by a cosine with five peaks per
    // turn; the band from 0.14 to 0.24 then traces a five-lobed outline instead of a circle.
    const float flower = std::sqrt(cu * cu * 1.6f + cv * cv) + 0.12f * std::cos(std::atan2(cv, cu) * 5);
    if (flower < 0.24f && flower > 0.14f) pattern = std::max(pattern, 0.8f);
    // The comparison counts as 0 or 1, which gives faint dashes beside the cell's vertical edges:
    // v * 64 repeats every 4 texels, 2 off and 2 on.
    if (std::abs(stripe - 0.5f) > 0.4f && flower > 0.3f) pattern = std::max(pattern, 0.25f * (std::fmod(v * 64, 1.0f) > 0.5f));
    Rgb c = lerp(paper, ink, pattern * 0.7f);
    const float age = fbm(u, v, 4, 5, 31);
    const float stain = std::clamp((fbm(u, v, 2, 4, 37) - 0.62f) * 3, 0.0f, 1.0f);
    c = scale(c, 0.85f + 0.2f * age);
    return lerp(c, {0.30f, 0.24f, 0.15f}, stain * 0.5f);
}

Rgb plaster(float u, float v) {
    const float n = fbm(u, v, 4, 6, 41);
    Rgb c = lerp({0.48f, 0.46f, 0.42f}, {0.66f, 0.64f, 0.58f}, n);
    // Hairline cracks, only here and there.
    const float crack = std::abs(fbm(u, v, 3, 5, 43) - 0.5f);
    const float where = fbm(u, v, 2, 2, 45);
    // crack is small where the noise crosses 0.5, which happens along thin contour lines; the
    // coarse mask in where keeps them to a few patches.
    if (crack < 0.006f && where > 0.58f) c = scale(c, 0.7f);
    const float damp = std::clamp((fbm(u, v, 2, 3, 47) - 0.6f) * 3, 0.0f, 1.0f);
    return lerp(c, {0.30f, 0.28f, 0.22f}, damp);
}

Rgb tiles(float u, float v) {
    // Must stay even: column 3 and column 0 of the next repeat then differ in parity, so the
    // checker continues over the seam.
    const int n = 4;
    const float tu = u * n, tv = v * n;
    const int ix = int(std::floor(tu)), iy = int(std::floor(tv));
    const float fu = tu - float(ix), fv = tv - float(iy);
    if (std::min({fu, fv, 1 - fu, 1 - fv}) < 0.04f) return scale({0.28f, 0.27f, 0.24f}, 0.7f + 0.3f * fbm(u, v, 16, 2, 51));
    const bool checker = ((ix + iy) & 1) != 0;
    Rgb c = checker ? Rgb{0.62f, 0.62f, 0.58f} : Rgb{0.20f, 0.22f, 0.22f};
    c = scale(c, 0.85f + 0.2f * hashUnit(ix, iy, 53));
    return scale(c, 0.8f + 0.25f * fbm(u, v, 4, 4, 55));
}

Rgb grass(float u, float v) {
    const float n = fbm(u, v, 8, 5, 61);
    // With texel centres as input, u * N is x + 0.5 and the cast gives x, so each texel gets its
    // own brightness.
    const float blades = hashUnit(int(u * N), int(v * N), 63);
    Rgb c = lerp({0.08f, 0.13f, 0.05f}, {0.22f, 0.30f, 0.11f}, n);
    c = scale(c, 0.7f + 0.5f * blades);
    const float dry = std::clamp((fbm(u, v, 2, 3, 65) - 0.55f) * 3, 0.0f, 1.0f);
    return lerp(c, {0.30f, 0.27f, 0.14f}, dry * 0.5f);
}

// Pebbles from a grid of jittered cells (nearest cell centre wins).
float cells(float u, float v, int n, std::uint32_t seed, int& cellX, int& cellY) {
    const float x = u * n, y = v * n;
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    float best = 9, second = 9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx, cy = iy + dy;
            // The position uses the unwrapped cell and the jitter the wrapped one: past the right
            // edge, cell n sits at n but has the jitter of cell 0, so stones match over the seam.
            const float px = float(cx) + hashUnit(wrap(cx, n), wrap(cy, n), seed);
            const float py = float(cy) + hashUnit(wrap(cx, n), wrap(cy, n), seed + 1);
            const float d = std::hypot(x - px, y - py);
            if (d < best) {
                second = best;
                best = d;
                cellX = wrap(cx, n);
                cellY = wrap(cy, n);
            } else if (d < second) {
                second = d;
            }
        }
    return second - best;  // distance to the cell border
}

Rgb gravel(float u, float v) {
    int cx = 0, cy = 0;
    const float border = cells(u, v, 24, 71, cx, cy);
    Rgb c = lerp({0.25f, 0.24f, 0.22f}, {0.52f, 0.50f, 0.46f}, hashUnit(cx, cy, 73));
    c = scale(c, std::clamp(border * 6, 0.25f, 1.0f));
    return scale(c, 0.8f + 0.3f * fbm(u, v, 16, 2, 75));
}

Rgb metal(float u, float v) {
    const float brushed = fbm2(u, v, 1, 2, 2, 81) * 0.3f + fbm2(u, v, 2, 64, 4, 83) * 0.7f;
    Rgb c = lerp({0.30f, 0.31f, 0.32f}, {0.50f, 0.51f, 0.52f}, brushed);
    const float rust = std::clamp((fbm(u, v, 3, 5, 85) - 0.52f) * 4, 0.0f, 1.0f);
    return lerp(c, {0.35f, 0.16f, 0.07f}, rust);
}

Rgb fabric(float u, float v) {
    const float x = u * 96, y = v * 96;
    // Parity picks which thread lies on top. 96 is even, so the weave carries on over the seam.
    const bool over = (int(std::floor(x)) + int(std::floor(y))) & 1;
    const float thread = over ? 0.5f + 0.5f * std::sin(std::fmod(x, 1.0f) * 3.14159f)
                              : 0.5f + 0.5f * std::sin(std::fmod(y, 1.0f) * 3.14159f);
    Rgb c = lerp({0.28f, 0.10f, 0.10f}, {0.45f, 0.20f, 0.18f}, thread);
    return scale(c, 0.75f + 0.35f * fbm(u, v, 4, 4, 91));
}

Rgb brick(float u, float v) {
    const int rows = 8, cols = 4;
    const float row = v * rows;
    const int r = int(std::floor(row));
    // Odd rows move by half a brick. The row count is even, so shifted row 7 meets unshifted row 0
    // of the next repeat.
    const float shiftedU = u * cols + ((r & 1) ? 0.5f : 0.0f);
    const int c = int(std::floor(shiftedU));
    const float fu = shiftedU - float(c), fv = row - float(r);
    if (fu < 0.04f || fv < 0.08f) return scale({0.36f, 0.34f, 0.30f}, 0.7f + 0.3f * fbm(u, v, 16, 2, 101));
    // In shifted rows the index reaches 4 at the right edge; wrapped to 0 it takes the colour of
    // the half brick on the left, making one brick across the seam.
    Rgb base = lerp({0.30f, 0.12f, 0.08f}, {0.48f, 0.22f, 0.14f}, hashUnit(wrap(c, cols), r, 103));
    return scale(base, 0.75f + 0.35f * fbm(u, v, 8, 4, 105));
}

Rgb dirt(float u, float v) {
    const float n = fbm(u, v, 4, 6, 111);
    Rgb c = lerp({0.13f, 0.09f, 0.06f}, {0.32f, 0.24f, 0.16f}, n);
    const float pebble = hashUnit(int(u * N / 3), int(v * N / 3), 113);
    if (pebble > 0.97f) c = scale(c, 1.4f);
    return c;
}

Rgb stone(float u, float v) {
    int cx = 0, cy = 0;
    const float border = cells(u, v, 5, 121, cx, cy);
    Rgb c = lerp({0.26f, 0.26f, 0.25f}, {0.44f, 0.43f, 0.40f}, hashUnit(cx, cy, 123));
    c = scale(c, 0.7f + 0.45f * fbm(u, v, 8, 5, 125));
    if (border < 0.05f) c = scale(c, 0.3f + 6 * border);
    const float moss = std::clamp((fbm(u, v, 3, 4, 127) - 0.6f) * 3, 0.0f, 1.0f);
    return lerp(c, {0.12f, 0.16f, 0.07f}, moss * 0.6f);
}

struct Entry {
    std::string_view name;
    Painter paint;
};

// Built on first use and kept until exit. Its order is also that of proceduralTextureNames, and
// the names are views of string literals, so copies of them stay valid.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        {"wood", wood},       {"boards", boards}, {"wallpaper", wallpaper}, {"plaster", plaster},
        {"tiles", tiles},     {"grass", grass},   {"gravel", gravel},       {"metal", metal},
        {"fabric", fabric},   {"brick", brick},   {"dirt", dirt},           {"stone", stone},
    };
    return list;
}

std::uint8_t toByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

const std::vector<std::string_view>& proceduralTextureNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (auto& e : entries()) n.push_back(e.name);
        return n;
    }();
    return names;
}

bool isProceduralTexture(std::string_view name) {
    return std::any_of(entries().begin(), entries().end(), [&](const Entry& e) { return e.name == name; });
}

// Returns before touching out when the name is unknown; otherwise fills 256 * 256 * 4 = 262144
// bytes, overwriting what was there.
bool makeProceduralTexture(std::string_view name, GuiImage& out) {
    auto it = std::find_if(entries().begin(), entries().end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries().end()) return false;
    out.width = out.height = N;
    out.rgba.resize(std::size_t(N) * N * 4);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Sampling at texel centres keeps u and v between 0.5 / 256 and 255.5 / 256. Painters
            // rely on values below 1 for their row and column numbers.
            const Rgb c = it->paint((float(x) + 0.5f) / N, (float(y) + 0.5f) / N);
            std::uint8_t* p = &out.rgba[(std::size_t(y) * N + x) * 4];
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
            p[3] = 255;
        }
    ++out.version;
    return true;
}

}  // namespace vt
