/*
 * Holds the storage for the static advertising values and registers each one under its class and
 * member name. The strings start empty, and the code that uses them copes with that: an empty
 * picture address or activation keeps a promotion off, and an empty max_count_ads changes no
 * limit. Being statics, they keep their contents when scenes change.
 */
#include "ads/AdValues.h"

#include "ads/MyData.h"
#include "platform/core/Registry.h"

namespace vt {

std::string MyData::velmo_app_id, MyData::velmo_banner, MyData::velmo_interstitial, MyData::velmo_activation;
std::string MyData::rusko_app_id, MyData::rusko_banner, MyData::rusko_interstitial, MyData::rusko_activation;
std::string MyData::tarvelin_app_id, MyData::tarvelin_banner, MyData::tarvelin_interstitial,
    MyData::tarvelin_activation;
// A promotion is shown only if its image address is not empty and its activation is exactly
// "true"; ownPromotionOn makes that test.
std::string MyData::our_ads1_image_url, MyData::our_ads1_link_url, MyData::our_ads1_activation;
std::string MyData::our_ads2_image_url, MyData::our_ads2_link_url, MyData::our_ads2_activation;
std::string MyData::our_ads3_image_url, MyData::our_ads3_link_url, MyData::our_ads3_activation;
std::string MyData::our_ads_inter_image_url, MyData::our_ads_inter_link_url, MyData::our_ads_inter_activation;
// Kept as text because Ads::start checks it first and uses it only if it consists of one to nine
// digits.
std::string MyData::max_count_ads;

// AdsFromLink::fetch replaces each of these only when it finds a new identifier, so a failed
// download leaves the earlier one.
std::string AdsFromLink::interstitialIdLink, AdsFromLink::bannerIdLink, AdsFromLink::rewardIdLink;
int AdsBanner::countOurAds = 3;

// A static added above also needs a line here, or it cannot be found by name through the registry.
VT_CLASS_VALUE(MyData, velmo_app_id);
VT_CLASS_VALUE(MyData, velmo_banner);
VT_CLASS_VALUE(MyData, velmo_interstitial);
VT_CLASS_VALUE(MyData, velmo_activation);
VT_CLASS_VALUE(MyData, rusko_app_id);
VT_CLASS_VALUE(MyData, rusko_banner);
VT_CLASS_VALUE(MyData, rusko_interstitial);
VT_CLASS_VALUE(MyData, rusko_activation);
VT_CLASS_VALUE(MyData, tarvelin_app_id);
VT_CLASS_VALUE(MyData, tarvelin_banner);
VT_CLASS_VALUE(MyData, tarvelin_interstitial);
VT_CLASS_VALUE(MyData, tarvelin_activation);
VT_CLASS_VALUE(MyData, our_ads1_image_url);
VT_CLASS_VALUE(MyData, our_ads1_link_url);
VT_CLASS_VALUE(MyData, our_ads1_activation);
VT_CLASS_VALUE(MyData, our_ads2_image_url);
VT_CLASS_VALUE(MyData, our_ads2_link_url);
VT_CLASS_VALUE(MyData, our_ads2_activation);
VT_CLASS_VALUE(MyData, our_ads3_image_url);
VT_CLASS_VALUE(MyData, our_ads3_link_url);
VT_CLASS_VALUE(MyData, our_ads3_activation);
VT_CLASS_VALUE(MyData, our_ads_inter_image_url);
VT_CLASS_VALUE(MyData, our_ads_inter_link_url);
VT_CLASS_VALUE(MyData, our_ads_inter_activation);
VT_CLASS_VALUE(MyData, max_count_ads);
VT_CLASS_VALUE(AdsFromLink, interstitialIdLink);
VT_CLASS_VALUE(AdsFromLink, bannerIdLink);
VT_CLASS_VALUE(AdsFromLink, rewardIdLink);
VT_CLASS_VALUE(AdsBanner, countOurAds);

}  // namespace vt
