#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

// The play button of the title screen: fades in, then shows the other title
// buttons; a tap on it opens the difficulty menu.
class fadeText : public Component {
public:
    Ref<GuiTexture> text;
    float fadeTextSpeed = 1;
    bool buttonReady = false;
    Ref<Object> ljudHolder, difficultyMenu, Menu, helpButton, quitButton, moreGamesButton;
    Ref<Object> buttonEffect, playButton;  // images
    bool scriptReady = false;

    void onEnable() override;
    void update() override;

private:
    Sequence fadeIn();
    Sequence fadeInAgain();
    Sequence fadeButton();
    void showButtons();
};

}  // namespace vt
