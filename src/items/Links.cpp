/*
 * Passes each access on to the by-name lookup, handing it a null object when the holder is not
 * set.
 */
#include "items/Links.h"

namespace vt {

bool Links::setBool(const Ref<Object>& holder, std::string_view type, std::string_view field, bool value) {
    return reach_.set(holder.tryGet(), type, field, value ? "true" : "false");
}

bool Links::call(const Ref<Object>& holder, std::string_view type, std::string_view op) {
    return reach_.call(holder.tryGet(), type, op);
}

bool Links::getBool(const Ref<Object>& holder, std::string_view type, std::string_view field) {
    return reach_.flag(holder.tryGet(), type, field);
}

bool Links::addFloat(const Ref<Object>& holder, std::string_view type, std::string_view field, float amount) {
    Component* c = reach_.on(holder.tryGet(), type);
    if (!c) return false;
    // The field is asked for as a float, which is what makes the cast valid. On null the miss is
    // reported and nothing is added.
    auto* value = static_cast<float*>(fieldByName(*c, field, "float"));
    if (!value) {
        reach_.missing(std::string(type) + " has no float " + std::string(field));
        return false;
    }
    *value += amount;
    return true;
}

}  // namespace vt
