// Vettra's decision cycle: creation, the order of the steps, patrol, hearing,
// sight, the chase and the search. Doors and the ground are in
// EnemyAIVettraDoors.cpp; the catch, the hiding places, the knock-out and the
// sauna in EnemyAIVettraCatch.cpp.
#include "enemy/EnemyAIVettra.h"

#include <array>
#include <string>

#include "enemy/NoiseMarkers.h"
#include "enemy/VettraRules.h"
#include "enemy/VettraVoice.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"
#include "player/Outside.h"

namespace vt {

using namespace vettra;

namespace {

constexpr std::string_view kPlayerName = "Player";
// newNav removes the markers of both names; destinationAndArrival knows the first one as a place
// to search without tidying.
constexpr std::string_view kPlayerMarker = "TempNav(Clone)";
constexpr std::string_view kPlayerMarkerOld = "TempNav(Clone)Old";

// Her patrol points, Nav1 .. Nav16.
constexpr std::array<Ref<Object> EnemyAIVettra::*, kPatrolPoints> kPoints{
    &EnemyAIVettra::nav1,  &EnemyAIVettra::nav2,  &EnemyAIVettra::nav3,  &EnemyAIVettra::nav4,
    &EnemyAIVettra::nav5,  &EnemyAIVettra::nav6,  &EnemyAIVettra::nav7,  &EnemyAIVettra::nav8,
    &EnemyAIVettra::nav9,  &EnemyAIVettra::nav10, &EnemyAIVettra::nav11, &EnemyAIVettra::nav12,
    &EnemyAIVettra::nav13, &EnemyAIVettra::nav14, &EnemyAIVettra::nav15, &EnemyAIVettra::nav16};

// A name found in the house (active or not), else what the scene set.
void findInto(World& w, Ref<Object>& field, std::string_view name) {
    if (Object* o = w.findAny(name)) field.reset(o);
}

}  // namespace

// ---------------------------------------------------------------- creation

void EnemyAIVettra::start() {
    // The scene can set these fields, so a newly made enemy clears them before her first step.
    hitByArrow = hitByGun = bastuKilled = playerInPrison = false;
    // Must come first: the number drawn next is looked up among the points found here, and
    // setSpeed needs the agent.
    findHouse();
    drawPatrolPoint();
    // A draw that has no point leaves target as it was; fixedUpdate falls back to nav1 when there
    // is none.
    if (Object* p = patrolPoint(int(number))) target.reset(p);
    setSpeed(kWalkSpeed);
    setChaseFromDifficulty();
}

void EnemyAIVettra::findHouse() {
    World& w = world();
    if (auto* agent = object().get<NavMeshAgent>()) navComponent.reset(agent);
    findInto(w, player, kPlayerName);
    findInto(w, playerPos, "Main Camera");
    // Index 0 is looked up as Nav1 and index 15 as Nav16, in the order of kPoints.
    for (std::size_t i = 0; i < kPoints.size(); ++i) findInto(w, this->*kPoints[i], "Nav" + std::to_string(i + 1));
}

void EnemyAIVettra::setChaseFromDifficulty() {
    // A difficulty without rates keeps the speeds she already has.
    if (auto rates = chaseRates(difficulty())) {
        vettrasVarSpeed = rates->speed;
        vettrasAnimSpeed = rates->animRate;
    }
}

// Depth first: the object itself, then each child with all below it, and the first brain found
// wins. No object, or none with a brain, gives nullptr.
EnemyAIVettra* EnemyAIVettra::on(Object* o) {
    if (!o) return nullptr;
    if (auto* brain = o->get<EnemyAIVettra>()) return brain;
    for (Object* c : o->children())
        if (auto* brain = on(c)) return brain;
    return nullptr;
}

// For callers that cannot go on without her, such as BearTrap: a missing brain throws instead of
// returning null.
EnemyAIVettra& EnemyAIVettra::of(const Ref<Object>& holder) {
    auto* brain = on(holder.get());
    if (!brain) throwMissingReference("EnemyAIVettra");
    return *brain;
}

Object* EnemyAIVettra::patrolPoint(int draw) const {
    // The free function turns the draw into a point number, and 0 means no point. Numbers count
    // from 1, so 16 is kPoints[15]. The vettra:: is needed because this method hides the function
    // of the same name.
    const int k = vettra::patrolPoint(draw);
    return k == 0 ? nullptr : (this->*kPoints[std::size_t(k - 1)]).get();
}

// ---------------------------------------------------------------- the cycle

void EnemyAIVettra::fixedUpdate() {
    // The order of the steps matters. measure comes before everything that reads the distances,
    // the hits before the steps that skip when she is down, and walkOrStand before chaseAndHiding,
    // whose speeds replace the walking speed set there. Once the player is caught the decisions
    // stop, while the eye, measuring and sauna steps still run.
    const float dt = deltaTime();
    // Other components write her flags directly, as BearTrap does, so the mode is worked out again
    // from them at the start and at the end of each step.
    mode = modeFromFlags();
    teddyEyes(dt);
    if (!knockedOut()) measure();
    if (playerGetCaught) {
        if (playerFallDeath) {
            setSpeed(0);
            crossFade("idle");
        }
    } else {
        if (!knockedOut() && !target) target = nav1;
        safetyAndHits(dt);
        walkOrStand();
        destinationAndArrival();
        waypointWait(dt);
        seeing();
        loseSightTimer(dt);
        search(dt);
        lookForDoors(dt);
        lookAtGround();
        catchTest();
        // Tested again here: safetyAndHits above can have knocked her out during this very step.
        if (!playerGetCaught && !knockedOut()) chaseAndHiding(dt);
    }
    turnToNearPlayer(dt);
    sauna(dt);
    mode = modeFromFlags();
}

// The teddy turns her eyes red; they glow on for a while after it is dropped.
void EnemyAIVettra::teddyEyes(float dt) {
    if (playerHaveTeddy) {
        setEyeColour(kEyeRed);
        // Held at zero while he carries it, so kEyeGlow counts from the moment it is dropped.
        vettraEyeColorTimer = 0;
        vettraEyeColorTimerOn = true;
        setOut(teddyMusicHolder, "teddyMusicHolder", "fadeUpDownTeddyMusic", "startFade", true);
        return;
    }
    if (!vettraEyeColorTimerOn) return;
    vettraEyeColorTimer += dt;
    if (vettraEyeColorTimer > kEyeGlow) {
        vettraEyeColorTimerOn = false;
        vettraEyeColorTimer = 0;
        setEyeColour(kEyeGrey);
        setOut(teddyMusicHolder, "teddyMusicHolder", "fadeUpDownTeddyMusic", "startFade", false);
    }
}

// Upright, and the two distances the rest of the cycle reads.
void EnemyAIVettra::measure() {
    Quat q = object().rotation();
    // Dropping x shortens the quaternion, so it is normalised: a tilt of 30 degrees forward is w
    // 0.966, x 0.259, which becomes 0.966, 0 and then 1, 0, upright.
    q.x = 0;
    object().setRotation(glm::normalize(q));
    // Without a target the last distance stays.
    if (target) distanceWaypoint = glm::distance(object().position(), target->position());
    distance = glm::distance(playerPos->position(), vettraEye->position());
}

// A target she never reaches is given up after a minute; hits are taken.
void EnemyAIVettra::safetyAndHits(float dt) {
    // The time runs in the steps where she neither follows, looks under a bed nor is down; seeing
    // and loseSightTimer set it back to zero.
    if (!vettraIsFollow && !vettraLookUnderBed && !knockedOut()) {
        safeTimer += dt;
        if (safeTimer >= kSafeRetarget) {
            safeTimer = 0;
            // With the player as target she keeps it, and a new minute begins.
            if (!target || target->name() != kPlayerName) {
                // Cleared before newNav, which would otherwise leave the noise objects in place.
                // The draw also comes first, because newNav goes by number.
                vettraHearObject = false;
                drawPatrolPoint();
                newNav();
            }
        }
    }
    // enter sets ragdollSpawn, so a hit starts its sequence once although the hit flag may stay
    // set. When both flags are set the arrow counts.
    if (hitByArrow && !ragdollSpawn) {
        enter(VettraMode::knockedOut);
        object().setTag("Untagged");
        crossFade("arrowHit");
        animation().state("arrowHit").speed = 0.8f;
        startSequence(vettraHitByArrow());
    } else if (hitByGun && !ragdollSpawn) {
        enter(VettraMode::knockedOut);
        startSequence(vettraHitByGun());
    }
}

// The clip and the walking speed follow whether the agent moves.
void EnemyAIVettra::walkOrStand() {
    if (agentStill()) {
        if (knockedOut() || vettraLookUnderBed) return;
        VettraMoving = false;
        // stopWalk remembers that she has already come to a stand, so the standing clip is faded
        // in once for each stop and not in every step.
        if (!stopWalk) {
            stopWalk = true;
            if (!attackingPlayer && !huntPlayer) crossFade(vettraHearObject ? "Look" : "idle");
        }
        return;
    }
    if (vettraLookUnderBed || playerGetCaught || knockedOut()) return;
    stopWalk = false;
    VettraMoving = true;
    if (!vettraIsFollow) {
        // While a door holds her or she lays a trap, speed and clip are left alone.
        if (doorHoldsHer() || droppingBeartrap) return;
        crossFade("Walk");
        setWalkRate(kWalkAnimRate);
        // This also slows her on the way to a noise; goToNoise runs later in the same step and
        // sets the chase speed again.
        setSpeed(kWalkSpeed);
    } else if (seePlayer) {
        crossFade("Walk");
        setWalkRate(vettrasAnimSpeed);
        setStopping(kChaseStopping);
    }
}

// Walk to the target; reaching it starts the wait, or a search at a noise.
void EnemyAIVettra::destinationAndArrival() {
    // Given in every step, because the target can be the player, who moves.
    if (target && !vettraLookUnderBed && !knockedOut()) navComponent->setDestination(target->position());
    if (seePlayer || vettraIsFollow || VettraSearching) return;
    // A closed prison door counts as having arrived, wherever she is.
    if (prisondoorClosed || distanceWaypoint < kArrived) {
        // waypointStart is armed by distance or by endWait, and the wait clears it, so one arrival
        // starts one wait.
        if (!waypointStart || waypointStop) return;
        enter(VettraMode::wait);
        const std::string name = target ? target->name() : std::string();
        if (name == noise::kMarker) {
            // Entered on top of the wait. Both flags stay set, and waypointWait stands back while
            // startTimerSearch is on, so the search decides when she walks on.
            enter(VettraMode::search);
            startSequence(cleaning());
        } else if (name == kPlayerMarker) {
            enter(VettraMode::search);
        }
    } else if (distanceWaypoint > kRearm && !waypointStop) {
        waypointStart = true;
    }
}

// Ten seconds at a patrol point, then the next one.
void EnemyAIVettra::waypointWait(float dt) {
    if (!waypointStop || startTimerSearch || knockedOut()) return;
    timer += dt;
    if (timer < kWaypointWait || vettraLookUnderBed) return;
    // Chasing, she needs no new point: ending the wait is enough.
    if (vettraIsFollow) {
        endWait();
        return;
    }
    enter(VettraMode::patrol);
    drawPatrolPoint();
    newNav();
}

// Sight (or the teddy) starts the chase; while she follows, not seeing him
// runs the lose-sight timer.
void EnemyAIVettra::seeing() {
    if ((seePlayer || playerHaveTeddy) && !vettraLookUnderBed && !knockedOut()) {
        vettraHearObject = false;
        timerSee = 0;
        safeTimer = 0;
        // Entering the chase sets huntPlayer, so this happens once for each chase.
        if (!huntPlayer) enter(VettraMode::chase);
    }
    if (vettraIsFollow && !knockedOut()) {
        if (!seePlayer) {
            // With the teddy but out of sight this timer is on, yet timerSee is put back to zero
            // above in each step, so the chase goes on unless she is looking under a bed.
            seePlayerTimer = true;
        } else {
            seePlayerTimer = false;
            timerSee = 0;
            safeTimer = 0;
        }
    }
}

// Five seconds without sight end the chase in a search where she stands.
void EnemyAIVettra::loseSightTimer(float dt) {
    if (!seePlayerTimer || knockedOut()) return;
    timerSee += dt;
    if (timerSee < kLoseSight) return;
    // The search also clears vettraIsFollow and seePlayerTimer, so the time without sight stops
    // counting until she follows him again.
    enter(VettraMode::search);
    safeTimer = 0;
}

// She stands and looks about for eight seconds, then walks on, lays a trap and speaks.
void EnemyAIVettra::search(float dt) {
    if (!startTimerSearch || vettraLookUnderBed || knockedOut()) return;
    if (VettraSearching) {
        setSpeed(0);
        // The clip waits until the speed of 0 has brought the agent to a stand.
        if (agentStill()) crossFade("Look");
    }
    timerSearch += dt;
    if (timerSearch < kSearchTime) return;
    walkOrIdle();
    setWalkRate(kWalkAnimRate);
    // Cleared before newNav, so that the noise objects are removed and the tidying starts.
    vettraHearObject = false;
    if (vettraIsFollow) return;
    enter(VettraMode::patrol);
    if (!doorHoldsHer()) setSpeed(kWalkSpeed);
    drawPatrolPoint();
    newNav();
    // newNav clears droppingBeartrap, so the trap is started after it.
    startSequence(dropBearTrap());
    if (auto* voice = vettraSounds ? vettraSounds->get<VettraSounds>() : nullptr) {
        if (playerInPrison && prisondoorClosed) voice->vettraSkrattar();
        else voice->startVettraSound();
    }
}

// Following him, checking his hiding place, hurrying to a noise.
void EnemyAIVettra::chaseAndHiding(float dt) {
    // distanceWaypoint was measured at the start of the step, so a target changed since then
    // counts from the next step.
    const bool atPlace = distanceWaypoint < kArrived && vettraIsFollow;
    // Once he hides she is no longer aimed at him, so the target set by seenGoingIntoHiding stays.
    if (vettraIsFollow && !hidingAnywhere()) followPlayer();
    if (atPlace && hidingAnywhere()) enter(VettraMode::checkHiding);
    if (atPlace && playerHidingUnderBed) bedCheck(dt);
    else if (atPlace && hidingInCoffinOrCar()) coffinOrCarCheck(dt);
    goToNoise();
    seenGoingIntoHiding();
    VettraDecisions();
}

// A noise: hurry to the current marker at chase speed.
void EnemyAIVettra::goToNoise() {
    if (!vettraHearObject || seePlayer || vettraIsFollow) return;
    World& w = world();
    Object* current = w.find(noise::kMarker);
    // An old marker alone sends her to nav1; with a current one she goes there. With no marker at
    // all the target stays.
    if (w.find(noise::kOldMarker)) target.reset(current ? current : nav1.get());
    else if (current) target.reset(current);
    if (!doorHoldsHer()) setSpeed(vettrasVarSpeed);
    setWalkRate(vettrasAnimSpeed);
    droppingBeartrap = false;
}

// She saw him go into hiding: she walks to the place's check point.
void EnemyAIVettra::seenGoingIntoHiding() {
    if (!vettraIsFollow || !seePlayer) return;
    if (playerHidingUnderBed) {
        Object* bed = hidingUnderBed1   ? bedtargetTemp1.get()
                      : hidingUnderBed2 ? bedtargetTemp2.get()
                      : hidingUnderBed3 ? bedtargetTemp3.get()
                                        : nullptr;
        if (bed) target.reset(bed);
        // Makes this branch run once for each sighting; from the next step seeing counts the time
        // without sight.
        seePlayer = false;
        setStopping(kChaseStopping);
        droppingBeartrap = false;
    } else if (playerHidingInCoffin) {
        target = coffintargetTemp4;
    } else if (playerHidingInCoffinBackyard) {
        target = coffintargetTempBY;
    } else if (playerHidingInCar) {
        target = cartargetTemp;
    }
}

void EnemyAIVettra::VettraDecisions() {
    if (knockedOut()) return;
    if (!vettraIsFollow) {
        // Not following, she forgets him here only when he is far, is not her target and stands
        // outside her trigger volume.
        if (distance > kNearForget && target != player && !VettraGonnaSmack) playerNearVettra = false;
    } else if (distance < kFaceNear) {
        facePlayer();
    } else if (distance > kNearForget) {
        playerNearVettra = false;
    }
}

// She keeps her face to a player standing near her.
void EnemyAIVettra::turnToNearPlayer(float dt) {
    if (playerNearVettra && !playerGetCaught && !playerHiding) turnTowards(*playerPos, dt);
}

// ---------------------------------------------------------------- operations

void EnemyAIVettra::newNav() {
    if (knockedOut()) return;
    droppingBeartrap = false;
    World& w = world();
    if (Object* m = w.find(kPlayerMarker)) m->destroy();
    if (Object* m = w.find(kPlayerMarkerOld)) m->destroy();
    // While a noise is still to be looked into, the noise objects are left alone and nothing is
    // tidied.
    if (!vettraHearObject) {
        NPoints.clear();
        for (Object* o : w.findAllWithTag("noiseobject")) {
            NPoints.emplace_back(o);
            o->destroy();
        }
        startSequence(cleaning());
    }
    setWalkRate(kWalkAnimRate);
    if (target) navComponent->setDestination(target->position());
    setSpeed(kWalkSpeed);
    // Reads the number of the last draw, so callers draw first. The agent was just given the
    // former target; destinationAndArrival hands it the new one when it runs next. A number
    // without a point keeps the former target.
    if (Object* p = patrolPoint(int(number))) target.reset(p);
}

void EnemyAIVettra::followPlayer() {
    if (knockedOut()) return;
    droppingBeartrap = false;
    setSpeed(vettrasVarSpeed);
    setStopping(kChaseStopping);
    walkOrIdle();
    setWalkRate(vettrasAnimSpeed);
    // Left on, the search step would set her speed to 0 again while she follows.
    endSearch();
    target = player;
}

void EnemyAIVettra::facePlayer() {
    if (knockedOut()) return;
    // Turns to her target, which while following may be a hiding place instead of the player.
    turnTowards(*target, deltaTime());
}

void EnemyAIVettra::facePlayerBed() {
    // An immediate turn, unlike facePlayer; without a hiding flag she stays as she faces.
    if (Object* place = hidingTarget()) faceAt(*place);
}

// The first flag set wins, beds before coffins before the car. The coffin and car flags here are
// others than the playerHiding ones that seenGoingIntoHiding reads.
Object* EnemyAIVettra::hidingTarget() const {
    if (hidingUnderBed1) return bedtargetTemp1.get();
    if (hidingUnderBed2) return bedtargetTemp2.get();
    if (hidingUnderBed3) return bedtargetTemp3.get();
    if (hidingInCoffin4) return coffintargetTemp4.get();
    if (hidingInCoffinBY) return coffintargetTempBY.get();
    if (hidingInCar) return cartargetTemp.get();
    return nullptr;
}

// Her trigger volume: a player standing in it is near her and becomes her target.
void EnemyAIVettra::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("Player") || knockedOut() || playerHiding) return;
    playerNearVettra = VettraGonnaSmack = true;
    // Makes him the target without starting a chase: vettraIsFollow is untouched and the mode
    // stays as it was.
    target = player;
}

