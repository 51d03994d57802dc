#include "platform/gui/Image.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

// Static copies so that another library of ours may carry its own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vt {

bool decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits, GuiImage& out, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    if (bytes.size() > limits.maxBytes || bytes.size() > std::size_t(INT32_MAX)) {
        error = "image data too large (" + std::to_string(bytes.size()) + " bytes, limit " +
                std::to_string(limits.maxBytes) + ")";
        return false;
    }
    const int len = int(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &channels)) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return false;
    }
    if (w <= 0 || h <= 0 || w > limits.maxDimension || h > limits.maxDimension) {
        error = "image " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the limit of " +
                std::to_string(limits.maxDimension) + "x" + std::to_string(limits.maxDimension);
        return false;
    }
    stbi_set_flip_vertically_on_load_thread(1);
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("image decoding failed: ") + stbi_failure_reason();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
    ++out.version;
    stbi_image_free(pixels);
    return true;
}

bool loadImageFile(const std::filesystem::path& file, const ImageLimits& limits, GuiImage& out, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return false;
    }
    if (size > limits.maxBytes) {
        error = file.string() + " is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!decodeImage(bytes, limits, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool writePngBottomUp(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
                      std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        error = "no pixels to write";
        return false;
    }
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace vt
