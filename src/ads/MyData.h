#pragma once
// The last remote advertising configuration read in this run. Filled once by
// the loader before the menu opens; empty strings mean "absent".
#include <string>

namespace vt {

struct MyData {
    static std::string velmo_app_id, velmo_banner, velmo_interstitial, velmo_activation;
    static std::string rusko_app_id, rusko_banner, rusko_interstitial, rusko_activation;
    static std::string tarvelin_app_id, tarvelin_banner, tarvelin_interstitial, tarvelin_activation;
    static std::string our_ads1_image_url, our_ads1_link_url, our_ads1_activation;
    static std::string our_ads2_image_url, our_ads2_link_url, our_ads2_activation;
    static std::string our_ads3_image_url, our_ads3_link_url, our_ads3_activation;
    static std::string our_ads_inter_image_url, our_ads_inter_link_url, our_ads_inter_activation;
    static std::string max_count_ads;
};

}  // namespace vt
