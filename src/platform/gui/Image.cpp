/*
 * Turns PNG bytes or files into bottom-up RGBA8 pixels and writes such pixels back out as PNG.
 * loadImageFile checks the file size, reads the file and hands the bytes to decodeImage, which
 * refuses bad input in stages: byte count, signature, header dimensions, decoded size, then the
 * pixel data. A failure returns false with a message in error, and out is touched only after the
 * pixels have decoded.
 */
#include "platform/gui/Image.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <spng.h>

// stb_image_write for screenshots and maps only: pictures are read with libspng.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vt {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Lets unique_ptr free the decoder context on the early returns of decodeImage as well as at its
// end.
struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

std::string spngError(const char* what, int code) { return std::string(what) + ": " + spng_strerror(code); }

}  // namespace

bool decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits, GuiImage& out, std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    if (bytes.size() > limits.maxBytes) {
        error = "image data too large (" + std::to_string(bytes.size()) + " bytes, limit " +
                std::to_string(limits.maxBytes) + ")";
        return false;
    }
    // The length is tested first so that memcmp cannot read past the end of a short input.
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
        error = "not a PNG image";
        return false;
    }
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(0));
    if (!ctx) {
        error = "out of memory";
        return false;
    }
    // Ancillary chunks (text, profiles) are skipped past a small cache so that
    // a picture cannot ask for more memory than its pixels.
    spng_set_chunk_limits(ctx.get(), limits.maxBytes, 1u << 20);
    // Set before the header is read, so that spng_get_ihdr itself refuses an oversized picture
    // with one of the user-limit codes handled below.
    spng_set_image_limits(ctx.get(), std::uint32_t(limits.maxDimension), std::uint32_t(limits.maxDimension));
    // The context reads straight from the caller's buffer, so bytes must stay alive until decoding
    // ends.
    if (int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) {
        error = spngError("not a readable image", rc);
        return false;
    }
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) {
        if (rc == SPNG_EWIDTH || rc == SPNG_EHEIGHT || rc == SPNG_EUSER_WIDTH || rc == SPNG_EUSER_HEIGHT)
            error = "image exceeds the limit of " + std::to_string(limits.maxDimension) + "x" +
                    std::to_string(limits.maxDimension);
        else
            error = spngError("not a readable image", rc);
        return false;
    }
    // Widened to 64 bits for the product w * h * 4: a limit of 32768 would allow 4294967296 bytes,
    // one more than 32 bits can hold.
    const long long w = ihdr.width, h = ihdr.height;
    if (w <= 0 || h <= 0 || w > limits.maxDimension || h > limits.maxDimension) {
        error = "image " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the limit of " +
                std::to_string(limits.maxDimension) + "x" + std::to_string(limits.maxDimension);
        return false;
    }
    std::size_t size = 0;
    // The row copies below rely on exactly four bytes per pixel without padding, so a 3x2 picture
    // must give 24. A different size comes with rc 0, hence the substitute overflow code in the
    // message.
    if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size); rc || size != std::size_t(w * h * 4)) {
        error = spngError("image decoding failed", rc ? rc : SPNG_EOVERFLOW);
        return false;
    }
    std::vector<std::uint8_t> pixels(size);
    // Decoding into a local buffer keeps a picture that breaks off halfway out of the caller's
    // image. The TRNS flag turns a transparency chunk into alpha values.
    if (int rc = spng_decode_image(ctx.get(), pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        error = spngError("image decoding failed", rc);
        return false;
    }
    // Rows bottom-up, as GL reads them.
    const std::size_t row = std::size_t(w) * 4;
    out.rgba.resize(size);
    // With h = 3, decoded row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (long long y = 0; y < h; ++y)
        std::memcpy(out.rgba.data() + std::size_t(h - 1 - y) * row, pixels.data() + std::size_t(y) * row, row);
    out.width = int(w);
    out.height = int(h);
    ++out.version;
    return true;
}

bool loadImageFile(const std::filesystem::path& file, const ImageLimits& limits, GuiImage& out, std::string& error) {
    std::error_code ec;
    // Asking for the size first keeps an oversized file from being read into memory; the
    // error_code form reports a missing file without throwing.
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
    // A file that cannot be opened yields an empty vector, which decodeImage reports as missing
    // data.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!decodeImage(bytes, limits, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool writePngBottomUp(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
                      std::string& error) {
    // The buffer may be longer than needed but not shorter: 2x2 pixels need 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        error = "no pixels to write";
        return false;
    }
    // stb_image_write takes the first row as the top of the picture, so bottom-up rows would come
    // out upside down without the flip.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace vt
