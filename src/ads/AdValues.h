#pragma once
// Advertising values that live for the whole run, shared by every scene.
#include <string>

#include "platform/core/Component.h"

namespace vt {

class JSONReader : public Component {
public:
    static bool OUR_ADS;  // own promotion allowed in the player's country
};

class AdsFromLink : public Component {
public:
    static std::string interstitialIdLink, bannerIdLink, rewardIdLink;
};

class AdsBanner : public Component {
public:
    // Raised at every new day from day two on; a multiple of 3 shows our own interstitial.
    static int countOurAds;
};

}  // namespace vt
