/*
 * Gives the static nameofButt its one definition and registers it.
 */
#include "platform/core/Registry.h"
#include "ui/ClickPlayButton.h"

namespace vt {

std::string ClickPlayButton::nameofButt;

VT_CLASS_VALUE(ClickPlayButton, nameofButt);

}  // namespace vt
