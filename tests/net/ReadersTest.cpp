// The readers of what comes over the network: JSON records and XML paths.
#include <gtest/gtest.h>

#include "ads/AdsFromLink.h"
#include "ads/MyData.h"
#include "ads/RemoteConfig.h"
#include "platform/net/Json.h"
#include "platform/net/Xml.h"

namespace vt {
namespace {

TEST(Json, StringMembersOnly) {
    std::string error;
    // Two of the four members are kept: the number and the nested object are skipped, while the
    // empty string counts as a string.
    auto m = readJsonStrings(R"({"a":"x","n":5,"o":{"b":"c"},"e":""})", error);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->size(), 2u);
    EXPECT_EQ(m->at("a"), "x");
    EXPECT_EQ(m->at("e"), "");
    // Besides broken text, a document whose top level is an array or a string is refused, and so
    // is text after the closing brace.
    for (const char* bad : {"", "{", "[\"a\"]", "\"text\"", "{\"a\":}", "nul", "{\"a\":\"b\"} trailing"})
        EXPECT_FALSE(readJsonStrings(bad, error)) << bad;
}

TEST(RemoteConfig, AllMembersAreCopiedAndAbsentOnesEmptied) {
    // The MyData fields are static, so old values would survive. Both are filled first to show
    // that a given member is overwritten and an absent one emptied.
    MyData::velmo_banner = "old";
    MyData::max_count_ads = "old";
    auto c = readRemoteConfig(R"({"velmo_banner":"vb","our_ads_inter_activation":"True","extra":"x"})");
    ASSERT_TRUE(c);
    // The size is that of the fixed member list, not of the document: two known members are given,
    // the rest are added empty, and "extra" is left out.
    EXPECT_EQ(c->size(), 22u);
    copyIntoMyData(*c);
    EXPECT_EQ(MyData::velmo_banner, "vb");
    EXPECT_EQ(MyData::our_ads_inter_activation, "True");
    EXPECT_EQ(MyData::max_count_ads, "");
    EXPECT_FALSE(readRemoteConfig("{not json"));
}

TEST(RemoteConfig, CountriesWithoutOwnPromotion) {
    EXPECT_EQ(ownAdsAllowedByCountry(R"({"countryName":"India"})"), false);
    EXPECT_EQ(ownAdsAllowedByCountry(R"({"countryName":"Morocco"})"), false);
    // The names are compared with their case, so "india" does not match. A reply without a country
    // name allows the promotion too.
    EXPECT_EQ(ownAdsAllowedByCountry(R"({"countryName":"india"})"), true);
    EXPECT_EQ(ownAdsAllowedByCountry(R"({"countryName":"Sweden"})"), true);
    EXPECT_EQ(ownAdsAllowedByCountry(R"({"continent":"Asia"})"), true);
    EXPECT_FALSE(ownAdsAllowedByCountry("<html>"));
}

TEST(Xml, ChildrenOfTheSelectedNodes) {
    // The second Language sits under Languages, not LanguagesMenu, so the path must select one
    // node out of two.
    const char* doc = R"(<r><LanguagesMenu><Language><n>french</n><t>Jouer <b>vite</b></t><t/></Language>
                         </LanguagesMenu><Languages><Language><n>x</n></Language></Languages></r>)";
    std::vector<std::vector<XmlChild>> out;
    std::string error;
    ASSERT_TRUE(selectXmlChildren(doc, "//LanguagesMenu/Language", out, error)) << error;
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 3u);
    EXPECT_EQ(out[0][0].innerMarkup, "french");
    EXPECT_EQ(out[0][1].innerText, "Jouer vite");
    EXPECT_EQ(out[0][1].innerMarkup, "Jouer <b>vite</b>");
    // An empty element still counts as a child, which keeps the positions of the children
    // reliable.
    EXPECT_EQ(out[0][2].innerText, "");
    // Three ways to fail: markup that is not well formed, a path that cannot be parsed, and a
    // valid expression that yields a number instead of nodes.
    EXPECT_FALSE(selectXmlChildren("<r><unclosed></r>", "//r", out, error));
    EXPECT_FALSE(selectXmlChildren(doc, "//[", out, error));
    EXPECT_FALSE(selectXmlChildren(doc, "count(//Language)", out, error));
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(AdsFromLink, TheIdentifierAfterEachMarker) {
    const std::string id1 = "velmo-unit-0000000000000000/1111111111";
    const std::string id2 = "velmo-unit-2222222222222222/3333333333";
    // Both samples have 11 + 16 + 1 + 10 = 38 characters. The cut below depends on that length, so
    // a mismatch ends the test here.
    ASSERT_EQ(id1.size(), AdsFromLink::kUnitLength);
    // The second identifier is made harder: "x " stands between it and its marker, and "tail"
    // follows without a gap. The search must skip the first and the fixed length must cut off the
    // second.
    const std::string page = "banner: " + id1 + " interstitial: x " + id2 + "tail";
    EXPECT_EQ(unitIdAfterMarker(page, "banner:"), id1);
    EXPECT_EQ(unitIdAfterMarker(page, "interstitial:"), id2);
    EXPECT_EQ(unitIdAfterMarker(page, "reward:"), "");
    EXPECT_EQ(unitIdAfterMarker(page, ""), "");
    EXPECT_EQ(unitIdAfterMarker("reward: none", "reward:"), "");
    EXPECT_EQ(unitIdAfterMarker("reward: velmo-unit-12", "reward:"), "velmo-unit-12");  // what there is
}

}  // namespace
}  // namespace vt
