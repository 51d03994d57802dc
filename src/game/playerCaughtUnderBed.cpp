/*
 * Ends the day when the player is caught under a bed. After the fade to black the bed views go off
 * and the player object comes on for kOutFromUnder, so that the held item can drop; then she is
 * switched off again and buttons, enemy and day are reset. The enDayStart flag of the endDay on
 * the same object is shared, so an ending that is already running there blocks this one.
 */
#include "game/playerCaughtUnderBed.h"

#include <array>

#include "game/endDay.h"
#include "platform/core/World.h"

namespace vt {

void playerCaughtUnderBed::EndDayUnderBed() {
    // A day ends once: a catch in the open that is already ending it wins.
    const auto* open = object().get<endDay>();
    // Without an endDay on this object there is no shared flag: the check passes, and
    // DayEndRunning skips its write for the null pointer.
    if (open && open->enDayStart) return;
    startSequence(underBed());
}

Sequence playerCaughtUnderBed::underBed() {
    const DayEndRunning running(object().get<endDay>());
    co_await seconds(kBeforeBlack);

    teddyMusicCaught();
    blackScreenTexture->setActive(true);
    co_await fadeBlack(0, 1, fadeBlackSpeed2);

    blackScreen->color.a = kBlackFull;
    backgroundSound(soundHolder2, "fadeDown");
    co_await seconds(kDark);

    // Out from under the bed for a moment: the held item drops beside it.
    leaveBedViews();
    Player->setActive(true);
    interactionTaken(true);
    lookLevel();
    playerCam->setLocalRotation(Quat(1, 0, 0, 0));
    dropHeldItem(true);
    co_await seconds(kOutFromUnder);

    interactionTaken(false);
    dropHeldItem(false);  // nothing left to drop: the next item taken must stay in the hand
    Player->setActive(false);
    show(dropButtonHolder, "dropButtonHolder", true);
    show(shootButtonHolder, "shootButtonHolder", true);
    show(dropButton, "dropButton", false);
    playerInBedCam->setActive(true);
    toStartPlaces();
    hideControls();
    bloodOff();
    show(allBedButtons, "allBedButtons", true);
    show(bastuSteamHolder, "bastuSteamHolder", false);
    leaveBedViews();
    resetEnemy();
    lieInBed();
    nextDay();
    beartrapDestroy();
}

// Each under-bed view that is on turns back to its resting angle and goes off;
// the hide buttons let go of the player.
void playerCaughtUnderBed::leaveBedViews() {
    show(allBedButtons, "allBedButtons", true);
    // One row for each bed. The rows point at the members instead of copying the references, and
    // name the eyes component by its registered type.
    struct Bed {
        Ref<Object>* holder;
        Ref<Object>* view;
        const char* eyes;
        float yaw;
        Ref<Object>* button;
        const char* buttonField;
    };
    // The yaw values are degrees, so -90 and 270 describe the same heading.
    const std::array<Bed, 3> beds{{
        {&bedCam1Holder, &bedCam1, "bedEyes", -90, &bedButton1, "bedButton1"},
        {&bedCam2Holder, &bedCam2, "bedEyes2", 90, &bedButton2, "bedButton2"},
        {&bedCam3Holder, &bedCam3, "bedEyes3", 270, &bedButton3, "bedButton3"},
    }};
    for (const Bed& bed : beds) {
        Object* holder = bed.holder->tryGet();
        // A view that is already off is passed over, so the second call from underBed() touches
        // only what came on since the first.
        if (!holder || !holder->activeSelf()) continue;
        if (Component* eyes = foreign_.on(*bed.view, bed.eyes)) {
            foreign_.set(eyes, "lookAtVettra", "false");
            // The eyes component is known only by name, so its camera is reached through the
            // type's field description. A missing field, target or look component just skips the
            // re-enabling.
            if (const FieldInfo* f = eyes->type()->field("playerStopscript"))
                if (Object* cam = f->target(*eyes))
                    if (auto* look = cam->get<CameraFollowExample>()) look->setEnabled(true);
        }
        if (Object* view = bed.view->tryGet()) view->setLocalEulerAngles({0, bed.yaw, 0});
        holder->setActive(false);
    }
    // Buttons are checked apart from the views, so one that is still on is released even when its
    // view was already off.
    for (const Bed& bed : beds) {
        Object* button = bed.button->tryGet();
        if (!button || !button->activeSelf()) continue;
        clearHiding(*bed.button, bed.buttonField);
        button->setActive(false);
    }
}

// playerCaught clears the hiding flags only while the player object is active, and underBed() has
// switched it off before this call, so the under-bed flags are lowered here. Left up, they would
// still mark the player as hidden on the next day.
void playerCaughtUnderBed::resetEnemy() {
    setBrain("playerGetCaught", false);
    setBrain("attackingPlayer", false);
    setBrain("huntPlayer", false);
    setBrainEnabled(false);
    for (const char* flag : {"vettraLookUnderBed", "hidingUnderBed1", "hidingUnderBed2", "hidingUnderBed3",
                             "playerHidingUnderBed", "playerInHole"})
        setBrain(flag, false);
}

VT_COMPONENT(playerCaughtUnderBed) {
    describeDayEnd(d);
    d.field("fadeBlackSpeed2", &playerCaughtUnderBed::fadeBlackSpeed2);
    d.field("allBedButtons", &playerCaughtUnderBed::allBedButtons).required();
    d.field("bedCam1Holder", &playerCaughtUnderBed::bedCam1Holder).required();
    d.field("bedCam2Holder", &playerCaughtUnderBed::bedCam2Holder).required();
    d.field("bedCam3Holder", &playerCaughtUnderBed::bedCam3Holder).required();
    d.field("bedCam1", &playerCaughtUnderBed::bedCam1).required();
    d.field("bedCam2", &playerCaughtUnderBed::bedCam2).required();
    d.field("bedCam3", &playerCaughtUnderBed::bedCam3).required();
    d.field("dropButton", &playerCaughtUnderBed::dropButton).required();
    d.op("EndDayUnderBed", &playerCaughtUnderBed::EndDayUnderBed);
}

}  // namespace vt
