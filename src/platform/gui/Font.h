#pragma once
// Text through SDL2_ttf (FreeType + HarfBuzz). Measuring and rasterising need
// no window, so text layout works in headless runs too.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/gui/Gui.h"

typedef struct _TTF_Font TTF_Font;

namespace vt {

class Fonts {
public:
    static Fonts& instance();
    ~Fonts();

    // The font file to use from now on (an asset font on the phone).
    void setFontFile(std::filesystem::path file);
    // Whether a font could be opened; `error` says why not.
    bool available();
    const std::string& error() const { return error_; }

    // Size of a block of lines (split at '\n') in pixels.
    Vec2 measure(std::string_view utf8, int pixelSize);
    // White text with coverage in alpha, RGBA8 rows bottom-up; false if nothing to draw.
    bool rasterize(std::string_view utf8, int pixelSize, TextAlign align, GuiImage& out);
    // Whether the font has a glyph for the code point.
    bool hasGlyph(char32_t codePoint);

private:
    Fonts() = default;
    TTF_Font* font(int pixelSize);
    void closeAll();

    std::filesystem::path file_;
    std::map<int, TTF_Font*> open_;
    std::string error_;
    bool triedInit_ = false, initOk_ = false;
};

}  // namespace vt
