// The bear trap on the title screen: touch it and it snaps shut, once.
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "ui/MenuStart.h"
#include "ui/Touches.h"

namespace vt {

// beartrapOK is the latch: nothing in this class sets it back to false, so later touches are
// counted but ignored.
class clickBeartrapMenu : public Component {
public:
    Ref<Object> beartrapOpen, beartrapClose;
    Ref<Object> SoundHolder;  // carries ButtonClicks
    bool beartrapOK = false;

    void update() override {
        const int touches = touchesBeganOn(buttonElement(*this));
        // Two touches beginning in the same frame give a count of 2, but the first pass sets the
        // latch and ends the loop, so the sound is called once.
        for (int i = 0; i < touches && !beartrapOK; ++i) {
            beartrapOK = true;
            beartrapClose->setActive(true);
            // A holder without ButtonClicks just leaves the trap silent; it still closes.
            if (auto* clicks = SoundHolder->get<ButtonClicks>()) clicks->beartrap();
            beartrapOpen->setActive(false);
        }
    }
};

VT_COMPONENT(clickBeartrapMenu) {
    d.field("beartrapOpen", &clickBeartrapMenu::beartrapOpen).required();
    d.field("beartrapClose", &clickBeartrapMenu::beartrapClose).required();
    d.field("SoundHolder", &clickBeartrapMenu::SoundHolder).required();
    d.field("beartrapOK", &clickBeartrapMenu::beartrapOK);
}

}  // namespace vt
