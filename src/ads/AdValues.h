#pragma once
// Advertising values that live for the whole run, shared by every scene.
#include <string>

#include "ads/FetchAds.h"
#include "ads/JSONReader.h"
#include "platform/core/Component.h"

namespace vt {

class AdsFromLink : public Component {
public:
    static std::string interstitialIdLink, bannerIdLink, rewardIdLink;
};

}  // namespace vt
