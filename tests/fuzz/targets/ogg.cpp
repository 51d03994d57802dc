/*
 * Hands raw bytes to the Ogg decoder and reads the length of any resulting clip.
 */
#include "FuzzSupport.h"
#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    std::string error;
    auto clip = vt::AudioClip::fromOgg({data, size}, "fuzz", error);
    if (clip) (void)clip->length();
    return 0;
}
