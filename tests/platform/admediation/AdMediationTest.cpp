/*
 * Checks that ad calls are counted and logged, and that identifiers passed to initialize() replace
 * the configured ones unless they are too short. The state is static and outlives each test.
 */
#include <gtest/gtest.h>

#include "platform/admediation/AdMediation.h"
#include "platform/core/Log.h"

using namespace vt;

TEST(AdMediation, CountsAndLogsEveryCall) {
    std::vector<std::string> lines;
    auto old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    // The counter is shared by the whole program, so the difference is compared.
    const int before = AdMediation::interstitials;
    AdMediation::showInterstitial();
    AdMediation::showInterstitial();
    AdMediation::showBanner(BannerPosition::Top, BannerKind::Smart);
    EXPECT_TRUE(AdMediation::bannerVisible);
    EXPECT_EQ(AdMediation::lastBannerPosition, "top");
    AdMediation::hideBanner();
    // The sink writes into a local vector, so the old one must return before the test ends.
    setLogSink(old);
    EXPECT_EQ(AdMediation::interstitials, before + 2);
    EXPECT_FALSE(AdMediation::bannerVisible);
    EXPECT_EQ(lines.size(), 4u);
}

TEST(AdMediation, RemoteIdentifiersOfOneCharacterFallBack) {
    AdMediation::initialize({"remote-banner", "x", ""}, {"", "", "remote-app"}, {"", "", ""});
    EXPECT_EQ(AdMediation::firstBanner, "remote-banner");
    EXPECT_EQ(AdMediation::firstInterstitial, AdMediation::configuredFirst().interstitial);
    EXPECT_EQ(AdMediation::secondApp, "remote-app");
    EXPECT_EQ(AdMediation::thirdBanner, AdMediation::configuredThird().banner);
}
