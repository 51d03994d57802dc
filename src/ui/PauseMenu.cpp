/*
 * Opens and closes the pause menu by switching objects on or off and setting the time scale to 0
 * or 1. Buttons react to a touch that ends on their own element; the first pair also takes the
 * pause key. Opening and closing must treat the same list of controls, or one stays hidden after
 * the pause. QuitButt swaps the options for the quit question, and BackToMenu then leaves for the
 * title screen. The look sensitivity is stored on closing or leaving, not while it is being
 * changed.
 */
#include "ui/PauseMenu.h"

#include "ads/FetchAds.h"
#include "platform/admediation/AdMediation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "player/saveSensitivityData.h"
#include "ui/Touches.h"

namespace vt {

// Used by both the opening and the closing component, so their shared references are registered
// under the same names and are all required.
#define VT_PAUSE_FIELDS(T)                                      \
    d.field("moveJoystic", &T::moveJoystic).required();         \
    d.field("optionMenu", &T::optionMenu).required();           \
    d.field("optionButton", &T::optionButton).required();       \
    d.field("joystick", &T::joystick).required();               \
    d.field("crouchButton", &T::crouchButton).required();       \
    d.field("bedButtons", &T::bedButtons).required();           \
    d.field("soundHolder", &T::soundHolder).required()

VT_COMPONENT(clickOptionButtonIG) {
    VT_PAUSE_FIELDS(clickOptionButtonIG);
    d.op("pause", &clickOptionButtonIG::pause);
}
VT_COMPONENT(closeOptionMenuIG) {
    VT_PAUSE_FIELDS(closeOptionMenuIG);
    d.field("QuitPannel", &closeOptionMenuIG::QuitPannel).required();
    d.field("OptionsPannel", &closeOptionMenuIG::OptionsPannel)
        .optional("the options panel, shown again on closing when the menu has one");
    d.op("close", &closeOptionMenuIG::close);
}
VT_COMPONENT(QuitButt) {
    d.field("QuitPannel", &QuitButt::QuitPannel).required();
    d.field("OptionsPannel", &QuitButt::OptionsPannel).required();
    d.field("buttonClicked", &QuitButt::buttonClicked);
}
VT_COMPONENT(BackToMenu) {
    d.field("soundHolder", &BackToMenu::soundHolder).required();
    d.field("gameController", &BackToMenu::gameController).required();
    d.field("buttonClicked", &BackToMenu::buttonClicked);
}

#define VT_PAUSE2_FIELDS(T)                                         \
    d.field("optionMenu", &T::optionMenu).required();               \
    d.field("joystick", &T::joystick).required();                   \
    d.field("joystickRing", &T::joystickRing).required();           \
    d.field("mapButton", &T::mapButton).required();                 \
    d.field("swordButton", &T::swordButton).required();             \
    d.field("allapapperslappar", &T::allapapperslappar).required(); \
    d.field("pianoCollider", &T::pianoCollider).required()

VT_COMPONENT(PressOptionButton) { VT_PAUSE2_FIELDS(PressOptionButton); }
VT_COMPONENT(CloseOptionButton) { VT_PAUSE2_FIELDS(CloseOptionButton); }

namespace {
// The cast drops any fraction: 4.7 would be stored as 4.
void storeSensitivity() { prefs().setInt("slideData", int(saveSensitivityData::get())); }
}  // namespace

// The pause key (Esc, the pad's Start) works like the pause button.
void clickOptionButtonIG::update() {
    // A touch and the key in the same frame still cause one pause, since the two are joined by a
    // single condition.
    if (touchesEndedOn(buttonElement(*this)) > 0 || Input::getButtonDown("pause")) pause();
}

void clickOptionButtonIG::pause() {
    // Time stays at 0 until close() or, after leaving for the title screen, backToMenu::start sets
    // it to 1.
    world().time.timeScale = 0;
    show(optionMenu);
    hide(moveJoystic);
    hide(optionButton);
    hide(joystick);
    hide(crouchButton);
    hide(bedButtons);
    callOn(soundHolder, "backgroundSound", "buttonClick");
}

// Runs when the object is switched on, so the frame is noted anew at each opening.
void closeOptionMenuIG::onEnable() { openedInFrame_ = world().time.frameCount; }

// The pause key closes the menu again, though not in the frame it opened it.
void closeOptionMenuIG::update() {
    // The key reads as down for the whole frame, and this component may update in the frame that
    // enabled it. Opened in frame 100, the menu ignores the key in 100 and accepts a new press
    // from 101. Without the test one press could open and close it at once.
    const bool key = Input::getButtonDown("pause") && world().time.frameCount != openedInFrame_;
    if (touchesEndedOn(buttonElement(*this)) > 0 || key) close();
}

void closeOptionMenuIG::close() {
    world().time.timeScale = 1;
    hide(optionMenu);
    // Together with the next line this undoes QuitButt, in case the menu is closed while the quit
    // question is showing.
    hide(QuitPannel);
    // This reference is optional, and show() on an unset one throws MissingReference, hence the
    // test.
    if (OptionsPannel) show(OptionsPannel);
    show(moveJoystic);
    show(optionButton);
    show(joystick);
    show(crouchButton);
    show(bedButtons);
    storeSensitivity();
    callOn(soundHolder, "backgroundSound", "buttonClick");
}

void QuitButt::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    buttonClicked = true;
    show(QuitPannel);
    hide(OptionsPannel);
}

void BackToMenu::update() {
    // buttonClicked is not cleared again here, so further taps while the scene is being left
    // cannot start a second exit or a second ad.
    if (buttonClicked || touchesEndedOn(buttonElement(*this)) == 0) return;
    buttonClicked = true;
    // Leaving does not pass through close(), so the sensitivity has to be stored here as well.
    storeSensitivity();
    callOn(soundHolder, "backgroundSound", "buttonClick");
    auto* fetch = gameController->get<FetchAds>();
    // Reported by object name, because gameController may be set and still lack the component.
    if (!fetch) throw MissingReference("no FetchAds on '" + gameController->name() + "'");
    fetch->toMainMenu();
    log("ShowInterstitial");
    AdMediation::showInterstitial();
}

void PressOptionButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    show(optionMenu);
    hide(joystick);
    hide(joystickRing);
    hide(mapButton);
    hide(swordButton);
    hide(allapapperslappar);
    hide(pianoCollider);
    // Time stops last; an unset reference above throws before this is reached.
    world().time.timeScale = 0;
}

// Shows exactly the six objects PressOptionButton hides. Add a control to both lists or to
// neither.
void CloseOptionButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    hide(optionMenu);
    show(joystick);
    show(joystickRing);
    show(mapButton);
    show(swordButton);
    show(allapapperslappar);
    show(pianoCollider);
    world().time.timeScale = 1;
}

}  // namespace vt
