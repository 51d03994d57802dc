/*
 * Records what the game asks of the ad platform instead of showing anything: operations update
 * static counters and values and write a log line. initialize settles the unit identifiers,
 * choosing for each between the remote value and the configured one. The other operations do not
 * check that it has run, so they can be called in any order.
 */
#include "platform/admediation/AdMediation.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vt {

// The operations here only raise the counters, so a test that follows other calls has to compare
// the values before and after.
int AdMediation::initializations = 0;
int AdMediation::interstitials = 0;
int AdMediation::bannersShown = 0;
int AdMediation::bannersHidden = 0;
bool AdMediation::bannerVisible = false;
bool AdMediation::personalisedAds = false;
std::string AdMediation::lastBannerPosition;
std::string AdMediation::firstBanner, AdMediation::firstInterstitial, AdMediation::secondApp,
    AdMediation::secondBanner, AdMediation::secondInterstitial, AdMediation::thirdBanner,
    AdMediation::thirdInterstitial;

VT_CLASS_VALUE(AdMediation, initializations);
VT_CLASS_VALUE(AdMediation, interstitials);
VT_CLASS_VALUE(AdMediation, bannersShown);
VT_CLASS_VALUE(AdMediation, bannersHidden);
VT_CLASS_VALUE(AdMediation, bannerVisible);
VT_CLASS_VALUE(AdMediation, personalisedAds);
VT_CLASS_VALUE(AdMediation, lastBannerPosition);
VT_CLASS_VALUE(AdMediation, firstBanner);
VT_CLASS_VALUE(AdMediation, firstInterstitial);
VT_CLASS_VALUE(AdMediation, secondApp);
VT_CLASS_VALUE(AdMediation, secondBanner);
VT_CLASS_VALUE(AdMediation, secondInterstitial);
VT_CLASS_VALUE(AdMediation, thirdBanner);
VT_CLASS_VALUE(AdMediation, thirdInterstitial);

// The desktop build has no ad accounts: its "own settings" are test units.
const AdNetworkIds& AdMediation::configuredFirst() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings follow the member order banner, interstitial, app; a swapped pair would
    // still compile.
    static const AdNetworkIds ids{"desktop-test-banner-1", "desktop-test-interstitial-1", "desktop-test-app-1"};
    return ids;
}
const AdNetworkIds& AdMediation::configuredSecond() {
    static const AdNetworkIds ids{"desktop-test-banner-2", "desktop-test-interstitial-2", "desktop-test-app-2"};
    return ids;
}
const AdNetworkIds& AdMediation::configuredThird() {
    static const AdNetworkIds ids{"desktop-test-banner-3", "desktop-test-interstitial-3", "desktop-test-app-3"};
    return ids;
}

std::string chooseAdUnit(const std::string& remote, const std::string& configured) {
    // A remote value of "0" has size 1 and gives the configured identifier, while "ab" has size 2
    // and is taken as it is.
    return remote.size() > 1 ? remote : configured;
}

void AdMediation::initialize(const AdNetworkIds& first, const AdNetworkIds& second, const AdNetworkIds& third) {
    ++initializations;
    // Each identifier is chosen on its own, so a network can end up with a remote banner and a
    // configured interstitial. A second call replaces all of them.
    firstBanner = chooseAdUnit(first.banner, configuredFirst().banner);
    firstInterstitial = chooseAdUnit(first.interstitial, configuredFirst().interstitial);
    secondApp = chooseAdUnit(second.app, configuredSecond().app);
    secondBanner = chooseAdUnit(second.banner, configuredSecond().banner);
    secondInterstitial = chooseAdUnit(second.interstitial, configuredSecond().interstitial);
    thirdBanner = chooseAdUnit(third.banner, configuredThird().banner);
    thirdInterstitial = chooseAdUnit(third.interstitial, configuredThird().interstitial);
    log("ad mediation: initialize (", firstInterstitial, ", ", secondInterstitial, ", ", thirdInterstitial, ")");
}

void AdMediation::showInterstitial() {
    // Raised before the log line, so the number printed includes this request.
    ++interstitials;
    log("ad mediation: interstitial requested (", interstitials, " so far)");
}

void AdMediation::showBanner(BannerPosition position, BannerKind kind) {
    ++bannersShown;
    bannerVisible = true;
    // The position is kept for later reading, while the kind goes only into the log.
    lastBannerPosition = position == BannerPosition::Top ? "top" : "bottom";
    log("ad mediation: show ", kind == BannerKind::Smart ? "smart" : "standard", " banner at the ",
        lastBannerPosition);
}

void AdMediation::setPersonalisedAds(bool personalised) {
    personalisedAds = personalised;
    log("ad mediation: ", personalised ? "personalised" : "non-personalised", " ads");
}

void AdMediation::hideBanner() {
    // Counts calls, not changes: hiding a banner that is already hidden raises it too.
    ++bannersHidden;
    bannerVisible = false;
    log("ad mediation: hide banner");
}

}  // namespace vt
