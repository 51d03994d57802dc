#pragma once
// Components of other parts of the game that the items reach by their
// registered names (the enemy's teddy flag, the sound holder's weapon sounds).
// Reaching them by name keeps the items free of the enemy and sound libraries,
// which themselves read the player's items. What cannot be found is logged once
// per world and skipped.
#include <string>
#include <string_view>

#include "platform/core/ByName.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

// Shows or hides a screen or scene object; one that is not set is skipped, so a
// scene may leave out a look or a text it does not need.
inline void setShown(const Ref<Object>& o, bool shown) {
    if (Object* p = o.tryGet()) p->setActive(shown);
}

class Links {
public:
    explicit Links(std::string owner) : reach_(std::move(owner)) {}

    bool setBool(const Ref<Object>& holder, std::string_view type, std::string_view field, bool value);
    bool call(const Ref<Object>& holder, std::string_view type, std::string_view op);
    // False while the component or the field is missing.
    bool getBool(const Ref<Object>& holder, std::string_view type, std::string_view field);
    bool addFloat(const Ref<Object>& holder, std::string_view type, std::string_view field, float amount);

private:
    ByName reach_;
};

}  // namespace vt
