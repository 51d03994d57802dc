#pragma once
// Components of other parts of the game reached by their registered names: a
// door row that sets a flag on the enemy or calls the window jump works as soon
// as that component exists. Whatever cannot be found is logged once per world
// and skipped; the rest of the row goes on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ByName.h"

namespace vt {

class Component;
class Object;

class Partners {
public:
    explicit Partners(const Component& owner) : owner_(owner) {}

    // The component of that type on holder, or null (logged).
    Component* find(const Object& holder, std::string_view type);
    bool setBool(const Object& holder, std::string_view type, std::string_view field, bool value);
    bool setFloat(const Object& holder, std::string_view type, std::string_view field, float value);
    std::optional<bool> getBool(const Object& holder, std::string_view type, std::string_view field);
    bool call(const Object& holder, std::string_view type, std::string_view op);

private:
    void* field(const Object& holder, std::string_view type, std::string_view field, std::string_view typeName);
    // Made when needed: the owner is not registered yet while it is being built.
    ByName reach() const;

    const Component& owner_;
};

}  // namespace vt
