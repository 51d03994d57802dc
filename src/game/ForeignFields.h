#pragma once
// Reaching components that other parts of the game own (the enemy, the player's
// controller, the sound holders) by their registered type and field names, so
// that the day cycle does not depend on their headers and keeps running while
// one of them is not in the scene.
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class ForeignFields {
public:
    explicit ForeignFields(std::string owner) : owner_(std::move(owner)) {}

    // The component of that type on the holder, or null (one log line per type,
    // also when the holder itself is not in the scene).
    Component* on(const Ref<Object>& holder, std::string_view type);
    // An object another part provides, or null (one log line per field) while it is missing.
    Object* object(const Ref<Object>& ref, std::string_view field);

    // Writes a value as the scene file would write it ("true", "15").
    // A component that lacks the field, or a value it refuses, is logged once.
    void set(Component* c, std::string_view field, std::string_view value);
    void set(const Ref<Object>& holder, std::string_view type, std::string_view field, std::string_view value);
    void setEnabled(const Ref<Object>& holder, std::string_view type, bool on);

private:
    void reportOnce(const std::string& key, const std::string& line);

    std::string owner_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace vt
