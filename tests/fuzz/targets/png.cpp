// Pictures: textures and downloaded promotion pictures take the same path.
#include "FuzzSupport.h"
#include "platform/gui/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    vt::GuiImage img;
    std::string error;
    if (vt::decodeImage({data, size}, vt::ImageLimits{1024, 4u << 20}, img, error))
        (void)img.rgba.at(img.rgba.size() - 1);
    return 0;
}
