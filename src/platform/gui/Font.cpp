/*
 * Opens fonts through SDL_ttf on demand and turns UTF-8 text into sizes or pixel blocks.
 * Measuring, rasterising and the glyph check all go through font(), which starts the library,
 * picks a file and keeps one open handle per pixel size. Rasterising takes its image size from
 * measure(), so both must split lines and step down rows in the same way. On failure font()
 * returns null and leaves the reason in error_.
 */
#include "platform/gui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace vt {

namespace {

const char* const kDefaultFonts[] = {
    "assets/fonts/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Keeps empty lines: "a\n" gives "a" and "", so a trailing newline still takes up a row.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        lines.emplace_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

constexpr int kMaxPixelSize = 512;

}  // namespace

Fonts& Fonts::instance() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() { closeAll(); }

void Fonts::closeAll() {
    // Handles may be closed only while SDL_ttf is running; after its shutdown they are just
    // forgotten.
    if (TTF_WasInit())
        for (auto& [size, f] : open_) TTF_CloseFont(f);
    open_.clear();
}

void Fonts::setFontFile(std::filesystem::path file) {
    // open_ is keyed by size alone, so handles of the old file must go or they would be returned
    // for the new one.
    closeAll();
    file_ = std::move(file);
    error_.clear();
}

TTF_Font* Fonts::font(int pixelSize) {
    // Clamping before the lookup makes sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = open_.find(pixelSize); it != open_.end()) return it->second;
    if (!triedInit_) {
        // Start-up is tried once; a failure is remembered, and later calls return null.
        triedInit_ = true;
        initOk_ = TTF_WasInit() || TTF_Init() == 0;
        if (!initOk_) error_ = std::string("SDL_ttf: ") + TTF_GetError();
    }
    if (!initOk_) return nullptr;
    if (file_.empty()) {
        for (const char* candidate : kDefaultFonts)
            if (std::filesystem::exists(candidate)) {
                file_ = candidate;
                break;
            }
        if (file_.empty()) {
            error_ = "no font file found (install fonts-dejavu-core)";
            return nullptr;
        }
    }
    TTF_Font* f = TTF_OpenFont(file_.string().c_str(), pixelSize);
    if (!f) {
        error_ = "cannot open font " + file_.string() + ": " + TTF_GetError();
        return nullptr;
    }
    // Only successful opens are stored, so a failed size is tried again on the next call.
    open_[pixelSize] = f;
    return f;
}

bool Fonts::available() { return font(16) != nullptr; }

bool Fonts::hasGlyph(char32_t cp) {
    TTF_Font* f = font(16);
    return f && TTF_GlyphIsProvided32(f, Uint32(cp));
}

Vec2 Fonts::measure(std::string_view text, int pixelSize) {
    TTF_Font* f = font(pixelSize);
    if (!f || text.empty()) return {0, 0};
    const auto lines = splitLines(text);
    int width = 0;
    for (auto& line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) width = std::max(width, w);
    }
    // Height counts empty lines too: three lines at a line skip of 20 give 60.
    return {float(width), float(TTF_FontLineSkip(f) * int(lines.size()))};
}

bool Fonts::rasterize(std::string_view text, int pixelSize, TextAlign align, GuiImage& out) {
    TTF_Font* f = font(pixelSize);
    if (!f || text.empty()) return false;
    const Vec2 size = measure(text, pixelSize);
    const int w = int(size.x), h = int(size.y), skip = TTF_FontLineSkip(f);
    // Text of nothing but newlines has height but no width; it stops here with `out` untouched.
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    const SDL_Color white{255, 255, 255, 255};
    int top = 0;  // row from the top of the block
    for (auto& line : splitLines(text)) {
        if (!line.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white)) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
                SDL_FreeSurface(s);
                if (rgba) {
                    const int lw = std::min(rgba->w, w);
                    // With w = 100 and lw = 60, x0 is 0 for left, 20 for center and 40 for right.
                    const int x0 = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (w - lw) / 2 : w - lw;
                    SDL_LockSurface(rgba);
                    for (int y = 0; y < rgba->h && top + y < h; ++y) {
                        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                        // Flips rows to bottom-up: with h = 40, text row 0 is written to image row
                        // 39.
                        std::uint8_t* dst = out.rgba.data() + (std::size_t(h - 1 - (top + y)) * w + x0) * 4;
                        std::memcpy(dst, src, std::size_t(lw) * 4);
                    }
                    SDL_UnlockSurface(rgba);
                    SDL_FreeSurface(rgba);
                }
            }
        }
        // Advances even when a line is empty or failed to render, so later lines keep their place.
        top += skip;
    }
    ++out.version;
    return true;
}

}  // namespace vt
