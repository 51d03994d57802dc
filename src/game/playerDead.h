#pragma once
// The two game-over scenes played in the house when the last day is lost: the
// player struck down under Vettra's eyes, or Vettra at the guillotine's lever.
// Both end with the title fading out and the way back to the menu.
#include "game/ForeignFields.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/Gui.h"

namespace vt {

class playerDead : public Component {
public:
    static constexpr float kBlackFull = 0.5f;
    static constexpr const char* kRagdoll = "VettraRagdoll(Clone)";

    Ref<GuiTexture> blackScreen;
    Ref<Object> blackScreenTexture;
    float fadeBlackSpeed = 0.5f;
    Ref<Object> cam1, cam2;
    Ref<Object> endScene2;
    Ref<Object> player, vettra;
    Ref<Object> vettraOverPlayer, vettraOverPlayerAnim;
    Ref<Object> VettraEndPos;
    Ref<Object> cellarDoor;
    Ref<Object> gameController;  // carries playerInBeartrap and FetchAds
    Ref<Object> bloodscreenEnd;
    Ref<Object> gameOverText;
    Ref<GuiElement> gameOverTexture;
    Ref<Object> soundHolder;  // carries endSound
    Ref<Object> musicHolder, BGnoiceHolder;
    Ref<Object> playerInBed;
    Ref<Object> giljoAnimHolder, giljoSoundHolder;
    Ref<Object> vettraAnimHolder;
    bool endSceneRunning = false;

    playerDead() : foreign_("playerDead") {}

    void startEndScene();
    void startEndScene2();

private:
    Sequence struckDown();
    Sequence guillotine();
    Sequence titleAndMenu();
    detail::WaitAwaiter fadeBlack(float from, float to);
    void removeKnockedOutBody();
    void toMainMenu();

    ForeignFields foreign_;
};

// The game-over sound: shown, it takes the fog away; startEndSound plays it once.
class endSound : public Component {
public:
    AudioClipRef playerEnd;

    void onEnable() override;
    void startEndSound();
};

}  // namespace vt
