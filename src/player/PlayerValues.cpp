/*
 * Defines the shared slider value, initially 0, and registers it.
 */
#include "platform/core/Registry.h"
#include "player/saveSensitivityData.h"

namespace vt {

float saveSensitivityData::sliderValue = 0;

VT_CLASS_VALUE(saveSensitivityData, sliderValue);

}  // namespace vt
