/*
 * Carries the game from a catch or a fall into the next day with one coroutine. EndDay() starts
 * dayEnd(), which waits, fades to black and plays the death clip; the resets of player, buttons
 * and enemy come only after the kDark wait, followed by nextDay(). enDayStart is shared with the
 * under-bed ending, which checks it and raises it through the same DayEndRunning guard.
 */
#include "game/endDay.h"

#include "game/playerCaught.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/FPSControllerNEW.h"

namespace vt {

// Callers may ask repeatedly: overlapping playerCaught::faceVettraRun() sequences each reach this
// call, and those that come while enDayStart is up change nothing.
void endDay::EndDay() {
    if (enDayStart) return;  // the day is already ending
    startSequence(dayEnd());
}

Sequence endDay::dayEnd() {
    backgroundSound(soundHolder2, "fadeDown");
    // The guard lives in the coroutine frame, so enDayStart stays up across the waits below and
    // drops when the frame is destroyed. It holds a Ref, and its destructor skips the write if
    // that no longer resolves.
    const DayEndRunning running(this);
    co_await seconds(kBeforeBlack);

    CameraFollowExample& look = lookComponent();
    teddyMusicCaught();
    look.rotationx = 0;
    blackScreenTexture->setActive(true);
    co_await fadeBlack(0, kBlackFull, fadeBlackSpeed);

    blackScreen->color.a = kBlackFull;
    auto& camClips = need(playerCam->get<Animation>(), "Animation");
    // The speed is kept on the clip state, so it has to be set before playing;
    // playerCaught::playDeathClip() sets its own.
    camClips.state("PlayerDie").speed = kBackToBed;
    camClips.play("PlayerDie");
    co_await seconds(kDark);

    resetPlayer();
    resetButtons();
    resetEnemy();
    // resetEnemy() leaves playerInPrison alone, so the flag can still be read here; openPrison()
    // then clears it.
    if (brainFlag("playerInPrison")) openPrison();
    lieInBed();
    nextDay();
    backgroundSound(Sound1, "fadeDown");
    backgroundSound(Sound3, "fadeDown");
    backgroundSound(Sound2, "fadeUp");
    beartrapDestroy();
}

// Undoes what playerCaught did to the player: stopMoving() zeroed the three walking speeds, and
// controlsOff() switched off swipe and the look component. Without this the next day would begin
// with a player who cannot walk.
void endDay::resetPlayer() {
    playerInBedCam->setActive(true);
    CameraFollowExample& look = lookComponent();
    look.setEnabled(true);
    if (auto* cam = look.object().get<Camera>()) cam->fieldOfView = kViewAngle;
    swipe->setActive(true);
    playerCam->setLocalRotation(Quat(1, 0, 0, 0));
    auto& controller = need(Player->get<FPSControllerNEW>(), "FPSControllerNEW");
    controller.forwardSpeed = kForward;
    controller.backwardSpeed = kBackward;
    controller.sidestepSpeed = kSidestep;
    playerHead->setLocalRotation(Quat(1, 0, 0, 0));
    interactionTaken(false);
    dropHeldItem(false);
    if (auto* caught = Player->get<playerCaught>()) {
        // faceVettraRun() plays the caught sound only while this is false, so left true it would
        // keep the next catch silent.
        caught->soundPlaying = false;
        caught->stopFOV = false;  // the next catch zooms in again
    }
    toStartPlaces();
}

void endDay::resetButtons() {
    hideControls();
    show(brunnsvevButton, "brunnsvevButton", false);
    bloodOff();
    show(bedButton1, "bedButton1", false);
    show(bedButton2, "bedButton2", false);
    show(bedButton3, "bedButton3", false);
    show(dropButtonHolder, "dropButtonHolder", true);
    show(shootButtonHolder, "shootButtonHolder", true);
    show(bastuSteamHolder, "bastuSteamHolder", false);
    clearHiding(coffinButton1, "coffinButton1");
    clearHiding(coffinButton2, "coffinButton2");
    clearHiding(carButton, "carButton");
    show(coffinButton1, "coffinButton1", false);
    show(coffinButton2, "coffinButton2", false);
    show(carButton, "carButton", false);
    // controlsOff() switched the trap button and bar off at the catch, so both go back on. Only
    // the separate GUI element below is disabled.
    show(trapButton, "trapButton", true);
    show(trapBar, "trapBar", true);
    if (GuiElement* gui = trapButtonGUI.tryGet()) gui->setEnabled(false);
}

// A fall also ends here, through playerCaught::fallingDeadRun(), so the fall and hole flags are
// cleared along with those of a catch.
void endDay::resetEnemy() {
    setBrain("playerGetCaught", false);
    setBrain("attackingPlayer", false);
    setBrain("huntPlayer", false);
    setBrainEnabled(false);
    setBrain("playerFallDeath", false);
    setBrain("playerInHole", false);
}

// Caught while shut in the prison cell: the cell opens again for the next day.
void endDay::openPrison() {
    setBrain("playerInPrison", false);
    setBrain("prisondoorClosed", false);
    show(cameraSee, "cameraSee", false);
    show(prisonDoorTrigger, "prisonDoorTrigger", false);
    if (Object* bars = foreign_.object(prisonGaller, "prisonGaller"))
        if (auto* c = bars->get<Collider>()) c->setEnabled(true);
    show(prisonGallerColliders, "prisonGallerColliders", false);
    // The lookup by name comes first, so an absent door is passed over without the report that
    // foreign_.object() would make.
    if (world().find("prisonDoor"))
        if (Object* door = foreign_.object(prisonDoor, "prisonDoor")) door->setTag("Untagged");
}

VT_COMPONENT(endDay) {
    describeDayEnd(d);
    d.field("fadeBlackSpeed", &endDay::fadeBlackSpeed);
    d.field("playerHead", &endDay::playerHead).required();
    d.field("swipe", &endDay::swipe).required();
    d.field("coffinButton1", &endDay::coffinButton1).required();
    d.field("coffinButton2", &endDay::coffinButton2).required();
    d.field("carButton", &endDay::carButton).required();
    d.field("trapButtonGUI", &endDay::trapButtonGUI).required();
    d.field("trapButton", &endDay::trapButton).required();
    d.field("trapBar", &endDay::trapBar).required();
    d.field("enDayStart", &endDay::enDayStart);
    d.field("Sound1", &endDay::Sound1).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("Sound2", &endDay::Sound2).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("Sound3", &endDay::Sound3).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("cameraSee", &endDay::cameraSee).required();
    d.field("prisonDoorTrigger", &endDay::prisonDoorTrigger).required();
    d.field("prisonDoor", &endDay::prisonDoor).required();
    d.field("prisonGaller", &endDay::prisonGaller).required();
    d.field("prisonGallerColliders", &endDay::prisonGallerColliders).required();
    d.field("brunnsvevButton", &endDay::brunnsvevButton).optional("the well crank's button, hidden at the day end when the scene has it");
    d.op("EndDay", &endDay::EndDay);
}

}  // namespace vt
