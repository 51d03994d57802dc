// Animation clip files.
#include "FuzzSupport.h"
#include "platform/anim/ClipFile.h"

// The parse result is dereferenced only when it holds a clip; text that fails to parse ends the
// run quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    std::vector<vt::LoadError> errors;
    auto clip = vt::parseClipText(vt::fuzz::text(data, size), "fuzz.clip", "fuzz", errors);
    if (clip) (void)clip->length();
    return 0;
}
