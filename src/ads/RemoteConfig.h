#pragma once
// The remote advertising configuration and the geolocation answer, read from
// their JSON text. Small functions over bytes so that a fuzz target can call
// them directly.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vt {

// The 22 members of the configuration document, in document order.
std::span<const std::string_view> remoteConfigMembers();
// The holder value of the same name (the `MyData` string), or null.
std::string* myDataValue(std::string_view member);

// Reads the document into the 22 members (absent ones are empty); nullopt when
// the text is not a JSON object.
std::optional<std::map<std::string, std::string>> readRemoteConfig(std::string_view text);
// Copies all 22 members into MyData (an absent member empties its value).
void copyIntoMyData(const std::map<std::string, std::string>& config);

// Whether our own promotion may be shown in the country the answer names;
// nullopt when the answer cannot be read.
std::optional<bool> ownAdsAllowedByCountry(std::string_view geoAnswer);

}  // namespace vt
