#pragma once
// Reaching components that other parts of the game own (the enemy, the player's
// controller, the sound holders) by their registered type and field names, so
// that the day cycle does not depend on their headers and keeps running while
// one of them is not in the scene.
#include <string>
#include <string_view>

#include "platform/core/ByName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class ForeignFields {
public:
    explicit ForeignFields(std::string owner) : reach_(std::move(owner)) {}

    // The component of that type on the holder, or null (said once when missing,
    // also when the holder itself is not in the scene).
    Component* on(const Ref<Object>& holder, std::string_view type);
    // An object another part provides, or null (said once per field) while it is missing.
    Object* object(const Ref<Object>& ref, std::string_view field);

    // Writes a value as the scene file would write it ("true", "15").
    // A component that lacks the field, or a value it refuses, is said once.
    void set(Component* c, std::string_view field, std::string_view value);
    void set(const Ref<Object>& holder, std::string_view type, std::string_view field, std::string_view value);
    void setEnabled(const Ref<Object>& holder, std::string_view type, bool on);

    ByName& reach() { return reach_; }

private:
    ByName reach_;  // what is missing is said once per world
};

}  // namespace vt
