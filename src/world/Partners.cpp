/*
 * Reaches fields and operations of other components by name, so that callers need not include
 * their types. The setters and getBool() go through field(), which uses find() for the component
 * and then looks up the field; call() needs find() alone. A miss is reported under the owner's
 * name and comes back as false, null or an empty optional, so the caller can carry on.
 */
#include "world/Partners.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vt {

namespace {

std::string on(const Object& holder) { return " on '" + holder.path() + "'"; }

}  // namespace

ByName Partners::reach() const { return ByName(owner_.typeName() + on(owner_.object())); }

Component* Partners::find(const Object& holder, std::string_view type) {
    Component* c = holder.getByType(type);
    if (!c) reach().missing("no " + std::string(type) + on(holder), &holder.world());
    return c;
}

void* Partners::field(const Object& holder, std::string_view type, std::string_view name,
                      std::string_view typeName) {
    Component* c = find(holder, type);
    // find() has already reported this miss.
    if (!c) return nullptr;
    // The type name must agree with the cast in the caller: "bool" goes with bool*, "float" with
    // float*.
    void* at = fieldByName(*c, name, typeName);
    if (!at)
        reach().missing(std::string(type) + on(holder) + " has no " + std::string(typeName) + " field " +
                           std::string(name),
                       &holder.world());
    return at;
}

bool Partners::setBool(const Object& holder, std::string_view type, std::string_view name, bool value) {
    auto* b = static_cast<bool*>(field(holder, type, name, "bool"));
    if (b) *b = value;
    return b != nullptr;
}

bool Partners::setFloat(const Object& holder, std::string_view type, std::string_view name, float value) {
    auto* f = static_cast<float*>(field(holder, type, name, "float"));
    if (f) *f = value;
    return f != nullptr;
}

std::optional<bool> Partners::getBool(const Object& holder, std::string_view type, std::string_view name) {
    auto* b = static_cast<bool*>(field(holder, type, name, "bool"));
    // Empty keeps "not found" apart from a stored false; callers choose the default with
    // value_or().
    if (!b) return std::nullopt;
    return *b;
}

bool Partners::call(const Object& holder, std::string_view type, std::string_view name) {
    Component* c = find(holder, type);
    return c && reach().call(*c, name);
}

}  // namespace vt
