/*
 * Forwards calls and field writes to components known only by name. Both functions build a key
 * from the asking component and its field, then let ByName do the work.
 */
#include "player/Outside.h"

#include "platform/core/ByName.h"
#include "platform/core/Registry.h"

namespace vt::outside {

namespace {

// Type playerLandBR with field soundHolder gives the key "playerLandBR.soundHolder".
ByName reachFrom(const Component& from, std::string_view holderField) {
    return ByName(from.typeName() + "." + std::string(holderField));
}

}  // namespace

bool call(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
          std::string_view op) {
    return reachFrom(from, holderField).call(holder.tryGet(), type, op);
}

bool set(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
         std::string_view field, std::string_view value) {
    return reachFrom(from, holderField).set(holder.tryGet(), type, field, value);
}

}  // namespace vt::outside
