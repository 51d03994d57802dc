// The language file, queried with the paths the game uses.
#include "FuzzSupport.h"
#include "platform/net/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    for (const char* path : {"//Languages/Language", "//LanguagesMenu/Language"}) {
        std::vector<std::vector<vt::XmlChild>> out;
        std::string error;
        vt::selectXmlChildren(vt::fuzz::text(data, size), path, out, error);
    }
    return 0;
}
