#pragma once
// The ending scene after the escape: one of two short endings, then the menu.
// Which one depends only on whether the teddy was ever put into its slot.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

class startEndScene : public Component {
public:
    static constexpr float kBlackFull = 0.5f;
    static constexpr float kFogClosing = 9;      // units of fog end distance per second
    static constexpr float kPallithFading = 0.3f;  // alpha per second, times fadeSpeed
    static constexpr float kLastFadeSpeed = 0.6f;

    float fadeBlackSpeed = 0.5f;
    Ref<GuiTexture> blackScreen;
    bool fog = false;  // the view closes into darkness
    Ref<Object> vettra1, vettra1Anim, vettra2;
    Ref<Object> cam1, cam2;
    Ref<Object> vettraAnim;
    Ref<Object> soundEffects;
    Ref<Object> pallithTexture;  // carries a MeshRenderer
    float fadeSpeed = 1;
    bool pallithFade = false;

    void start() override;
    void update() override;

private:
    Sequence firstEnding();
    Sequence secondEnding();
    detail::WaitAwaiter fadeBlack(float from, float to);
    void toMenu();
};

}  // namespace vt
