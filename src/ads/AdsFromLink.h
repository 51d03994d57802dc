#pragma once
// Unit identifiers read from a text page, and the player's whereabouts shown
// in three texts. Nothing else in the game reads what they find.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class HttpRequest;

class AdsFromLink : public Component {
public:
    static std::string interstitialIdLink, bannerIdLink, rewardIdLink;
    // A unit identifier of the first ad network starts with this and is 38 characters long.
    static constexpr std::string_view kUnitPrefix = "velmo-unit-";
    static constexpr std::size_t kUnitLength = 38;

    std::string link;  // http or https address of the text
    std::string Interstitial, Banner, Reward;  // the markers in front of each identifier

    void start() override;

private:
    Sequence fetch();
    std::shared_ptr<HttpRequest> request_;
};

// The first identifier after `marker` in `text`, or "" (no marker, no identifier).
std::string unitIdAfterMarker(std::string_view text, std::string_view marker);

class Locating : public Component {
public:
    Ref<Object> textContinent, textCountry, textCity;
    void start() override;

private:
    Sequence fetch();
    std::shared_ptr<HttpRequest> request_;
};

}  // namespace vt