void EnemyAIVettra::onTriggerExit(Collider& other) {
    // playerNearVettra stays on when he steps out; VettraDecisions clears it once he is far enough
    // away.
    if (other.object().compareTag("Player")) VettraGonnaSmack = false;
}

Sequence EnemyAIVettra::cleaning() {
    co_await seconds(kCleaningDelay);
    callOut(gameController, "gameController", "furnitureControlls", "cleanUp");
}

// ---------------------------------------------------------------- modes

void EnemyAIVettra::enter(VettraMode m) {
    // The flags are the real state and the mode is read back from them, so the result need not be
    // m: entering patrol with vettraHearObject still set can give investigate. A new mode needs
    // its flags here and its place in modeFromFlags.
    switch (m) {
        case VettraMode::patrol:
            endWait();
            endSearch();
            break;
        case VettraMode::wait:
            waypointStop = true;
            waypointStart = false;
            timer = 0;
            break;
        case VettraMode::investigate:
            vettraHearObject = true;
            startTimerSearch = VettraSearching = false;
            break;
        case VettraMode::chase: {
            // Remembered before it is overwritten: followPlayer is needed at the start of the
            // chase, not when she follows already.
            const bool following = vettraIsFollow;
            huntPlayer = vettraIsFollow = true;
            if (!following) followPlayer();
            break;
        }
        case VettraMode::search:
            // The chase flags have to go, since modeFromFlags ranks following above searching.
            seePlayerTimer = vettraIsFollow = huntPlayer = false;
            timerSee = 0;
            startTimerSearch = VettraSearching = true;
            break;
        case VettraMode::checkHiding:
            break;  // following him to the place is what makes it a check; the checks keep their own time
        case VettraMode::knockedOut:
            // safetyAndHits tests this flag to start no second knock-out.
            ragdollSpawn = true;
            setSpeed(0);
            break;
        case VettraMode::catching:
            playerGetCaught = attackingPlayer = true;
            break;
    }
    mode = modeFromFlags();
}

