#pragma once
// Vettra's mind. Once per physics step it decides where she walks and how fast,
// which clip her body plays, whether she opens a door, whether she has caught
// the player and whether she looks into a hiding place. Her eye, her ears, the
// noises of the house, the hiding places, the weapons and the day cycle all
// reach her through the public fields below; the fields are her state.
#include <string_view>
#include <vector>

#include "enemy/VettraMode.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class NavMeshAgent;
class NavMeshObstacle;
class Animation;
class Collider;
struct RaycastHit;

class EnemyAIVettra : public Component {
public:
    // --- scene references
    Ref<Object> vettraEye;
    Ref<Object> animationHolder;
    Ref<Object> doorRay;
    Ref<Object> checkGround;
    Ref<NavMeshAgent> navComponent;
    Ref<Object> player;
    Ref<Object> playerPos;
    Ref<Object> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16;
    Ref<Object> gameController;
    Ref<Object> playerSounds;
    Ref<Object> vettraSounds;
    Ref<Object> playerHukaKnapp, playerHukaKnappParent;
    Ref<Object> optionButton, allBedButtons;
    Ref<Object> Player;
    Ref<Object> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4, coffintargetTempBY, cartargetTemp;
    Ref<Object> bedCam1, bedCam2, bedCam3;
    Ref<Object> soundHolder1, soundHolder2, soundHolder3;
    Ref<Object> coffinHead1, coffinHead2, carHead;
    Ref<Object> PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;
    Ref<Object> coffinLock, coffinLockBY;
    TemplateRef bearTrap;
    Ref<Object> bearTrapSP;
    TemplateRef vettraRagdoll, vettraForceRagdoll;
    Ref<Object> vettraDisaper;
    Ref<Object> vettraGoneText1, vettraGoneText2, vettraGoneText3, vettraGoneText4;
    Ref<Object> vettraEyeColor;
    Ref<Object> teddyMusicHolder;
    Ref<Object> bastuDoor;
    Ref<NavMeshObstacle> bastuDoorCarv;
    float speed = 2;             // turning rate, radians per second
    float attackDistance = 4;
    float vettrasVarSpeed = 4.3f, vettrasAnimSpeed = 2;
    bool playerCaughtLastTime = false;

    // --- state
    // What she is doing; follows the flags below (read it, set the flags).
    VettraMode mode = VettraMode::patrol;
    Ref<Object> target;
    float number = 0;
    float distance = 0;
    float distanceWaypoint = 0;
    bool seePlayer = false;
    bool seePlayerTimer = false;
    float timerSee = 0;
    bool huntPlayer = false, vettraIsFollow = false;
    bool attackingPlayer = false, playerGetCaught = false;
    bool playerFallDeath = false;
    bool waypointStart = true, waypointStop = false;
    float timer = 0;
    float safeTimer = 0;
    bool startTimerSearch = false, VettraSearching = false;
    float timerSearch = 0;
    bool VettraMoving = false, stopWalk = false;
    bool vettraHearObject = false;
    bool playerHiding = false;
    bool playerInHole = false;
    bool playerHidingUnderBed = false, playerHidingInCoffin = false, playerHidingInCoffinBackyard = false,
         playerHidingInCar = false;
    bool hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false, hidingInCoffin4 = false,
         hidingInCoffinBY = false, hidingInCar = false;
    float timerBed = 0;
    bool vettraLookUnderBed = false;
    bool soundPlaying = false;
    bool playerNearVettra = false, VettraGonnaSmack = false;
    bool playerHaveTeddy = false;
    bool vettraEyeColorTimerOn = false;
    float vettraEyeColorTimer = 0;
    bool vettraSeeDoor = false, vettraSeeLockedDoor = false, stopSeeLockedDoor = false;
    float seeClosedDoorTimer = 0;
    bool seeStairs = false;
    bool droppingBeartrap = false;
    bool playerInPrison = false, prisondoorClosed = false;
    bool hitByArrow = false, hitByGun = false, bastuKilled = false;
    bool ragdollSpawn = false;
    bool vettraInBastu = false, bastuswitchOn = false, bastuBomNere = false, bastuTimeOff = false;
    float bastuTimer = 15, bastuDoorTimer = 20;
    bool StartbastuSafeTimer = false;
    float bastuSafeTimer = 0;
    std::vector<Ref<Object>> NPoints;

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Operations of the decision cycle (public so that tests and the console can drive them).
    void newNav();
    void followPlayer();
    void facePlayer();
    void facePlayerBed();
    void VettraDecisions();

