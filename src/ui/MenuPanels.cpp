/*
 * Moves the player between menu panels by showing and hiding the objects the buttons refer to. The
 * components poll their own button in update(), return early when nothing happened, and otherwise
 * play a click and switch panels, open the store page or load the game scene. Some act when a
 * touch ends, ClickCloseButton when one begins, and three use pressAndRelease() with two flags
 * kept between frames. The components share no variables; what links them is the panels, where one
 * button often undoes what another did.
 */
#include "ui/MenuPanels.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/net/WebPages.h"
#include "ui/Touches.h"
#include "ui/fadeText.h"

namespace vt {

VT_COMPONENT(ClickContinueButton) {
    d.field("LoadingScreen", &ClickContinueButton::LoadingScreen).required();
    d.field("ljudHolder", &ClickContinueButton::ljudHolder).required();
    d.field("button", &ClickContinueButton::button).required();
}
VT_COMPONENT(ClickContinueButton2) {
    d.field("allVettra", &ClickContinueButton2::allVettra).required();
    d.field("LoadingScreen", &ClickContinueButton2::LoadingScreen).required();
    d.field("allButtons", &ClickContinueButton2::allButtons).required();
    d.field("ljudHolder", &ClickContinueButton2::ljudHolder).required();
    // update() never calls BackButt3(); the op is how the loading screen's way back is reached by
    // name.
    d.op("BackButt3", &ClickContinueButton2::BackButt3);
}
VT_COMPONENT(ClickMoregamesButton) {
    d.field("ljudHolder", &ClickMoregamesButton::ljudHolder).required();
    d.field("buttonPressed", &ClickMoregamesButton::buttonPressed);
    d.field("buttonsounds", &ClickMoregamesButton::buttonsounds);
}
VT_COMPONENT(ClickRategamesButton) {
    d.field("ljudHolder", &ClickRategamesButton::ljudHolder).required();
    d.field("buttonPressed", &ClickRategamesButton::buttonPressed);
    d.field("buttonsounds", &ClickRategamesButton::buttonsounds);
    // Reachable in two ways: by name through this op, and from update() after a completed press.
    d.op("rateUsMyGame", &ClickRategamesButton::rateUsMyGame);
}
VT_COMPONENT(ClickOptionButton) {
    d.field("ljudHolder", &ClickOptionButton::ljudHolder).required();
    d.field("OptionsMenu", &ClickOptionButton::OptionsMenu).required();
    d.field("MenuButtons", &ClickOptionButton::MenuButtons).required();
    d.field("buttonPressed", &ClickOptionButton::buttonPressed);
    d.field("buttonsounds", &ClickOptionButton::buttonsounds);
}
VT_COMPONENT(ClickCloseButton) {
    d.field("OptionsMenu", &ClickCloseButton::OptionsMenu).required();
    d.field("MenuButtons", &ClickCloseButton::MenuButtons).required();
    d.field("ljudHolder", &ClickCloseButton::ljudHolder).required();
}
VT_COMPONENT(ClickBackButton) {
    d.field("Menu", &ClickBackButton::Menu).required();
    d.field("difficultyMenu", &ClickBackButton::difficultyMenu).required();
    d.field("ljudHolder", &ClickBackButton::ljudHolder).required();
}
VT_COMPONENT(pressHelpButton) {
    d.field("HelpMenu", &pressHelpButton::HelpMenu).required();
    d.field("playButton", &pressHelpButton::playButton).required();
    d.field("quitButton", &pressHelpButton::quitButton).required();
    d.field("helpButton", &pressHelpButton::helpButton).required();
    d.field("ljudHolder", &pressHelpButton::ljudHolder).required();
}
VT_COMPONENT(pressBackButtonHelpmenu) {
    d.field("HelpMenu", &pressBackButtonHelpmenu::HelpMenu).required();
    d.field("playButton", &pressBackButtonHelpmenu::playButton).required();
    d.field("quitButton", &pressBackButtonHelpmenu::quitButton).required();
    d.field("helpButton", &pressBackButtonHelpmenu::helpButton).required();
    d.field("ljudHolder", &pressBackButtonHelpmenu::ljudHolder).required();
}
VT_COMPONENT(PressCloseButton) {
    d.field("HelpMenu", &PressCloseButton::HelpMenu).required();
    d.field("playButton", &PressCloseButton::playButton).required();
    d.field("ljudHolder", &PressCloseButton::ljudHolder).required();
}

namespace {
// Two click sounds on two different components. A ljudHolder has to suit its button: ButtonClicks
// for callers of clickOf(), soundEffectsMenu for callers of menuClickOf().
void clickOf(const Ref<Object>& holder) { callOn(holder, "ButtonClicks", "clickButton"); }
void menuClickOf(const Ref<Object>& holder) { callOn(holder, "soundEffectsMenu", "buttonClick"); }
}  // namespace

void ClickContinueButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    // The lines below still use objects of the current scene, so they rely on loadScene() not
    // tearing it down within the call.
    world().loadScene("Scene");
    show(LoadingScreen);
    clickOf(ljudHolder);
    hide(button);
}

