/*
 * Downloads the advertising configuration, then asks for the player's country, and opens scene 1
 * whichever way those steps end. The downloads run as one sequence waiting on request_, while
 * update() runs beside it and cuts it short on the pause button or after kLongestWait. Both paths
 * meet in openMenu(), where menuRequested_ lets only the first through. What was learned stays in
 * MyData and OUR_ADS.
 */
#include "ads/JSONReader.h"

#include <chrono>

#include "ads/MyData.h"
#include "ads/RemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/net/NetSettings.h"

namespace vt {

bool JSONReader::OUR_ADS = true;
float JSONReader::secondsOnLoader = 0;

VT_CLASS_VALUE(JSONReader, OUR_ADS);
VT_CLASS_VALUE(JSONReader, secondsOnLoader);

VT_COMPONENT(JSONReader) { d.field("json", &JSONReader::json); }

namespace {

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Two requests one after the other stay inside the loader's longest wait.
HttpLimits loaderLimits() {
    // Two requests at their full 4.5 s take 9 s, under the 9.5 s of kLongestWait; with 5 s each,
    // update() could cut off the second.
    HttpLimits limits;
    limits.connectTimeoutMs = 3000;
    limits.totalTimeoutMs = 4500;
    return limits;
}

bool failed(const HttpRequest& r) { return r.isNetworkError() || r.isHttpError(); }

}  // namespace

void JSONReader::start() {
    // Set before the sequence starts, because openMenu() measures from it and can be reached
    // without any download when no address is set.
    startedAt_ = wallSeconds();
    startSequence(fetchConfiguration());
}

void JSONReader::update() {
    if (menuRequested_) return;
    const bool back = Input::getButton("pause");
    if (!back && wallSeconds() - startedAt_ <= kLongestWait) return;
    log(back ? "back key: the menu opens now" : "the network took too long: the menu opens now");
    // Nothing more is read: what has not been copied stays absent for this run.
    stopAllSequences();
    openMenu();
}

Sequence JSONReader::fetchConfiguration() {
    if (WebAddresses::configUrl.empty()) {
        log("no remote configuration address set: nothing fetched");
        openMenu();
        co_return;
    }
    request_ = HttpRequest::get(WebAddresses::configUrl, loaderLimits());
    co_await until([this] { return request_->done(); });
    if (failed(*request_)) {
        log(request_->error());
        openMenu();
        co_return;
    }
    json = request_->body();
    readConfiguration();
    // Asked even when the configuration could not be read, since OUR_ADS does not depend on it.
    co_await detectCountry();
    openMenu();
}

void JSONReader::readConfiguration() {
    // An unreadable document leaves MyData untouched: nothing is copied until the whole text has
    // parsed.
    const auto config = readRemoteConfig(json);
    if (!config) {
        log("catch Get Text");
        return;
    }
    for (const char* member : {"velmo_app_id", "velmo_banner", "velmo_interstitial", "our_ads_inter_activation",
                               "our_ads_inter_link_url", "our_ads_inter_image_url"})
        log(member, ": ", config->at(member));
    copyIntoMyData(*config);
}

Sequence JSONReader::detectCountry() {
    if (WebAddresses::geoUrl.empty()) {
        log("no geolocation address set: own promotion stays allowed");
        co_return;
    }
    request_ = HttpRequest::get(WebAddresses::geoUrl, loaderLimits());
    co_await until([this] { return request_->done(); });
    if (failed(*request_)) {
        log(request_->error());
        co_return;
    }
    // Only a definite no clears the flag; an unreadable answer gives nullopt and, like a failed
    // request, leaves OUR_ADS as it was.
    if (const auto allowed = ownAdsAllowedByCountry(request_->body()); allowed && !*allowed) OUR_ADS = false;
}

void JSONReader::openMenu() {
    if (menuRequested_) return;
    menuRequested_ = true;
    secondsOnLoader = float(wallSeconds() - startedAt_);
    world().loadScene(1);
}

}  // namespace vt
