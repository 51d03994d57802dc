#pragma once
// Reading JSON documents of string members (the remote configuration, the
// geolocation answer). Takes bytes, returns values: nothing else to set up.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

// The string members of a JSON object. Members of other types are left out
// (absent); anything but an object, or text that is not JSON, gives nullopt
// with `error` set.
std::optional<std::map<std::string, std::string>> readJsonStrings(std::string_view text, std::string& error);

}  // namespace vt
