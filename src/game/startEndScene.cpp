/*
 * Picks one of two coroutines at the start and leaves the gradual changes to update. The coroutine
 * raises fog or pallithFade, and update then moves the fog or the alpha a little each frame while
 * the coroutine goes on with its waits, clips and black fades. Both endings finish in toMenu.
 */
#include "game/startEndScene.h"

#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/Store.h"

namespace vt {

void startEndScene::start() {
    // Only a stored 1 leads to the second ending; any other number gives the first.
    if (prefs().getInt("teddyInPlace") == 1) startSequence(secondEnding());
    else startSequence(firstEnding());
}

void startEndScene::update() {
    if (fog) {
        RenderSettings& r = RenderSettings::current(world());
        // At 9 units a second a fog end of 45 comes down to 0 in 5 seconds; it is held there and
        // the flag drops, which ends the work.
        r.fogEnd -= kFogClosing * deltaTime();
        if (r.fogEnd <= 0) {
            r.fogEnd = 0;
            fog = false;
        }
    }
    // At fadeSpeed 1 the alpha falls by 0.9 in the three seconds that secondEnding waits before
    // the screen darkens.
    if (pallithFade) need(pallithTexture->get<MeshRenderer>(), "MeshRenderer").color.a -= kPallithFading * fadeSpeed * deltaTime();
}

detail::WaitAwaiter startEndScene::fadeBlack(float from, float to) {
    return fade([this](float a) { blackScreen->color.a = a; }, from, to, fadeBlackSpeed);
}

// She stands in the door and watches the player go; then she comes for the camera.
Sequence startEndScene::firstEnding() {
    vettra1->setActive(true);
    cam1->setActive(true);
    vettra2->setActive(false);
    cam2->setActive(false);
    co_await fadeBlack(kBlackFull, 0);
    blackScreen->color.a = 0;
    co_await seconds(5);
    fog = true;
    co_await seconds(2);
    // The fog has been closing for two seconds, about 18 units, when she starts to move.
    need(vettra1Anim->get<Animation>(), "Animation").play("VettraMoveCamera");
    need(vettraAnim->get<Animation>(), "Animation").play("idle");
    co_await seconds(1);
    soundEffects->setActive(true);
    fadeBlackSpeed = kLastFadeSpeed;
    co_await fadeBlack(0, kBlackFull);
    blackScreen->color.a = kBlackFull;
    co_await seconds(3);
    toMenu();
}

// The teddy is home: the pale figure fades away instead.
Sequence startEndScene::secondEnding() {
    vettra2->setActive(true);
    cam2->setActive(true);
    vettra1->setActive(false);
    cam1->setActive(false);
    co_await fadeBlack(kBlackFull, 0);
    blackScreen->color.a = 0;
    co_await seconds(3);
    co_await seconds(2);
    pallithFade = true;
    fog = true;
    co_await seconds(3);
    // Set only now, because the opening fade has to run at the scene's own speed.
    fadeBlackSpeed = kLastFadeSpeed;
    co_await fadeBlack(0, kBlackFull);
    blackScreen->color.a = kBlackFull;
    co_await seconds(3);
    toMenu();
}

void startEndScene::toMenu() {
    world().time.timeScale = 1;
    world().loadScene("Menu");
}

#define VT_FIELD(name) d.field(#name, &startEndScene::name)

VT_COMPONENT(startEndScene) {
    VT_FIELD(fadeBlackSpeed);
    VT_FIELD(blackScreen).required();
    VT_FIELD(fog);
    VT_FIELD(vettra1).required();
    VT_FIELD(vettra1Anim).required();
    VT_FIELD(vettra2).required();
    VT_FIELD(cam1).required();
    VT_FIELD(cam2).required();
    VT_FIELD(vettraAnim).required();
    VT_FIELD(soundEffects).required();
    VT_FIELD(pallithTexture).required();
    VT_FIELD(fadeSpeed);
    VT_FIELD(pallithFade);
}

#undef VT_FIELD

}  // namespace vt
