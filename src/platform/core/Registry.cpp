/*
 * Holds the component types and class values that the engine looks up by name or C++ type. Lookups
 * scan in the order added, so the first of two equal names wins, and they return null when nothing
 * matches.
 */
#include "platform/core/Registry.h"

#include <sstream>

#include <algorithm>

namespace vt {

std::string formatRange(double lo, double hi) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits: 0 and 1.5 give "[0, 1.5]".
    out << "[" << lo << ", " << hi << "]";
    return out.str();
}


const FieldInfo* ComponentType::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ComponentType::op(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

Registry& Registry::instance() {
    // Built on first use, so types can be registered from other files' static initializers.
    static Registry r;
    return r;
}

ComponentType& Registry::add(ComponentType type) {
    // Each type has its own heap allocation, so references and pointers handed out earlier stay
    // valid as more types are added.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    return *types_.back();
}

const ComponentType* Registry::byName(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const ComponentType* Registry::byType(std::type_index ti) const {
    // Matches the exact type; a class derived from a registered one isn't found.
    for (auto& t : types_)
        if (t->type == ti) return t.get();
    return nullptr;
}

void Registry::addClassValue(ClassValue v) { classValues_.push_back(std::move(v)); }

const ClassValue* Registry::classValue(std::string_view owner, std::string_view name) const {
    for (auto& v : classValues_)
        if (v.owner == owner && v.name == name) return &v;
    return nullptr;
}

bool Registry::hasClassValuesOf(std::string_view owner) const {
    return std::any_of(classValues_.begin(), classValues_.end(), [&](const ClassValue& v) { return v.owner == owner; });
}

void Registry::resetClassValues() {
    // Runs each value's own reset; the entries themselves stay registered.
    for (auto& v : classValues_) v.reset();
}

}  // namespace vt
