/*
 * Fetches two small web answers without blocking the frame loop. One component searches a text
 * page for markers and keeps the unit identifier found after each in static strings; the other
 * reads a JSON answer about the player's location and writes three of its values into text
 * elements. Both launch a coroutine from start, and a network error leaves the identifiers or
 * texts as they were.
 */
#include "ads/AdsFromLink.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/net/NetSettings.h"
#include "platform/gui/Gui.h"

namespace vt {

VT_COMPONENT(AdsFromLink) {
    d.field("link", &AdsFromLink::link);
    d.field("Interstitial", &AdsFromLink::Interstitial);
    d.field("Banner", &AdsFromLink::Banner);
    d.field("Reward", &AdsFromLink::Reward);
}
VT_COMPONENT(Locating) {
    d.field("textContinent", &Locating::textContinent).required();
    d.field("textCountry", &Locating::textCountry).required();
    d.field("textCity", &Locating::textCity).required();
}

namespace {
// UiText wins if the object has both kinds of text; an object with neither is left alone.
void showText(Object& o, const std::string& text) {
    if (auto* t = o.get<UiText>()) t->text = text;
    else if (auto* g = o.get<GuiText>()) g->text = text;
}
}  // namespace

// Finds the marker, then the first unit prefix from there on, and cuts out a fixed length. With
// marker "banner=" at position 0 and the prefix right behind it, the cut starts at 7 and takes 38
// characters, or fewer if the text ends sooner. An empty marker would match at position 0 of any
// text, hence the first check.
std::string unitIdAfterMarker(std::string_view text, std::string_view marker) {
    if (marker.empty()) return {};
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {};
    const std::size_t id = text.find(AdsFromLink::kUnitPrefix, at);
    if (id == std::string_view::npos) return {};
    return std::string(text.substr(id, AdsFromLink::kUnitLength));
}

void AdsFromLink::start() { startSequence(fetch()); }

Sequence AdsFromLink::fetch() {
    request_ = HttpRequest::get(link);
    co_await until([this] { return request_->done(); });
    if (request_->isNetworkError()) {
        log(request_->error());
        co_return;
    }
    const std::string& text = request_->body();
    if (auto id = unitIdAfterMarker(text, Interstitial); !id.empty()) interstitialIdLink = id;
    if (auto id = unitIdAfterMarker(text, Banner); !id.empty()) bannerIdLink = id;
    if (auto id = unitIdAfterMarker(text, Reward); !id.empty()) rewardIdLink = id;
    log("interstitial ", interstitialIdLink, ", banner ", bannerIdLink, ", reward ", rewardIdLink);
}

void Locating::start() {
    if (!WebAddresses::geoUrl.empty()) startSequence(fetch());
}

Sequence Locating::fetch() {
    request_ = HttpRequest::get(WebAddresses::geoUrl);
    co_await until([this] { return request_->done(); });
    if (request_->isNetworkError()) co_return;
    std::string error;
    const auto answer = readJsonStrings(request_->body(), error);
    if (!answer) co_return;
    // A key absent from the answer gives an empty string, which blanks the text on screen.
    const auto value = [&](const char* key) {
        auto it = answer->find(key);
        return it == answer->end() ? std::string() : it->second;
    };
    showText(*textContinent, value("continent"));
    showText(*textCountry, value("countryName"));
    showText(*textCity, value("cityName"));
}

}  // namespace vt
