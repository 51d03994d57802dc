#pragma once
// The bear trap she lays behind her after a search, and the red screen of a
// player caught in one.
//
// An open trap waits on the floor (tag "beartrap") and goes by itself when its
// life time runs out. The player walking in is held fast: he cannot move, the
// screen reddens, and the snap is a noise that brings her (tag
// "BearTrapActivated" while it holds him; only the release or the end of the
// day take it away). A thrown or dropped item snaps it harmlessly and it goes
// 20 s later; a shotgun blast snaps it and it goes 10 s later.
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"

namespace vt {

class Collider;
class GuiTexture;

namespace trap {
inline constexpr float kLifeTime = 120;       // an open trap nothing touches
inline constexpr float kAfterItem = 20;       // snapped by an item
inline constexpr float kAfterShot = 10;       // snapped by a shot
inline constexpr float kHeldHeight = 2.31f;   // the player's height while it holds him
inline constexpr std::string_view kOpenTag = "beartrap";
inline constexpr std::string_view kHoldingTag = "BearTrapActivated";
// The items that snap it when they land in it.
bool snapsOnItem(std::string_view tag);
}  // namespace trap

class BearTrap : public Component {
public:
    bool beartrapOn = false;
    bool beartrapShot = false;
    Ref<Object> Vettra;
    TemplateRef spawnObject;
    AudioClipRef ObjectLjud, BeartrapOnFloor;
    Ref<Object> joystick, footstepScriptHolder, player, playerHead, crawlButtonParent, crawlButton, allBedButtons;
    Ref<Object> gameController;
    float timer = trap::kLifeTime;
    bool timerStart = false;
    bool playerStuck = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void beartrapDestroyed();

private:
    void findPlayer();
    void catchPlayer();
    void snapShut(float timeLeft);
    void jawsClose();
    void tellVettra();
    void noiseMarker();
    void play(const AudioClipRef& clip);
};

// On the game controller: the red overlay of a trapped player, and the red
// flash of a hit that other parts of the game use too.
class playerInBeartrap : public Component {
public:
    Ref<GuiTexture> bloodScreen;
    Ref<Object> bloodScreenTexture;
    Ref<GuiTexture> bloodScreenHit;
    Ref<Object> bloodScreenHitTexture;
    bool bloodON = false, bloodHitON = false;

    void update() override;
    void playerStuck();
    void playerHit();
};

}  // namespace vt