VettraMode EnemyAIVettra::modeFromFlags() const {
    // The first match wins, so the order is the ranking: knocked out in the middle of a chase
    // gives knockedOut, and a noise heard during a search still gives search.
    if (knockedOut()) return VettraMode::knockedOut;
    if (playerGetCaught) return VettraMode::catching;
    if (vettraLookUnderBed) return VettraMode::checkHiding;
    if (vettraIsFollow)
        return hidingAnywhere() && distanceWaypoint < kArrived ? VettraMode::checkHiding : VettraMode::chase;
    if (startTimerSearch) return VettraMode::search;
    if (vettraHearObject) return VettraMode::investigate;
    if (waypointStop) return VettraMode::wait;
    return VettraMode::patrol;
}

void EnemyAIVettra::endWait() {
    waypointStop = false;
    // Armed at once: if the next draw is the point she stands at, another wait begins there.
    waypointStart = true;
    timer = 0;
}

void EnemyAIVettra::endSearch() {
    startTimerSearch = VettraSearching = false;
    // Zeroed here, so that the next search gets its full time.
    timerSearch = 0;
}

// Whatever she was doing when she went down, she walks on at its speed: the
// agent was stopped for the knock-out and nothing else would start it again
// before the safety re-target.
void EnemyAIVettra::cameBack() {
    mode = modeFromFlags();
    // Chase, teddy and noise share the chase speed; otherwise she walks.
    const bool hurrying = vettraIsFollow || playerHaveTeddy || vettraHearObject;
    setSpeed(hurrying ? vettrasVarSpeed : kWalkSpeed);
    setWalkRate(hurrying ? vettrasAnimSpeed : kWalkAnimRate);
}

