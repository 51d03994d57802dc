/*
 * Runs the play and quit buttons and the rate-us panel they share. A completed press hides the
 * menu, shows the panel and writes the button's name into the static nameofButt. Both components
 * have rateus5stars() and nothanks(), and each returns at once unless nameofButt holds its own
 * name, so the same panel can serve both. After play, an answer leads to the loading screen; after
 * quit, it ends the program. QuitApp skips the panel and quits directly.
 */
#include "ui/ClickPlayButton.h"

#include "platform/admediation/AdMediation.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/net/WebPages.h"
#include "ui/Touches.h"

namespace vt {

// One value for all instances of both buttons. It starts empty, and while it is empty neither
// component acts on an answer from the panel.
std::string ClickPlayButton::nameofButt;
VT_CLASS_VALUE(ClickPlayButton, nameofButt);

VT_COMPONENT(ClickPlayButton) {
    d.field("language", &ClickPlayButton::language).required();
    d.field("RateUsPannel", &ClickPlayButton::RateUsPannel).required();
    d.field("LoadingScreen", &ClickPlayButton::LoadingScreen).required();
    d.field("allButtons", &ClickPlayButton::allButtons).required();
    d.field("ljudHolder", &ClickPlayButton::ljudHolder).required();
    d.field("background", &ClickPlayButton::background).required();
    d.field("Optionbackground", &ClickPlayButton::Optionbackground).required();
    d.field("ourAds", &ClickPlayButton::ourAds).required();
    d.field("Vettra", &ClickPlayButton::Vettra).required();
    d.field("buttonPressed", &ClickPlayButton::buttonPressed);
    d.field("buttonsounds", &ClickPlayButton::buttonsounds);
    d.op("rateus5stars", &ClickPlayButton::rateus5stars);
    d.op("nothanks", &ClickPlayButton::nothanks);
    d.op("BackButt", &ClickPlayButton::BackButt);
    d.op("BackButt2", &ClickPlayButton::BackButt2);
}

VT_COMPONENT(clickQuitButton) {
    d.field("allButtons", &clickQuitButton::allButtons).required();
    d.field("ourAds", &clickQuitButton::ourAds).required();
    d.field("Vettra", &clickQuitButton::Vettra).required();
    d.field("RateUsPannel", &clickQuitButton::RateUsPannel).required();
    d.field("ljudHolder", &clickQuitButton::ljudHolder).required();
    d.field("buttonPressed", &clickQuitButton::buttonPressed);
    d.field("buttonsounds", &clickQuitButton::buttonsounds);
    d.op("rateus5stars", &clickQuitButton::rateus5stars);
    d.op("nothanks", &clickQuitButton::nothanks);
}

VT_COMPONENT(QuitApp) { d.field("ljudHolder", &QuitApp::ljudHolder).required(); }

// The request goes through the input system; without one, just the log line is written.
void quitApplication(World& world) {
    log("quit");
    if (auto* input = world.system<InputSystem>()) input->requestQuit();
}

void ClickPlayButton::start() {
    // In a scene with any other name the banner is left as it is.
    if (world().sceneName() == "Menu") AdMediation::hideBanner();
}

void ClickPlayButton::click() { callOn(ljudHolder, "ButtonClicks", "clickButton"); }

void ClickPlayButton::update() {
    if (!pressAndRelease(buttonElement(*this), buttonPressed, buttonsounds, [this] { click(); })) return;
    buttonPressed = false;
    hide(language);
    // Must be set before the panel is answered, or the answer would go to the quit button or to
    // nobody.
    nameofButt = "PlayButton";
    show(RateUsPannel);
    hide(allButtons);
    hide(ourAds);
    hide(Vettra);
    click();
}

// Common end of both answers after play. It swaps panels and loads no scene itself.
void ClickPlayButton::toLoadingScreen() {
    hide(RateUsPannel);
    buttonPressed = false;
    show(LoadingScreen);
    hide(allButtons);
    hide(background);
    show(Optionbackground);
}

void ClickPlayButton::rateus5stars() {
    if (nameofButt != "PlayButton") return;
    click();
    WebPages::open(storePageUrl());
    toLoadingScreen();
}

void ClickPlayButton::nothanks() {
    if (nameofButt != "PlayButton") return;
    click();
    toLoadingScreen();
}

// Undoes what update() did to the screen: the four hidden objects return and the panel goes.
// nameofButt keeps "PlayButton", which does no harm to the next press because that press writes
// the name anew.
void ClickPlayButton::BackButt() {
    click();
    show(allButtons);
    show(language);
    show(ourAds);
    show(Vettra);
    hide(RateUsPannel);
}

// One step back, from the loading screen to the rate-us panel. nameofButt is still "PlayButton",
// so the panel can be answered again.
void ClickPlayButton::BackButt2() {
    click();
    show(RateUsPannel);
    hide(LoadingScreen);
    hide(Optionbackground);
}

void clickQuitButton::update() {
    const auto sound = [this] { callOn(ljudHolder, "ButtonClicks", "clickButton"); };
    if (!pressAndRelease(buttonElement(*this), buttonPressed, buttonsounds, sound)) return;
    show(RateUsPannel);
    // Hands the panel's answers to this component; ClickPlayButton's handlers now return at their
    // first line.
    ClickPlayButton::nameofButt = "QuitButton";
    hide(allButtons);
    hide(ourAds);
    hide(Vettra);
}

// A hidden button holds no press: otherwise coming back from the rate-us panel
// would replay the release and open the panel again at once.
void clickQuitButton::onDisable() {
    buttonPressed = false;
    buttonsounds = false;
}

// Both answers after quit end here. rateus5stars() opens the store page first, before the program
// is asked to close.
void clickQuitButton::leave() {
    hide(RateUsPannel);
    buttonPressed = false;
    buttonsounds = false;
    quitApplication(world());
}

void clickQuitButton::rateus5stars() {
    if (ClickPlayButton::nameofButt != "QuitButton") return;
    WebPages::open(storePageUrl());
    leave();
}

void clickQuitButton::nothanks() {
    if (ClickPlayButton::nameofButt != "QuitButton") return;
    leave();
}

// Acts on a touch ending on the button and keeps no press state. Its click comes from
// soundEffectsMenu, not from ButtonClicks as with the other two.
void QuitApp::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    callOn(ljudHolder, "soundEffectsMenu", "buttonClick");
    quitApplication(world());
}

}  // namespace vt
