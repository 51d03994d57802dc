/*
 * Runs the game-over cutscenes as coroutines: each shows its own figures and sounds, steps through
 * timed waits and black fades, and hands over to the shared titleAndMenu, which ends in
 * toMainMenu. The fades all read fadeBlackSpeed, which the scenes change as they go and do not set
 * back, so a speed has to be assigned before the fade it is meant for. The first scene also drives
 * endSound, which sits on soundHolder.
 */
#include "game/playerDead.h"

#include "game/DayEnd.h"
#include "game/GuiAlpha.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"

namespace vt {

namespace {

Animation& clipsOf(const Ref<Object>& holder) { return need(holder->get<Animation>(), "Animation"); }

}  // namespace

void playerDead::startEndScene() { startSequence(struckDown()); }
void playerDead::startEndScene2() { startSequence(guillotine()); }

detail::WaitAwaiter playerDead::fadeBlack(float from, float to) {
    return fade([this](float a) { blackScreen->color.a = a; }, from, to, fadeBlackSpeed);
}

// Looks the body up by its clone name; with none in the world nothing happens. Both scenes call
// this first, so the body is gone before their own figures are shown.
void playerDead::removeKnockedOutBody() {
    if (Object* body = world().find(kRagdoll)) body->destroy();
}

// The first scene: two cameras see the player struck down, and her bending over them.
Sequence playerDead::struckDown() {
    removeKnockedOutBody();
    endSceneRunning = true;
    playerInBed->setActive(false);
    bloodscreenEnd->setActive(true);
    // The holder is shown before startEndSound is called; showing it runs endSound::onEnable,
    // which clears the fog for the cameras.
    soundHolder->setActive(true);
    need(soundHolder->get<endSound>(), "endSound").startEndSound();
    cam1->setActive(true);
    cellarDoor->setActive(false);
    // She is hidden while she is moved to VettraEndPos, so she reappears already in place and
    // turned the right way.
    vettra->setActive(false);
    vettra->setPosition(VettraEndPos->position());
    vettra->setRotation(VettraEndPos->rotation());
    vettra->setActive(true);
    musicHolder->setActive(false);
    blackScreenTexture->setActive(true);
    co_await fadeBlack(kBlackFull, 0);

    // The next two black fades make a quick blink around the hit, hence the high speed; the
    // opening fade above ran at the speed the scene had set.
    fadeBlackSpeed = 8;
    co_await seconds(1);
    callForeign(foreign_, gameController, "playerInBeartrap", "playerHit");
    co_await fadeBlack(0, kBlackFull);
    co_await fadeBlack(kBlackFull, 0);
    player->setActive(false);
    co_await seconds(3.3f);

    fadeBlackSpeed = 2;
    co_await fadeBlack(0, kBlackFull);
    co_await seconds(1);
    // The slow speed is for the opening on cam2. The cameras are swapped while the screen is still
    // black, which hides the cut.
    fadeBlackSpeed = 0.5f;
    cam1->setActive(false);
    cam2->setActive(true);
    co_await fadeBlack(kBlackFull, 0);
    co_await seconds(2);

    fadeBlackSpeed = 8;
    co_await fadeBlack(0, kBlackFull);
    co_await fadeBlack(kBlackFull, 0);
    co_await seconds(4.1f);
    vettraOverPlayer->setActive(true);
    // At speed 3 the 0.9 seconds waited below cover up to 2.7 seconds of the clip.
    clipsOf(vettraOverPlayerAnim).state("VettraEnd").speed = 3;
    co_await seconds(0.9f);
    co_await fadeBlack(0, kBlackFull);
    // Pins the alpha to the exact end value for the long hold, whatever the last step of the fade
    // left.
    blackScreen->color.a = kBlackFull;
    co_await seconds(3);
    co_await titleAndMenu();
}

// The second scene: the player under the guillotine, her hand on the lever.
Sequence playerDead::guillotine() {
    removeKnockedOutBody();
    playerInBed->setActive(false);
    bloodscreenEnd->setActive(true);
    BGnoiceHolder->setActive(false);
    endScene2->setActive(true);
    cellarDoor->setActive(false);
    vettra->setActive(false);
    musicHolder->setActive(false);
    blackScreenTexture->setActive(true);
    co_await fadeBlack(kBlackFull, 0);

    fadeBlackSpeed = 15;
    co_await seconds(9);
    clipsOf(vettraAnimHolder).crossFade("VettraLooking");
    co_await seconds(2.1f);
    // The sound and both clips start in the same step, and the cut to black comes 0.9 seconds
    // later.
    giljoSoundHolder->setActive(true);
    clipsOf(giljoAnimHolder).play("giljotinOn");
    clipsOf(vettraAnimHolder).crossFade("VettraPullGiljotin");
    co_await seconds(0.9f);
    fadeBlackSpeed = 20;
    co_await fadeBlack(0, kBlackFull);
    blackScreen->color.a = kBlackFull;
    co_await seconds(3);
    co_await titleAndMenu();
}

Sequence playerDead::titleAndMenu() {
    gameOverText->setActive(true);
    co_await seconds(4);
    // Set anew because the scenes arrive here with 8 or 20, far quicker than the title should go.
    fadeBlackSpeed = 2;
    co_await fade([this](float a) { setGuiAlpha(gameOverTexture, a); }, kBlackFull, 0, fadeBlackSpeed);
    setGuiAlpha(gameOverTexture, 0);
    co_await seconds(3);
    toMainMenu();
}

// The advertising layer takes the player back when it is in the house; until
// then the same steps are taken here.
void playerDead::toMainMenu() {
    if (Object* holder = gameController.tryGet(); holder && holder->getByType("FetchAds")) {
        callForeign(foreign_, gameController, "FetchAds", "toMainMenu");
        return;
    }
    // The time scale is put back before the menu loads, so that a slowed or stopped clock is not
    // carried along.
    world().time.timeScale = 1;
    blackScreenTexture->setActive(true);
    if (Object* option = world().find("OptionButton")) option->setActive(false);
    vettra->setActive(false);
    world().loadScene("Menu");
}

void endSound::onEnable() { RenderSettings::current(world()).fog = false; }

void endSound::startEndSound() { playClipAtPoint(world(), playerEnd, object().position()); }

// The registered name is the member's own name as text, so renaming a member also renames the
// field.
#define VT_FIELD(name) d.field(#name, &playerDead::name)

VT_COMPONENT(playerDead) {
    VT_FIELD(blackScreen).required();
    VT_FIELD(blackScreenTexture).required();
    VT_FIELD(fadeBlackSpeed);
    VT_FIELD(cam1).required();
    VT_FIELD(cam2).required();
    VT_FIELD(endScene2).required();
    VT_FIELD(player).required();
    VT_FIELD(vettra).required();
    VT_FIELD(vettraOverPlayer).required();
    VT_FIELD(vettraOverPlayerAnim).required();
    VT_FIELD(VettraEndPos).required();
    VT_FIELD(cellarDoor).required();
    VT_FIELD(gameController).required();
    VT_FIELD(bloodscreenEnd).required();
    VT_FIELD(gameOverText).required();
    VT_FIELD(gameOverTexture).required();
    VT_FIELD(soundHolder).required();
    VT_FIELD(musicHolder).required();
    VT_FIELD(BGnoiceHolder).required();
    VT_FIELD(playerInBed).required();
    VT_FIELD(giljoAnimHolder).required();
    VT_FIELD(giljoSoundHolder).required();
    VT_FIELD(vettraAnimHolder).required();
    VT_FIELD(endSceneRunning);
    d.op("startEndScene", &playerDead::startEndScene);
    d.op("startEndScene2", &playerDead::startEndScene2);
}

#undef VT_FIELD

VT_COMPONENT(endSound) {
    d.field("playerEnd", &endSound::playerEnd);
    d.op("startEndSound", &endSound::startEndSound);
}

}  // namespace vt