    // Timed sequences.
    Sequence Playercaught();
    Sequence cleaning();
    Sequence dropBearTrap();
    Sequence vettraHitByArrow();
    Sequence vettraHitByGun();

    // Sets the flags of a mode together; the mode itself is then read back from the flags.
    void enter(VettraMode m);
    // The mode the flags describe (the brain's own and those other parts of the house set).
    VettraMode modeFromFlags() const;
    // Back on her feet after a knock-out: she walks on at the speed of what she was doing.
    void cameBack();

    bool knockedOut() const { return hitByArrow || hitByGun || bastuKilled; }
    // Where the catch test leaves him alone: she takes him out of these only by checking them.
    bool hidingInCoffinOrCar() const {
        return playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    }
    // Any of the four hiding places she checks.
    bool hidingAnywhere() const { return playerHidingUnderBed || hidingInCoffinOrCar(); }
    bool doorHoldsHer() const { return vettraSeeDoor || vettraSeeLockedDoor; }

    // Her solid body (what the player bumps into and the gun hits); off while she lies knocked out.
    void setBodyCollider(bool on);

    // The brain on o or below it (her rig may be given by its holder); null if none.
    static EnemyAIVettra* on(Object* o);
    // The same, throwing MissingReference when there is none.
    static EnemyAIVettra& of(const Ref<Object>& holder);

    // The patrol point of a draw (nav1 .. nav16), or null.
    Object* patrolPoint(int number) const;

private:
    // Creation.
    void findHouse();
    void setChaseFromDifficulty();
    // The decision cycle, in the order it runs.
    void teddyEyes(float dt);
    void measure();
    void safetyAndHits(float dt);
    void walkOrStand();
    void destinationAndArrival();
    void waypointWait(float dt);
    void seeing();
    void loseSightTimer(float dt);
    void search(float dt);
    void lookForDoors(float dt);
    void lookAtGround();
    void catchTest();
    void chaseAndHiding(float dt);
    void bedCheck(float dt);
    void coffinOrCarCheck(float dt);
    void goToNoise();
    void seenGoingIntoHiding();
    void turnToNearPlayer(float dt);
    void sauna(float dt);
    // Doors.
    void closedDoor(Object& door, std::string_view openClip, float dt);
    void lockedDoor(Object& door, float dt);
    void barredSaunaDoor(float dt);
    void wardrobeDoor(Object& door, float dt);
    void resumeAfterDoor();
    void doorOutOfSight();
    void giveUpDoor();
    // Knock-out.
    void knockOut(const TemplateRef& body);
    void outOfHiding();
    void saunaDoorGivesWay(bool selfOpenAfter);
    // Small helpers.
    void endWait();
    void endSearch();
    void drawPatrolPoint();
    void setSpeed(float s);
    void setStopping(float d);
    Animation& animation();
    void crossFade(std::string_view clip);
    void setWalkRate(float rate);
    void walkOrIdle();
    bool agentStill() const;
    void turnTowards(const Object& to, float dt);
    void faceAt(const Object& to);
    Object* hidingTarget() const;
    void setEyeColour(const Color& c);
    void playOn(Object& door, std::string_view clip);
    void callOut(const Ref<Object>& holder, std::string_view field, std::string_view type, std::string_view op);
    void setOut(const Ref<Object>& holder, std::string_view field, std::string_view type, std::string_view member,
                bool value);
    int difficulty() const;
};

}  // namespace vt
