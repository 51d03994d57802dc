// Console scripts, and the value comparisons their expectations make.
#include "FuzzSupport.h"
#include "platform/console/Console.h"
#include "platform/console/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzz::quiet();
    vt::Script script;
    std::string error;
    // The result is not checked, so commands left in the script by a failed parse are compared
    // too.
    vt::parseScript(std::string(vt::fuzz::text(data, size)), "fuzz.vts", script, error);
    for (const auto& c : script.commands) {
        // Three arguments are indexed below, so shorter commands are skipped.
        if (c.args.size() < 3) continue;
        bool holds = false;
        vt::compareValues(c.args[0], c.args[1], c.args[2], holds, error);
    }
    return 0;
}
