/*
 * Connects the option controls to the settings store. Each control reads its stored value in
 * start() and changes it on a dropdown event or a touch-down. The classes meet mostly through
 * store keys: dropDownOptions writes DiffData and fogOnExtreme, and DiffEasyTextCheck reads both.
 * On/off buttons share OnOffToggle for touches and textures, and StoredToggle adds the storing for
 * those that supply a key and a flag.
 */
#include "ui/Options.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "ui/Touches.h"

namespace vt {

VT_COMPONENT(dropDownOptions) {
    d.field("easyModeOn", &dropDownOptions::easyModeOn);
    d.field("normalModeOn", &dropDownOptions::normalModeOn);
    d.field("hardModeOn", &dropDownOptions::hardModeOn);
    d.field("extremeModeOn", &dropDownOptions::extremeModeOn);
    d.field("dropdownOptions", &dropDownOptions::dropdownOptions).required();
    d.field("grayedBock", &dropDownOptions::grayedBock).required();
    d.field("originalBock", &dropDownOptions::originalBock).required();
    d.field("twoLocksgrayedBock", &dropDownOptions::twoLocksgrayedBock).required();
    d.field("twoLocksoriginalBock", &dropDownOptions::twoLocksoriginalBock).required();
    d.op("diffOptions", &dropDownOptions::diffOptions);
}

// Registers the fields inherited from OnOffToggle under each concrete type. The last line has no
// semicolon because the place of use supplies it.
#define VT_TOGGLE_FIELDS(T)                                  \
    d.field("OnOffButton", &T::OnOffButton).required();      \
    d.field("OnTexture", &T::OnTexture);                     \
    d.field("OffTexture", &T::OffTexture)

VT_COMPONENT(ClickOnOffMusic) {
    VT_TOGGLE_FIELDS(ClickOnOffMusic);
    d.field("musicOnOff", &ClickOnOffMusic::musicOnOff);
    d.field("musicOnOffHolder", &ClickOnOffMusic::musicOnOffHolder).required();
}
VT_COMPONENT(PracticeMode) {
    VT_TOGGLE_FIELDS(PracticeMode);
    d.field("practiceMode", &PracticeMode::practiceMode);
}
VT_COMPONENT(FogOnOff) {
    VT_TOGGLE_FIELDS(FogOnOff);
    d.field("fogOnOff", &FogOnOff::fogOnOff);
}
VT_COMPONENT(LocksOnOff) {
    VT_TOGGLE_FIELDS(LocksOnOff);
    d.field("locksOnOff", &LocksOnOff::locksOnOff);
}
VT_COMPONENT(vettraSelected) {
    d.op("vettraChoosed0", &vettraSelected::vettraChoosed0);
    d.op("vettraChoosed1", &vettraSelected::vettraChoosed1);
}
VT_COMPONENT(DiffEasyTextCheck) {
    d.field("diffEasyText", &DiffEasyTextCheck::diffEasyText).required();
    d.field("diffHardText", &DiffEasyTextCheck::diffHardText).required();
    d.field("diffNormalText", &DiffEasyTextCheck::diffNormalText).required();
    d.field("diffExtremeText", &DiffEasyTextCheck::diffExtremeText).required();
    d.field("originalBock", &DiffEasyTextCheck::originalBock).required();
    d.field("grayedBock", &DiffEasyTextCheck::grayedBock).required();
    d.field("originalTwoLocksBock", &DiffEasyTextCheck::originalTwoLocksBock).required();
    d.field("grayedtwoExtraLocks", &DiffEasyTextCheck::grayedtwoExtraLocks).required();
}

// Dropdown entries, top to bottom: extreme, hard, normal, easy.
void dropDownOptions::start() {
    // The inverse of difficultyOf in diffOptions; change both together. Choosing entry 1 (hard)
    // stores 2, and entryOf[2] leads back to entry 1.
    static constexpr int entryOf[] = {2, 3, 1, 0};  // by stored difficulty
    const int stored = prefs().getInt("DiffData");
    // A stored number outside 0 to 3 would index past the table, so the dropdown then keeps the
    // entry it has.
    if (stored >= 0 && stored <= 3) dropdownOptions->setValue(entryOf[stored], false);
}

void dropDownOptions::diffOptions() {
    const int entry = dropdownOptions->value;
    // Guards the table lookup below; an entry out of range changes neither the flags nor the
    // store.
    if (entry < 0 || entry > 3) return;
    static constexpr int difficultyOf[] = {3, 2, 0, 1};
    // Exactly one of the four flags is true after this, since entry is known to be 0 to 3.
    extremeModeOn = entry == 0;
    hardModeOn = entry == 1;
    normalModeOn = entry == 2;
    easyModeOn = entry == 3;
    prefs().setInt("DiffData", difficultyOf[entry]);
    // Each mark is a pair of objects, greyed and original, switched oppositely so that one of the
    // two shows.
    grayedBock->setActive(extremeModeOn);
    twoLocksgrayedBock->setActive(extremeModeOn);
    originalBock->setActive(!extremeModeOn);
    twoLocksoriginalBock->setActive(!extremeModeOn);
    // Kept apart from the player's own fogOnOff choice, which therefore survives a switch to
    // extreme and back.
    prefs().setInt("fogOnExtreme", extremeModeOn ? 1 : 0);
}

void OnOffToggle::showState(bool on) { OnOffButton->texture = on ? OnTexture : OffTexture; }

int OnOffToggle::touchesBegan() const { return touchesBeganOn(*OnOffButton); }

void ClickOnOffMusic::start() {
    // This key runs opposite to the StoredToggle ones: 0 means music on and 1 means off.
    const int stored = prefs().getInt("musikOnOff");
    // Any other number leaves the flag and the texture as the scene set them.
    if (stored == 0 || stored == 1) {
        musicOnOff = stored == 0;
        showState(musicOnOff);
    }
}

void ClickOnOffMusic::update() {
    // Each touch that began counts as its own flip, so two fingers landing in one frame return the
    // button to where it was.
    for (int n = touchesBegan(); n > 0; --n) {
        musicOnOff = !musicOnOff;
        showState(musicOnOff);
        // The new state goes to stopMusik on the holder; this class does not write musikOnOff
        // itself.
        callOn(musicOnOffHolder, "stopMusik", musicOnOff ? "turnOn" : "turnOff");
    }
}

// Works for each derived toggle through key() and flag(). flag() returns a reference, so assigning
// to it changes the derived class's own registered field.
void StoredToggle::start() {
    const int stored = prefs().getInt(key());
    if (stored == 0 || stored == 1) {
        flag() = stored == 1;
        showState(flag());
    }
}

void StoredToggle::update() {
    for (int n = touchesBegan(); n > 0; --n) {
        flag() = !flag();
        showState(flag());
        prefs().setInt(key(), flag() ? 1 : 0);
    }
}

// Every start selects look 0 again, so a choice from an earlier visit does not carry over.
void vettraSelected::start() { prefs().setInt("vettraIndex", 0); }
void vettraSelected::vettraChoosed(int index) { prefs().setInt("vettraIndex", index); }

void DiffEasyTextCheck::start() {
    // Sets the marks once from the store; later changes come from dropDownOptions::diffOptions,
    // through its own references.
    const bool extreme = prefs().getInt("fogOnExtreme") == 1;
    originalBock->setActive(!extreme);
    originalTwoLocksBock->setActive(!extreme);
    grayedBock->setActive(extreme);
    grayedtwoExtraLocks->setActive(extreme);
}

void DiffEasyTextCheck::update() {
    // Read again every frame, so the label follows the dropdown without a link between the two
    // components. With a number outside 0 to 3 the labels stay as they are.
    const int d = prefs().getInt("DiffData");
    if (d < 0 || d > 3) return;
    diffNormalText->setActive(d == 0);
    diffEasyText->setActive(d == 1);
    diffHardText->setActive(d == 2);
    diffExtremeText->setActive(d == 3);
}

}  // namespace vt
