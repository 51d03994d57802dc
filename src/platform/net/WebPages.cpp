/*
 * Checks a page address, counts it as opened or refused, and passes it to the system browser only
 * when useSystemBrowser is set. The counters and the last address are static, so they add up over
 * the whole run.
 */
#include "platform/net/WebPages.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/net/Http.h"

namespace vt {

bool WebPages::useSystemBrowser = false;
int WebPages::opened = 0;
std::string WebPages::lastOpened;
int WebPages::refused = 0;

VT_CLASS_VALUE(WebPages, opened);
VT_CLASS_VALUE(WebPages, lastOpened);
VT_CLASS_VALUE(WebPages, refused);

bool WebPages::open(std::string_view url) {
    if (!isWebAddress(url)) {
        ++refused;
        log("page not opened, not an http or https address: '", url, "'");
        return false;
    }
    ++opened;
    // The copy also gives SDL_OpenURL the null-terminated text that a string_view does not
    // promise.
    lastOpened = std::string(url);
    log("open page ", lastOpened);
    if (!useSystemBrowser) return true;
    if (SDL_OpenURL(lastOpened.c_str()) != 0) {
        log("the browser could not be opened: ", SDL_GetError());
        return false;
    }
    return true;
}

std::string storePageUrl() { return "https://play.google.com/store/apps/details?id=com.vettra.game"; }

}  // namespace vt