// ---------------------------------------------------------------- helpers

void EnemyAIVettra::drawPatrolPoint() { number = float(world().random.range(1, kPatrolDraws)); }

void EnemyAIVettra::setSpeed(float s) { navComponent->speed = s; }
void EnemyAIVettra::setStopping(float d) { navComponent->stoppingDistance = d; }

Animation& EnemyAIVettra::animation() {
    auto* a = animationHolder->get<Animation>();
    if (!a) throwMissingReference("Animation on animationHolder");
    return *a;
}

void EnemyAIVettra::crossFade(std::string_view clip) { animation().crossFade(clip); }
// Changes the Walk state alone; Look and idle keep their own rate.
void EnemyAIVettra::setWalkRate(float rate) { animation().state("Walk").speed = rate; }
void EnemyAIVettra::walkOrIdle() { crossFade(agentStill() ? "idle" : "Walk"); }
// An exact test: the slightest remaining velocity counts as moving.
bool EnemyAIVettra::agentStill() const { return navComponent->velocity() == Vec3(0); }

void EnemyAIVettra::turnTowards(const Object& to, float dt) {
    // speed is her own field and limits how far she turns in a second; the walking speed lies in
    // navComponent.
    const Vec3 dir = vettra::turnTowards(object().forward(), to.position() - object().position(), speed * dt);
    object().setRotation(lookRotation(dir));
}