void ClickContinueButton2::update() {
    // Comes before the button test on purpose of order: a touch anywhere hides allVettra, even one
    // that misses the button. In this class, BackButt3() alone shows it again.
    if (anyTouch()) hide(allVettra);
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    show(LoadingScreen);
    hide(allButtons);
    clickOf(ljudHolder);
}

// Reverses both effects of update(), the switch to the loading screen and the hiding of allVettra.
void ClickContinueButton2::BackButt3() {
    clickOf(ljudHolder);
    hide(LoadingScreen);
    show(allVettra);
    show(allButtons);
}

void ClickMoregamesButton::update() {
    if (!pressAndRelease(buttonElement(*this), buttonPressed, buttonsounds, [this] { clickOf(ljudHolder); })) return;
    // Both flags are cleared so that the next press starts from nothing. Left set, they would
    // carry this finished press into the next frame's pressAndRelease().
    buttonPressed = buttonsounds = false;
    WebPages::open(storePageUrl());
}

void ClickRategamesButton::update() {
    if (!pressAndRelease(buttonElement(*this), buttonPressed, buttonsounds, [this] { clickOf(ljudHolder); })) return;
    buttonPressed = buttonsounds = false;
    rateUsMyGame();
}

void ClickRategamesButton::rateUsMyGame() { WebPages::open(storePageUrl()); }

void ClickOptionButton::update() {
    const bool released =
        pressAndRelease(buttonElement(*this), buttonPressed, buttonsounds, [this] { clickOf(ljudHolder); });
    // Set in every update, so a position given from elsewhere doesn't last. While held, the button
    // sits 0.03 to the side (x -0.25 instead of -0.28). buttonPressed is cleared further down, so
    // the released test is what puts the button back at rest in the frame that hides the menu.
    object().setLocalPosition(buttonPressed && !released ? Vec3(-0.25f, -0.04f, 2) : Vec3(-0.28f, -0.04f, 2));
    if (!released) return;
    buttonPressed = false;
    show(OptionsMenu);
    hide(MenuButtons);
}

void ClickCloseButton::update() {
    // Reacts to the beginning of a touch, so the menu buttons are back while the finger may still
    // be down.
    if (touchesBeganOn(buttonElement(*this)) == 0) return;
    hide(OptionsMenu);
    show(MenuButtons);
    clickOf(ljudHolder);
}

void ClickBackButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    menuClickOf(ljudHolder);
    hide(difficultyMenu);
    show(Menu);
}

// Hides the three menu buttons, its own helpButton reference included, so the way back has to come
// from the help menu: pressBackButtonHelpmenu restores all three.
void pressHelpButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    menuClickOf(ljudHolder);
    show(HelpMenu);
    hide(playButton);
    hide(quitButton);
    hide(helpButton);
}

// The exact reverse of pressHelpButton; an object added to one list belongs in the other too.
void pressBackButtonHelpmenu::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    menuClickOf(ljudHolder);
    hide(HelpMenu);
    show(playButton);
    show(quitButton);
    show(helpButton);
}

// Closes the same help menu but brings back playButton alone.
void PressCloseButton::update() {
    if (touchesEndedOn(buttonElement(*this)) == 0) return;
    menuClickOf(ljudHolder);
    hide(HelpMenu);
    // The flags are set before show(), so fadeText already holds them when the button becomes
    // active. A playButton without fadeText is simply shown.
    if (auto* fade = playButton->get<fadeText>()) {
        fade->buttonReady = false;
        fade->scriptReady = true;
    }
    show(playButton);
}

}  // namespace vt
