#pragma once
// The ad-mediation platform. On the phone it is the mediation SDK with its
// networks; on the desktop this stand-in keeps the same operations, logs every
// call and counts it so that tests can see what the game asked for.
#include <string>

namespace vt {

enum class BannerPosition { Top, Bottom };
enum class BannerKind { Standard, Smart };

// Unit identifiers per network; the game passes the remote values, and an
// identifier of one character or less falls back to the platform's own setting.
struct AdNetworkIds {
    std::string banner, interstitial, app;
};

class AdMediation {
public:
    static void initialize(const AdNetworkIds& first, const AdNetworkIds& second, const AdNetworkIds& third);
    static void showInterstitial();
    static void showBanner(BannerPosition position, BannerKind kind);
    static void hideBanner();
    // The player's consent answer: false asks the networks for non-personalised ads only.
    static void setPersonalisedAds(bool personalised);

    // What the desktop stand-in has been asked, for tests and the console.
    static int initializations;
    static int interstitials;
    static int bannersShown;
    static int bannersHidden;
    static bool bannerVisible;
    static bool personalisedAds;  // the answer passed on last (false until one is given)
    static std::string lastBannerPosition;
    // The identifiers in use after initialize (remote value or the platform's own).
    static std::string firstBanner, firstInterstitial, secondApp, secondBanner, secondInterstitial, thirdBanner,
        thirdInterstitial;

    // The platform's own identifiers, used when the remote configuration has none.
    static const AdNetworkIds& configuredFirst();
    static const AdNetworkIds& configuredSecond();
    static const AdNetworkIds& configuredThird();
};

// Picks the remote identifier when it has more than one character.
std::string chooseAdUnit(const std::string& remote, const std::string& configured);

}  // namespace vt
