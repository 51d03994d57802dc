// Vettra at doors and on the ground: the door ray in front of her reads the tag
// of the door it meets and she opens the door by playing the door's own clip;
// the ground ray under her tells stairs from floors and gravel from boards.
#include "enemy/EnemyAIVettra.h"
#include "enemy/VettraRules.h"
#include "enemy/VettraVoice.h"
#include "platform/anim/Animation.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsSystem.h"

namespace vt {

using namespace vettra;

// The door ray: what the door in front of her is, by its tag.
void EnemyAIVettra::lookForDoors(float dt) {
    RaycastHit hit;
    const Object& ray = *doorRay;
    if (!physics::raycast(ray.position(), ray.forward(), kDoorRay, hit, layers::kAll)) {
        doorOutOfSight();
        return;
    }
    if (knockedOut() || !hit.object) return;
    Object& door = *hit.object;
    const std::string& tag = door.tag();
    if (tag == "innerdoorClosed") closedDoor(door, "InnerdoorOpen", dt);
    else if (tag == "smalldoorClosed") closedDoor(door, "SmallDoorOpen", dt);
    else if (tag == "innerdoorLocked") lockedDoor(door, dt);
    else if (tag == "bastudoorLocked") barredSaunaDoor(dt);
    else if (tag == "garde1Closed") wardrobeDoor(door, dt);
    else if (tag == "Untagged") doorOutOfSight();
}

// The door her ray met is no longer in front of it. A door she had stopped for
// and lost from view before opening it (she turned away, it swung open) no
// longer holds her: she walks on instead of standing until the safety re-target.
void EnemyAIVettra::doorOutOfSight() {
    const bool held = vettraSeeDoor || vettraSeeLockedDoor;
    vettraSeeDoor = vettraSeeLockedDoor = stopSeeLockedDoor = false;
    if (!held || knockedOut()) return;
    if (!VettraSearching && !droppingBeartrap && !vettraLookUnderBed && !playerGetCaught) resumeAfterDoor();
}

// A closed door: she stops (with the teddy about she only looks idle and keeps going) and opens it after 2 s.
void EnemyAIVettra::closedDoor(Object& door, std::string_view openClip, float dt) {
    vettraSeeDoor = true;
    if (seePlayer) return;
    if (playerHaveTeddy) crossFade("idle");
    else setSpeed(0);
    seeClosedDoorTimer += dt;
    if (agentStill()) crossFade("idle");
    if (seeClosedDoorTimer >= kDoorOpenAfter) {
        playOn(door, openClip);
        resumeAfterDoor();
        seeClosedDoorTimer = 0;
    }
}

// A locked door: rattled for 2 s, opened at 4 s; still locked at 10 s and she gives up on it.
void EnemyAIVettra::lockedDoor(Object& door, float dt) {
    if (stopSeeLockedDoor) return;
    vettraSeeLockedDoor = true;
    seeClosedDoorTimer += dt;
    if (seePlayer) return;
    if (playerHaveTeddy) crossFade("idle");
    else setSpeed(0);
    if (agentStill()) crossFade("idle");
    if (seeClosedDoorTimer <= kRattleUntil) playOn(door, "InnerdoorLocked");
    if (seeClosedDoorTimer < kLockedOpenAfter) return;
    playOn(door, "InnerdoorOpen");
    resumeAfterDoor();
    if (seeClosedDoorTimer >= kDoorGiveUp) giveUpDoor();
}

// The barred sauna door: she waits at it but never opens it.
void EnemyAIVettra::barredSaunaDoor(float dt) {
    if (stopSeeLockedDoor) return;
    vettraSeeLockedDoor = true;
    seeClosedDoorTimer += dt;
    if (seePlayer) return;
    crossFade("idle");
    setSpeed(0);
    if (agentStill()) crossFade("idle");
    if (seeClosedDoorTimer >= kLockedOpenAfter) resumeAfterDoor();
    if (seeClosedDoorTimer >= kDoorGiveUp) {
        vettraSeeLockedDoor = stopSeeLockedDoor = false;
        seeClosedDoorTimer = 0;
        vettraHearObject = false;
        drawPatrolPoint();
        newNav();
    }
}

// The wardrobe: only in a chase. A player hiding inside is found after 2 s at its door.
void EnemyAIVettra::wardrobeDoor(Object& door, float dt) {
    vettraSeeDoor = true;
    if (!vettraIsFollow) return;
    if (seePlayer) {
        seePlayerTimer = false;
        timerSee = 0;
        safeTimer = 0;
        return;
    }
    if (playerHiding) {
        setSpeed(0);
        seeClosedDoorTimer += dt;
        if (agentStill()) crossFade("idle");
        if (seeClosedDoorTimer >= kDoorOpenAfter) {
            playOn(door, "Garde1Open");
            resumeAfterDoor();
            seeClosedDoorTimer = 0;
        }
    }
    seePlayerTimer = true;
}

void EnemyAIVettra::resumeAfterDoor() {
    setSpeed(vettraIsFollow ? vettrasVarSpeed : kWalkSpeed);
    walkOrIdle();
    setWalkRate(vettraIsFollow ? vettrasAnimSpeed : kWalkAnimRate);
}

void EnemyAIVettra::giveUpDoor() {
    vettraSeeLockedDoor = false;
    stopSeeLockedDoor = true;
    seeClosedDoorTimer = 0;
    vettraHearObject = false;
    drawPatrolPoint();
    newNav();
}

// The door's own component does the rest when its clip plays.
void EnemyAIVettra::playOn(Object& door, std::string_view clip) {
    if (auto* anim = door.get<Animation>()) anim->play(clip);
    else throwMissingReference("Animation on the door");
}

// The ground ray: stairs make her reach farther; gravel changes her steps.
void EnemyAIVettra::lookAtGround() {
    RaycastHit hit;
    if (!physics::raycast(checkGround->position(), -kUp, kGroundRay, hit, layers::kAll) || !hit.object) return;
    const Object& ground = *hit.object;
    auto* steps = animationHolder ? animationHolder->get<VettraFootstep>() : nullptr;
    if (ground.name() == "StairColliderC" && !seeStairs) {
        seeStairs = true;
        attackDistance = kAttackOnStairs;
    } else if (ground.name() == "Golv" && seeStairs) {
        seeStairs = false;
        attackDistance = kAttackOnFloor;
        if (steps) steps->walkGrus = false;
    }
    if (!steps) return;
    if (ground.compareTag("grus")) steps->walkGrus = true;
    else if (ground.compareTag("golv")) steps->walkGrus = false;
}

}  // namespace vt
