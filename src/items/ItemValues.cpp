/*
 * Defines and registers the two counts that SeeObjects shares between its instances.
 */
#include "items/SeeObjects.h"
#include "platform/core/Registry.h"

namespace vt {

int SeeObjects::counter = 0;
int SeeObjects::maxCounter = 12;

VT_CLASS_VALUE(SeeObjects, counter);
VT_CLASS_VALUE(SeeObjects, maxCounter);

}  // namespace vt
