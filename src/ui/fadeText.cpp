#include "ui/fadeText.h"

#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "ui/Touches.h"

namespace vt {

VT_COMPONENT(fadeText) {
    d.field("text", &fadeText::text).required();
    d.field("fadeTextSpeed", &fadeText::fadeTextSpeed);
    d.field("buttonReady", &fadeText::buttonReady);
    d.field("ljudHolder", &fadeText::ljudHolder).required();
    d.field("difficultyMenu", &fadeText::difficultyMenu).required();
    d.field("Menu", &fadeText::Menu).required();
    d.field("helpButton", &fadeText::helpButton).required();
    d.field("quitButton", &fadeText::quitButton).required();
    d.field("moreGamesButton", &fadeText::moreGamesButton).required();
    d.field("buttonEffect", &fadeText::buttonEffect).required();
    d.field("playButton", &fadeText::playButton).required();
    d.field("scriptReady", &fadeText::scriptReady);
}

// The entrance runs whenever the button comes up before it is ready: at the
// start, and again when the title comes back after consent or a panel.
void fadeText::onEnable() {
    if (!buttonReady) startSequence(fadeIn());
}

// t grows from 0; the fade ends as t reaches 0.5, the normal look of a GUI texture.
Sequence fadeText::fadeButton() {
    float t = 0;
    text->color.a = 0;
    while (true) {
        co_await nextFrame();
        t += deltaTime() * fadeTextSpeed;
        if (t >= 0.5f) break;
        text->color.a = t;
    }
}

void fadeText::showButtons() {
    buttonReady = true;
    show(buttonEffect);
    show(helpButton);
    show(quitButton);
    show(moreGamesButton);
}

Sequence fadeText::fadeIn() {
    co_await fadeButton();
    showButtons();
    co_await seconds(0.05f);
    show(playButton);
}

Sequence fadeText::fadeInAgain() {
    show(playButton);
    co_await fadeButton();
    showButtons();
    co_await seconds(0.1f);
    show(playButton);
}

void fadeText::update() {
    if (buttonReady && touchesEndedOn(*text) > 0) {
        buttonReady = false;
        callOn(ljudHolder, "soundEffectsMenu", "buttonClick");
        text->color.a = 0;
        hide(helpButton);
        hide(quitButton);
        hide(moreGamesButton);
        show(difficultyMenu);
        hide(Menu);
    }
    if (scriptReady) {
        scriptReady = false;
        startSequence(fadeInAgain());
    }
}

}  // namespace vt
