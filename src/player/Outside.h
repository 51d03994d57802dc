#pragma once
// The player reaches the components of other subsystems (the sound holders,
// Vettra, the catch sequence) by their registered names, so that the player
// builds and plays whether or not those components are in this build or in the
// scene. When one is missing, one line says so (once per place) and the game
// goes on.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt::outside {

// Calls TYPE.op on the holder's component; false when it could not.
bool call(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
          std::string_view op);
// Sets TYPE.field on the holder's component from text ("true", "0"); false when it could not.
bool set(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
         std::string_view field, std::string_view value);

}  // namespace vt::outside