void EnemyAIVettra::faceAt(const Object& to) {
    Vec3 dir = to.position() - object().position();
    // Level, so she does not lean towards a higher or lower place. Directly above or below it no
    // direction is left, and she keeps her rotation.
    dir.y = 0;
    if (glm::length(dir) > 1e-4f) object().setRotation(lookRotation(dir));
}

void EnemyAIVettra::setEyeColour(const Color& c) {
    if (auto* r = vettraEyeColor->get<MeshRenderer>()) r->color = c;
}

void EnemyAIVettra::callOut(const Ref<Object>& holder, std::string_view field, std::string_view type,
                            std::string_view op) {
    outside::call(*this, holder, field, type, op);
}

void EnemyAIVettra::setOut(const Ref<Object>& holder, std::string_view field, std::string_view type,
                           std::string_view member, bool value) {
    // outside::set is given the value as text.
    outside::set(*this, holder, field, type, member, value ? "true" : "false");
}

// Read from the stored settings at each call, so a changed difficulty takes effect where it is
// next asked for.
int EnemyAIVettra::difficulty() const { return prefs().getInt("DiffData"); }

// ---------------------------------------------------------------- registry

#define VT_ENEMY_FIELD(name) d.field(#name, &EnemyAIVettra::name)

// The macro uses the member's name for the field too, so renaming a member renames the registered
// field. The fields up to playerCaughtLastTime are her setup, the ones from mode on her running
// state.
VT_COMPONENT(EnemyAIVettra) {
    VT_ENEMY_FIELD(vettraEye).required();
    VT_ENEMY_FIELD(animationHolder).required();
    VT_ENEMY_FIELD(doorRay).required();
    VT_ENEMY_FIELD(checkGround).required();
    VT_ENEMY_FIELD(navComponent).optional("found on her own object when created");
    VT_ENEMY_FIELD(player).optional("found by name ('Player', 'Main Camera') when created");
    VT_ENEMY_FIELD(playerPos).optional("found by name ('Player', 'Main Camera') when created");
    VT_ENEMY_FIELD(nav1).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav2).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav3).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav4).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav5).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav6).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav7).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav8).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav9).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav10).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav11).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav12).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav13).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav14).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav15).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(nav16).optional("her patrol point, found by name (Nav1 ... Nav16) when created");
    VT_ENEMY_FIELD(gameController).optional("reached by name for the catch, the trap flash and the tidying: each is skipped (said once) without it");
    VT_ENEMY_FIELD(playerSounds).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_ENEMY_FIELD(vettraSounds).required();
    VT_ENEMY_FIELD(playerHukaKnapp).required();
    VT_ENEMY_FIELD(playerHukaKnappParent).required();
    VT_ENEMY_FIELD(optionButton).required();
    VT_ENEMY_FIELD(allBedButtons).required();
    VT_ENEMY_FIELD(Player).required();
    VT_ENEMY_FIELD(bedtargetTemp1).required();
    VT_ENEMY_FIELD(bedtargetTemp2).required();
    VT_ENEMY_FIELD(bedtargetTemp3).required();
    VT_ENEMY_FIELD(coffintargetTemp4).required();
    VT_ENEMY_FIELD(coffintargetTempBY).required();
    VT_ENEMY_FIELD(cartargetTemp).required();
    VT_ENEMY_FIELD(bedCam1).optional("the under-bed view, reached by name: without it the view does not turn to her");
    VT_ENEMY_FIELD(bedCam2).optional("the under-bed view, reached by name: without it the view does not turn to her");
    VT_ENEMY_FIELD(bedCam3).optional("the under-bed view, reached by name: without it the view does not turn to her");
    VT_ENEMY_FIELD(soundHolder1).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_ENEMY_FIELD(soundHolder2).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_ENEMY_FIELD(soundHolder3).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_ENEMY_FIELD(coffinHead1).required();
    VT_ENEMY_FIELD(coffinHead2).required();
    VT_ENEMY_FIELD(carHead).required();
    VT_ENEMY_FIELD(PlayerCoffinPos).required();
    VT_ENEMY_FIELD(PlayerCoffinBYPos).required();
    VT_ENEMY_FIELD(PlayerCarPos).required();
    VT_ENEMY_FIELD(coffinLock).required();
    VT_ENEMY_FIELD(coffinLockBY).required();
    VT_ENEMY_FIELD(bearTrap);
    VT_ENEMY_FIELD(bearTrapSP).required();
    VT_ENEMY_FIELD(vettraRagdoll).required();
    VT_ENEMY_FIELD(vettraForceRagdoll).required();
    VT_ENEMY_FIELD(vettraDisaper).required();
    VT_ENEMY_FIELD(vettraGoneText1).optional("the knock-out notice of one difficulty: none is shown without it");
    VT_ENEMY_FIELD(vettraGoneText2).optional("the knock-out notice of one difficulty: none is shown without it");
    VT_ENEMY_FIELD(vettraGoneText3).optional("the knock-out notice of one difficulty: none is shown without it");
    VT_ENEMY_FIELD(vettraGoneText4).optional("the knock-out notice of one difficulty: none is shown without it");
    VT_ENEMY_FIELD(vettraEyeColor).required();
    VT_ENEMY_FIELD(teddyMusicHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    VT_ENEMY_FIELD(bastuDoor).required();
    VT_ENEMY_FIELD(bastuDoorCarv).required();
    VT_ENEMY_FIELD(speed);
    VT_ENEMY_FIELD(attackDistance);
    VT_ENEMY_FIELD(vettrasVarSpeed);
    VT_ENEMY_FIELD(vettrasAnimSpeed);
    VT_ENEMY_FIELD(playerCaughtLastTime);

    VT_ENEMY_FIELD(mode);
    VT_ENEMY_FIELD(target).optional("where she walks now: set by the brain itself");
    VT_ENEMY_FIELD(number);
    VT_ENEMY_FIELD(distance);
    VT_ENEMY_FIELD(distanceWaypoint);
    VT_ENEMY_FIELD(seePlayer);
    VT_ENEMY_FIELD(seePlayerTimer);
    VT_ENEMY_FIELD(timerSee);
    VT_ENEMY_FIELD(huntPlayer);
    VT_ENEMY_FIELD(vettraIsFollow);
    VT_ENEMY_FIELD(attackingPlayer);
    VT_ENEMY_FIELD(playerGetCaught);
    VT_ENEMY_FIELD(playerFallDeath);
    VT_ENEMY_FIELD(waypointStart);
    VT_ENEMY_FIELD(waypointStop);
    VT_ENEMY_FIELD(timer);
    VT_ENEMY_FIELD(safeTimer);
    VT_ENEMY_FIELD(startTimerSearch);
    VT_ENEMY_FIELD(VettraSearching);
    VT_ENEMY_FIELD(timerSearch);
    VT_ENEMY_FIELD(VettraMoving);
    VT_ENEMY_FIELD(stopWalk);
    VT_ENEMY_FIELD(vettraHearObject);
    VT_ENEMY_FIELD(playerHiding);
    VT_ENEMY_FIELD(playerInHole);
    VT_ENEMY_FIELD(playerHidingUnderBed);
    VT_ENEMY_FIELD(playerHidingInCoffin);
    VT_ENEMY_FIELD(playerHidingInCoffinBackyard);
    VT_ENEMY_FIELD(playerHidingInCar);
    VT_ENEMY_FIELD(hidingUnderBed1);
    VT_ENEMY_FIELD(hidingUnderBed2);
    VT_ENEMY_FIELD(hidingUnderBed3);
    VT_ENEMY_FIELD(hidingInCoffin4);
    VT_ENEMY_FIELD(hidingInCoffinBY);
    VT_ENEMY_FIELD(hidingInCar);
    VT_ENEMY_FIELD(timerBed);
    VT_ENEMY_FIELD(vettraLookUnderBed);
    VT_ENEMY_FIELD(soundPlaying);
    VT_ENEMY_FIELD(playerNearVettra);
    VT_ENEMY_FIELD(VettraGonnaSmack);
    VT_ENEMY_FIELD(playerHaveTeddy);
    VT_ENEMY_FIELD(vettraEyeColorTimerOn);
    VT_ENEMY_FIELD(vettraEyeColorTimer);
    VT_ENEMY_FIELD(vettraSeeDoor);
    VT_ENEMY_FIELD(vettraSeeLockedDoor);
    VT_ENEMY_FIELD(stopSeeLockedDoor);
    VT_ENEMY_FIELD(seeClosedDoorTimer);
    VT_ENEMY_FIELD(seeStairs);
    VT_ENEMY_FIELD(droppingBeartrap);
    VT_ENEMY_FIELD(playerInPrison);
    VT_ENEMY_FIELD(prisondoorClosed);
    VT_ENEMY_FIELD(hitByArrow);
    VT_ENEMY_FIELD(hitByGun);
    VT_ENEMY_FIELD(bastuKilled);
    VT_ENEMY_FIELD(ragdollSpawn);
    VT_ENEMY_FIELD(vettraInBastu);
    VT_ENEMY_FIELD(bastuswitchOn);
    VT_ENEMY_FIELD(bastuBomNere);
    VT_ENEMY_FIELD(bastuTimeOff);
    VT_ENEMY_FIELD(bastuTimer);
    VT_ENEMY_FIELD(bastuDoorTimer);
    VT_ENEMY_FIELD(StartbastuSafeTimer);
    VT_ENEMY_FIELD(bastuSafeTimer);
    VT_ENEMY_FIELD(NPoints).optional("scratch list of the noise objects she clears, filled as she goes");

    // Operations reached by name can run outside the order of fixedUpdate, so newNav,
    // followPlayer, facePlayer and VettraDecisions test knockedOut themselves.
    d.op("newNav", &EnemyAIVettra::newNav);
    d.op("followPlayer", &EnemyAIVettra::followPlayer);
    d.op("facePlayer", &EnemyAIVettra::facePlayer);
    d.op("facePlayerBed", &EnemyAIVettra::facePlayerBed);
    d.op("VettraDecisions", &EnemyAIVettra::VettraDecisions);
}

#undef VT_ENEMY_FIELD

}  // namespace vt
