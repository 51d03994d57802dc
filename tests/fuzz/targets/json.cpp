// The remote configuration and the geolocation answer (one reader for both).
#include "FuzzSupport.h"
#include "platform/net/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    std::string error;
    auto values = vt::readJsonStrings(vt::fuzz::text(data, size), error);
    if (values) (void)values->size();
    return 0;
}
