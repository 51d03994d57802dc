#pragma once
// PNG decoding (libspng) and writing (stb_image_write), with limits checked
// from the header before any pixel is decoded.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/gui/Gui.h"

namespace vt {

struct ImageLimits {
    int maxDimension = 4096;
    std::size_t maxBytes = 16u << 20;  // encoded input
};

// Decodes PNG bytes (nothing else: the signature is checked first) to RGBA8
// with rows bottom-up (ready for GL).
bool decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits, GuiImage& out, std::string& error);
bool loadImageFile(const std::filesystem::path& file, const ImageLimits& limits, GuiImage& out, std::string& error);
// Writes RGBA8 pixels whose rows run bottom-up (as glReadPixels gives them).
bool writePngBottomUp(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
                      std::string& error);

}  // namespace vt
