/*
 * Keeps the flag, the button's picture and the stored preference in step: start restores the first
 * two from the preference, and a touch beginning on the button changes all three.
 */
#include "items/LocksOnOff.h"

#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace vt {

void LocksOnOff::start() {
    const int stored = prefs().getInt("twoLocksOnOff");
    // Any stored value other than 0 or 1 leaves the flag and the picture as the scene set them.
    if (stored == 0) {
        OnOffButton->texture = OffTexture;
        twoLocksOnOff = false;
    } else if (stored == 1) {
        OnOffButton->texture = OnTexture;
        twoLocksOnOff = true;
    }
}

void LocksOnOff::update() {
    GuiTexture& button = *OnOffButton;
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Began || !button.hitTest(t.position)) continue;
        twoLocksOnOff = !twoLocksOnOff;
        button.texture = twoLocksOnOff ? OnTexture : OffTexture;
        prefs().setInt("twoLocksOnOff", twoLocksOnOff ? 1 : 0);
    }
}

VT_COMPONENT(LocksOnOff) {
    d.field("twoLocksOnOff", &LocksOnOff::twoLocksOnOff);
    d.field("OnOffButton", &LocksOnOff::OnOffButton).required();
    d.field("OnTexture", &LocksOnOff::OnTexture);
    d.field("OffTexture", &LocksOnOff::OffTexture);
}

}  // namespace vt
