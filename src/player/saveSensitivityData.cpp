/*
 * Holds the sensitivity in memory and mirrors it to the preferences as a whole number.
 */
#include "player/saveSensitivityData.h"

#include "platform/core/Registry.h"
#include "platform/store/Store.h"

namespace vt {

VT_COMPONENT(saveSensitivityData) {}

float saveSensitivityData::get() {
    if (sliderValue == 0) sliderValue = float(prefs().getInt("slideData"));
    if (sliderValue == 0) sliderValue = kDefault;
    return sliderValue;
}

void saveSensitivityData::set(float w) {
    // Written this way round, the test rejects NaN too.
    if (!(w > kMin)) return;
    prefs().setInt("slideData", int(w));
    sliderValue = w;
}

}  // namespace vt
