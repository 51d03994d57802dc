/*
 * Converts field text to numbers and back, and resolves the object and template names that fields
 * hold. The single-value parsers write their output only on success, and the traits in the header
 * rely on that to leave a field unchanged after bad input. ParseContext looks names up, and
 * later() decides whether a lookup runs at once or waits in a queue.
 */
#include "platform/core/FieldTraits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace vt {

bool parseFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // The end check rejects "1.5x"; the finite check rejects "inf", "nan" and overflow such as
    // "1e99".
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseInt(std::string_view text, int& out) {
    // from_chars takes no leading plus, so it is dropped first and "+5" reads as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

bool parseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") out = true;
    else if (text == "false" || text == "0") out = false;
    else return false;
    return true;
}

// Empty parts are skipped, so "1,,2" gives two numbers. On failure out holds the numbers read
// before the bad one.
bool parseNumbers(std::span<const std::string> tokens, std::vector<float>& out) {
    out.clear();
    for (const auto& t : tokens) {
        std::string_view rest = t;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            if (!part.empty()) {
                float v;
                if (!parseFloat(part, v)) return false;
                out.push_back(v);
            }
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return true;
}

std::string formatFloat(float v) {
    if (v == 0) return "0";  // also -0
    char buf[32];
    // Six significant digits: 0.1 prints as "0.1", but 1234567 prints as "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%.6g", double(v));
    return buf;
}

std::string joinTokens(std::span<const std::string> tokens) {
    std::string s;
    for (std::size_t i = 0; i < tokens.size(); ++i) s += (i ? " " : "") + tokens[i];
    return s;
}

std::string describeObject(const Object* o) { return o ? o->path() : "none"; }

std::string componentTypeName(const std::type_info& type) {
    const ComponentType* t = Registry::instance().byType(std::type_index(type));
    return t ? t->name : type.name();
}

Object* ParseContext::findObject(std::string_view path, std::string& error) const {
    Object* o = nullptr;
    if (path == "." || path.starts_with("./") || path.starts_with("../")) {
        o = self ? self->findChild(path) : nullptr;
    } else if (world) {
        o = world->findAny(path);
    }
    if (!o) error = "reference '" + std::string(path) + "' resolves to nothing";
    return o;
}

const Template* ParseContext::findTemplate(std::string_view name, std::string& error) const {
    SceneLibrary* lib = library ? library : (world ? &world->scenes() : nullptr);
    const Template* t = lib ? lib->findTemplate(name) : nullptr;
    if (!t) error = "unknown template '" + std::string(name) + "'";
    return t;
}

std::string ParseContext::later(std::function<std::string()> fn) const {
    if (deferred) {
        // The empty result only means no error yet; whoever runs the queue has to look at what fn
        // returns.
        deferred->emplace_back(where, std::move(fn));
        return {};
    }
    return fn();
}

}  // namespace vt
