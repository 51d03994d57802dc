// Vettra reaches the player: the catch test, the catch itself, looking into the
// hiding places; and what puts her down: the arrow, the gun, the hot sauna.
// The bear trap she lays after a search is here too.
#include <string>

#include "enemy/EnemyAIVettra.h"
#include "enemy/VettraRules.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/store/Store.h"
#include "player/Outside.h"
#include "player/playerCrawl.h"

namespace vt {

using namespace vettra;

namespace {

// A bool of a component another part of the game owns; false while it is missing.
bool outsideFlag(const Ref<Object>& holder, std::string_view type, std::string_view field) {
    Component* c = holder ? holder->getByType(type) : nullptr;
    const FieldInfo* f = c && c->type() ? c->type()->field(field) : nullptr;
    return f && f->format(*c) == "true";
}

}  // namespace

// Close enough, seen, and not in a place where he cannot be struck.
void EnemyAIVettra::catchTest() {
    if (distance >= attackDistance || !seePlayer || vettraLookUnderBed || hidingInCoffinOrCar() || knockedOut() ||
        playerInHole)
        return;
    if (playerGetCaught) return;
    enter(VettraMode::catching);
    startSequence(Playercaught());
    faceAt(*playerPos);
}

Sequence EnemyAIVettra::Playercaught() {
    if (knockedOut() || playerInHole) co_return;
    if (playerHidingUnderBed) {
        setSpeed(0);
        co_return;
    }
    auto takePlayer = [this] {
        if (auto* crawl = playerHukaKnapp->get<playerCrawl>()) crawl->standUp();
        playerHukaKnappParent->setActive(false);
    };
    auto handOver = [this] {
        setOut(player, "player", "playerCaught", "startFOV", true);
        setOut(player, "player", "playerCaught", "vettraTakePlayer", true);
    };
    // A player in a coffin or the car is switched off: whichever catch follows, he is
    // first put back into the world at the place's exit, or nothing would take him.
    const bool fromCar = !playerHidingInCoffin && !playerHidingInCoffinBackyard && playerHidingInCar;
    if (hidingInCoffinOrCar()) outOfHiding();
    if (!playerCaughtLastTime) {
        takePlayer();
        // While the player's view turns to her she lunges at it and reaches for the face.
        crossFade("Grab");
        handOver();
        if (fromCar) callOut(playerSounds, "playerSounds", "soundEffects", "CarOut");
        VettraGonnaSmack = false;
        setSpeed(0);
        co_return;
    }
    // The striking catch.
    if (!hidingInCoffinOrCar()) playerNearVettra = VettraGonnaSmack = false;
    setSpeed(0);
    takePlayer();
    crossFade("Hit");
    handOver();
    if (fromCar) callOut(playerSounds, "playerSounds", "soundEffects", "CarOut");
    co_await seconds(kStrikeToHit);
    callOut(playerSounds, "playerSounds", "soundEffects", "playerGetHit");
    co_await seconds(kHitToFlash);
    callOut(gameController, "gameController", "playerInBeartrap", "playerHit");
    VettraGonnaSmack = false;
    setSpeed(0);
}

// Out of the house coffin, the back-yard coffin or the car (the first he is in):
// he stands at its exit, the view from inside goes, a coffin's lid is thrown open.
void EnemyAIVettra::outOfHiding() {
    if (playerHidingInCoffin) {
        player->setPosition(PlayerCoffinPos->position());
        Player->setActive(true);
        coffinHead1->setActive(false);
        coffinLock->setLocalEulerAngles({-153.846f, 0, 0});
    } else if (playerHidingInCoffinBackyard) {
        player->setPosition(PlayerCoffinBYPos->position());
        Player->setActive(true);
        coffinHead2->setActive(false);
        coffinLockBY->setLocalEulerAngles({165.669f, 0, 0});
    } else if (playerHidingInCar) {
        player->setPosition(PlayerCarPos->position());
        Player->setActive(true);
        carHead->setActive(false);
    }
}

// Under a bed: she stands at it, turns to it and after 3 s looks under it.
void EnemyAIVettra::bedCheck(float dt) {
    if (!vettraLookUnderBed && !agentStill()) crossFade("idle");
    setSpeed(0);
    facePlayerBed();
    if (!vettraLookUnderBed) timerBed += dt;
    if (timerBed < kHidingCheck || !playerHidingUnderBed) return;
    optionButton->setActive(false);
    crossFade("lookBed");
    vettraLookUnderBed = true;
    timerBed = 0;
    safeTimer = 0;
    allBedButtons->setActive(false);
    const int bed = hidingUnderBed1 ? 1 : hidingUnderBed2 ? 2 : hidingUnderBed3 ? 3 : 0;
    if (bed != 0) {
        const Ref<Object>* cams[] = {&bedCam1, &bedCam2, &bedCam3};
        const Ref<Object>* holders[] = {&soundHolder1, &soundHolder2, &soundHolder3};
        const char* eyes[] = {"bedEyes", "bedEyes2", "bedEyes3"};
        setOut(*cams[bed - 1], "bedCam", eyes[bed - 1], "lookAtVettra", true);
        if (!soundPlaying) {
            soundPlaying = true;
            callOut(*holders[bed - 1], "soundHolder", "soundEffectsBeds", "playerCaught");
        }
    }
    callOut(gameController, "gameController", "playerCaughtUnderBed", "EndDayUnderBed");
    soundPlaying = false;
}

// In a coffin or the car: after 3 s at it she pulls him out (again every 3 s while he stays).
void EnemyAIVettra::coffinOrCarCheck(float dt) {
    setSpeed(0);
    facePlayerBed();
    if (!agentStill()) crossFade("idle");
    if (!vettraLookUnderBed) timerBed += dt;
    if (timerBed < kHidingCheck || !hidingInCoffinOrCar()) return;
    optionButton->setActive(false);
    timerBed = 0;
    safeTimer = 0;
    allBedButtons->setActive(false);
    startSequence(Playercaught());
}

// ---------------------------------------------------------------- knock-out

Sequence EnemyAIVettra::vettraHitByArrow() {
    co_await seconds(kArrowKnockOutDelay);
    knockOut(vettraRagdoll);
}

Sequence EnemyAIVettra::vettraHitByGun() {
    knockOut(vettraForceRagdoll);
    co_return;
}

// Her body falls where she stands; she herself is hidden until vettraRestart brings her back.
void EnemyAIVettra::knockOut(const TemplateRef& body) {
    if (outsideFlag(gameController, "playerDead", "endSceneRunning")) return;
    if (!body) throwMissingReference("knocked-out body template");
    world().instantiate(*body.tpl, object().position(), object().rotation());
    vettraDisaper->setActive(false);
    setBodyCollider(false);
    const Ref<Object>* notices[] = {&vettraGoneText1, &vettraGoneText2, &vettraGoneText3, &vettraGoneText4};
    if (const int n = goneNotice(difficulty()); n != 0)
        setOut(*notices[n - 1], "vettraGoneText" + std::to_string(n), "VettraGoneText", "textOnOff", true);
}

// Her solid body goes with her figure, so that nothing invisible stands where she fell.
void EnemyAIVettra::setBodyCollider(bool on) {
    for (auto* c : object().getAll<Collider>())
        if (!c->isTrigger) c->setEnabled(on);
}

// ---------------------------------------------------------------- sauna

// While she is in the sauna: the heat, and the barred door giving way.
void EnemyAIVettra::sauna(float dt) {
    if (!vettraInBastu) return;
    if (bastuswitchOn && bastuBomNere) {
        bastuTimer -= dt;
        bastuDoorTimer -= dt;
        if (bastuTimer <= 0) {
            vettraInBastu = false;
            bastuKilled = true;
            startSequence(vettraHitByArrow());
        }
        if (!bastuTimeOff && bastuDoorTimer <= 0) saunaDoorGivesWay(false);
    }
    if (!vettraInBastu || bastuswitchOn) return;
    if (!bastuBomNere) {
        bastuDoorTimer = kSaunaDoor;
        return;
    }
    if (!bastuTimeOff) {
        bastuDoorTimer -= dt;
        if (bastuDoorTimer <= 0) saunaDoorGivesWay(true);
    }
    if (StartbastuSafeTimer) {
        bastuSafeTimer += dt;
        if (bastuSafeTimer >= kSaunaSelfOpen) {
            StartbastuSafeTimer = false;
            playOn(*bastuDoor, "InnerdoorOpen");
        }
    }
}

// From now on her door ray takes the barred door for an ordinary locked one.
void EnemyAIVettra::saunaDoorGivesWay(bool selfOpenAfter) {
    bastuTimeOff = true;
    bastuDoor->setTag("innerdoorLocked");
    bastuDoorCarv->carve = false;
    if (selfOpenAfter) StartbastuSafeTimer = true;
}

// ---------------------------------------------------------------- bear trap

Sequence EnemyAIVettra::dropBearTrap() {
    co_await seconds(kTrapAfterSearch);
    if (vettraIsFollow || knockedOut() || vettraInBastu) co_return;
    setSpeed(0);
    droppingBeartrap = true;
    co_await seconds(kTrapStand);
    if (!bearTrap) throwMissingReference("bear trap template");
    world().instantiate(*bearTrap.tpl, bearTrapSP->position(), bearTrapSP->rotation());
    co_await seconds(kTrapStand);
    droppingBeartrap = false;
    setSpeed(kWalkSpeed);
    walkOrIdle();
}

}  // namespace vt
