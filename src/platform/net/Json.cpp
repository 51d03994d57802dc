/*
 * Parses a text as JSON and copies the string members of its top-level object into a map.
 */
#include "platform/net/Json.h"

#include <nlohmann/json.hpp>

namespace vt {

std::optional<std::map<std::string, std::string>> readJsonStrings(std::string_view text, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    // The type test must come first, as get would throw on a number; a object with a string a and
    // a numeric b yields only a.
    for (const auto& [key, value] : doc.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return out;
}

}  // namespace vt
