/*
 * Turns the downloaded JSON texts into values the game can use. One table pairs each configuration
 * name with the address of its MyData string, and listing, lookup, reading and copying all walk
 * that table, so they agree on names and order. Reading and copying are separate steps:
 * readRemoteConfig() changes no shared state, and copyIntoMyData() alone writes to MyData.
 */
#include "ads/RemoteConfig.h"

#include <array>

#include "ads/MyData.h"
#include "platform/net/Json.h"

namespace vt {

namespace {

struct Member {
    std::string_view name;
    std::string* value;
};

// A new member needs a row here and the count raised both here and in remoteConfigMembers(). The
// table is built on first use and lives until exit, so references to it stay valid.
const std::array<Member, 22>& members() {
    static const std::array<Member, 22> table{{
        {"velmo_app_id", &MyData::velmo_app_id},
        {"velmo_banner", &MyData::velmo_banner},
        {"velmo_interstitial", &MyData::velmo_interstitial},
        {"rusko_app_id", &MyData::rusko_app_id},
        {"rusko_banner", &MyData::rusko_banner},
        {"rusko_interstitial", &MyData::rusko_interstitial},
        {"tarvelin_app_id", &MyData::tarvelin_app_id},
        {"tarvelin_banner", &MyData::tarvelin_banner},
        {"tarvelin_interstitial", &MyData::tarvelin_interstitial},
        {"our_ads1_image_url", &MyData::our_ads1_image_url},
        {"our_ads1_link_url", &MyData::our_ads1_link_url},
        {"our_ads1_activation", &MyData::our_ads1_activation},
        {"our_ads2_image_url", &MyData::our_ads2_image_url},
        {"our_ads2_link_url", &MyData::our_ads2_link_url},
        {"our_ads2_activation", &MyData::our_ads2_activation},
        {"our_ads3_image_url", &MyData::our_ads3_image_url},
        {"our_ads3_link_url", &MyData::our_ads3_link_url},
        {"our_ads3_activation", &MyData::our_ads3_activation},
        {"our_ads_inter_image_url", &MyData::our_ads_inter_image_url},
        {"our_ads_inter_link_url", &MyData::our_ads_inter_link_url},
        {"our_ads_inter_activation", &MyData::our_ads_inter_activation},
        {"max_count_ads", &MyData::max_count_ads},
    }};
    return table;
}

}  // namespace

std::span<const std::string_view> remoteConfigMembers() {
    static const auto names = [] {
        // This size must match the table's, because the loop uses it to index members(). The array
        // is static, so the returned span does not dangle.
        std::array<std::string_view, 22> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = members()[i].name;
        return n;
    }();
    return names;
}

std::string* myDataValue(std::string_view member) {
    for (const Member& m : members())
        if (m.name == member) return m.value;
    return nullptr;
}

std::optional<std::map<std::string, std::string>> readRemoteConfig(std::string_view text) {
    std::string error;
    auto all = readJsonStrings(text, error);
    if (!all) return std::nullopt;
    std::map<std::string, std::string> out;
    // Walking the table rather than the document drops unknown names and gives every known one an
    // entry, empty if absent.
    for (const Member& m : members()) {
        auto it = all->find(std::string(m.name));
        out[std::string(m.name)] = it == all->end() ? std::string() : it->second;
    }
    return out;
}

void copyIntoMyData(const std::map<std::string, std::string>& config) {
    for (const Member& m : members()) {
        auto it = config.find(std::string(m.name));
        *m.value = it == config.end() ? std::string() : it->second;
    }
}

std::optional<bool> ownAdsAllowedByCountry(std::string_view geoAnswer) {
    std::string error;
    auto answer = readJsonStrings(geoAnswer, error);
    if (!answer) return std::nullopt;
    auto it = answer->find("countryName");
    // A readable answer without a country allows promotion. The comparison below is exact: "India"
    // gives false, "india" gives true.
    if (it == answer->end()) return true;
    return !(it->second == "Morocco" || it->second == "India");
}

}  // namespace vt
