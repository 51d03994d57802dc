#pragma once
// Opening a page in the system's browser. Only http and https addresses are
// opened, and only through SDL's URL opener (never a shell). Runs without a
// window (tests, scripts) record the page instead of opening it.
#include <string>
#include <string_view>

namespace vt {

struct WebPages {
    static bool useSystemBrowser;  // set by the program when it has a window
    static int opened;             // pages opened (or recorded) in this run
    static std::string lastOpened;
    static int refused;            // addresses that were not http or https

    static bool open(std::string_view url);
};

// The application store's product page of this game.
std::string storePageUrl();

}  // namespace vt
