/*
 * Turns a catch or a deadly fall into the end of the day. While vettraTakePlayer is up, update()
 * starts a faceVettraRun() each frame; a run turns the eye one step, takes away movement and
 * controls, waits, lowers the flag and calls endDay::EndDay(). The camera zoom runs beside this on
 * startFOV, and stopFOV latches when it is done. Fields of the enemy, door and pick-up components
 * are written by name through foreign_, so a missing one is reported and skipped.
 */
#include "game/playerCaught.h"

#include <algorithm>
#include <cmath>

#include "game/DayEnd.h"
#include "game/endDay.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/playerCrawl.h"

namespace vt {

namespace {

constexpr std::string_view kBrain = "EnemyAIVettra";

// Turns `from` towards `to` by at most maxRadians.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float lf = glm::length(from), lt = glm::length(to);
    // A vector this short has no usable direction, so from comes back unchanged instead of being
    // divided by almost zero.
    if (lf < 1e-6f || lt < 1e-6f) return from;
    const Vec3 a = from / lf, b = to / lt;
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp keeps it in
    // range.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // Within reach the result lands exactly on the target direction, without overshooting, and
    // keeps the length of from. With speed 3 and a frame of 0.02 s, maxRadians is 0.06, so a half
    // turn takes 53 steps.
    if (angle <= maxRadians) return b * lf;
    Vec3 axis = glm::cross(a, b);
    // Opposite directions give a zero cross product and so no axis. Up serves instead, or right
    // when a is nearly vertical, since up would then be almost parallel to it.
    if (glm::length(axis) < 1e-6f) axis = std::abs(a.y) < 0.99f ? kUp : kRight;  // straight behind
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a * lf;
}

}  // namespace

void playerCaught::start() {
    // When the camera is found it replaces the playerStop that the scene gave; otherwise that
    // value stays.
    if (Object* cam = world().find("Main Camera")) {
        playerStop = cam;
        if (auto* look = cam->get<CameraFollowExample>()) playerStopscript = look;
    }
}

void playerCaught::update() {
    if (Object* p = player.tryGet(); p && p->activeInHierarchy()) clearHidingFlags();
    if (vettraTakePlayer) faceVettra();
    if (startFOV) zoomIn(deltaTime());
}

// Out in the open nobody hides: the hiding places' marks on her go.
void playerCaught::clearHidingFlags() {
    Component* b = brain();
    if (!b) return;
    // update() repeats this each frame, so a hiding flag raised while the player object is active
    // is cleared again. A hiding place has to switch that object off for its mark to last.
    for (const char* flag :
         {"playerHidingUnderBed", "playerHidingInCoffin", "playerHidingInCoffinBackyard", "playerHidingInCar",
          "hidingUnderBed1", "hidingUnderBed2", "hidingUnderBed3", "hidingInCoffin4", "hidingInCoffinBY",
          "hidingInCar"})
        foreign_.set(b, flag, "false");
}

void playerCaught::zoomIn(float dt) {
    Camera* cam = playerStop ? playerStop->get<Camera>() : nullptr;
    if (!cam) return;
    // From 60 degrees with frames of 0.02 s this takes off 2 degrees a frame and reaches 30 after
    // 15 frames, or 0.3 s. The step is not clamped, so longer frames can end a little below 30.
    if (cam->fieldOfView > kZoomedIn && !stopFOV) cam->fieldOfView -= kZoomRate * dt;
    if (cam->fieldOfView <= kZoomedIn) {
        // The latch stays up, so raising startFOV again does not narrow the view until
        // endDay::resetPlayer() lowers stopFOV.
        stopFOV = true;
        startFOV = false;
    }
}

void playerCaught::faceVettra() { startSequence(faceVettraRun()); }

// Started once per frame while the catch flag is up: the runs overlap, the
// first to finish lowers the flag and asks for the day end, which runs once.
Sequence playerCaught::faceVettraRun() {
    // A run turns the eye only once, by one frame's step; the continuous turn comes from update()
    // starting another run in the next frame.
    turnToVettra(deltaTime());
    stopMoving();
    controlsOff(true);
    takeInteraction();
    // Overlapping runs share this flag, so the first one starts the sound and the others pass it
    // by.
    if (!soundPlaying) {
        soundPlaying = true;
        callForeign(foreign_, soundHolder, "soundEffects", "playerCaught");
    }
    // An ordinary catch asks for the day end 0.2 s after the run starts; with this flag it is 0.8
    // + 0.2 = 1 s, and the death clip starts after the first 0.8 s.
    if (brainFlag("playerCaughtLastTime")) {
        co_await seconds(kStrikeShown);
        if (auto* cam = playerStop ? playerStop->get<Camera>() : nullptr) cam->fieldOfView = kViewAngle;
        playDeathClip();
    }
    co_await seconds(kBeforeDayEnd);
    // Runs started before the flag dropped still arrive here afterwards. dayEnd() keeps enDayStart
    // up through its opening wait of 2 s, so their requests are ignored.
    vettraTakePlayer = false;
    startDayEnd();
}

void playerCaught::fallingDead() { startSequence(fallingDeadRun()); }

Sequence playerCaught::fallingDeadRun() {
    stopMoving();
    callForeign(foreign_, gameController, "playerInBeartrap", "playerHit");
    need(playerHukaKnapp->get<playerCrawl>(), "playerCrawl").standUp();
    controlsOff(false);
    takeInteraction();
    playDeathClip();
    // She lies knocked out: she must not stay down into the next day.
    if (brainFlag("ragdollSpawn")) foreign_.set(gameController, "vettraRestart", "playerFallDead", "true");
    co_await seconds(kBeforeDayEnd);
    // Lowered here too, so that update() stops starting catch runs once the fall is ending the
    // day.
    vettraTakePlayer = false;
    startDayEnd();
}

void playerCaught::turnToVettra(float dt) {
    Object& eye = *playerEye;
    const Vec3 to = vettraEye->position() - eye.position();
    eye.setRotation(lookRotation(rotateTowards(eye.forward(), to, speed * dt)));
}

// The speeds stay at zero until something writes them again; endDay::resetPlayer() sets them to 5,
// 4 and 5.
void playerCaught::stopMoving() {
    need(footstepScriptHolder->get<Footsteps>(), "Footsteps").stopwalk();
    auto& controller = need(player->get<FPSControllerNEW>(), "FPSControllerNEW");
    controller.forwardSpeed = controller.backwardSpeed = controller.sidestepSpeed = 0;
}

// The controls used directly have to be set in the scene, while those that go through off() may be
// missing and are then reported and skipped. A fall passes false and leaves the coffin and car
// buttons as they are.
void playerCaught::controlsOff(bool withCoffinAndCar) {
    joystick->setActive(false);
    swipe->setActive(false);
    duckaKnapp->setActive(false);
    optionButton->setActive(false);
    playerStopscript->setEnabled(false);
    const auto off = [this](const Ref<Object>& o, std::string_view field) {
        if (Object* x = foreign_.object(o, field)) x->setActive(false);
    };
    off(trapButton, "trapButton");
    if (UiImage* bar = removeBar.tryGet()) bar->fillAmount = 0;
    off(trapBar, "trapBar");
    off(bedButton1, "bedButton1");
    off(bedButton2, "bedButton2");
    off(bedButton3, "bedButton3");
    if (!withCoffinAndCar) return;
    off(CoffinButton1, "CoffinButton1");
    off(CoffinButton2, "CoffinButton2");
    off(CarButton, "CarButton");
}

// The doors and the hands stop answering, and what the player holds drops.
void playerCaught::takeInteraction() {
    foreign_.set(dooropener, "openDoors", "playerTaken", "true");
    foreign_.set(seeHolder, "pickUp", "playerTaken", "true");
    foreign_.set(seeHolder, "pickUp", "dropObject", "true");
}

void playerCaught::playDeathClip() {
    auto& clips = need(MainCam->get<Animation>(), "Animation");
    // The day end plays a state of the same name at kBackToBed, so the normal speed is set again
    // before each death.
    clips.state("PlayerDie").speed = 1;
    clips.crossFade("PlayerDie");
}

void playerCaught::startDayEnd() { need(gameController->get<endDay>(), "endDay").EndDay(); }

Component* playerCaught::brain() { return foreign_.on(vettra, kBrain); }

bool playerCaught::brainFlag(std::string_view field) { return foreignFlag(foreign_, vettra, kBrain, field); }

VT_COMPONENT(playerCaught) {
    d.field("vettraTakePlayer", &playerCaught::vettraTakePlayer);
    d.field("vettra", &playerCaught::vettra).required();
    d.field("vettraEye", &playerCaught::vettraEye).required();
    d.field("playerEye", &playerCaught::playerEye).required();
    d.field("speed", &playerCaught::speed);
    d.field("joystick", &playerCaught::joystick).required();
    d.field("swipe", &playerCaught::swipe).required();
    d.field("duckaKnapp", &playerCaught::duckaKnapp).required();
    d.field("playerHukaKnapp", &playerCaught::playerHukaKnapp).required();
    d.field("optionButton", &playerCaught::optionButton).required();
    d.field("footstepScriptHolder", &playerCaught::footstepScriptHolder).required();
    d.field("player", &playerCaught::player).required();
    d.field("dooropener", &playerCaught::dooropener).required();
    d.field("seeHolder", &playerCaught::seeHolder).required();
    d.field("removeBar", &playerCaught::removeBar).required();
    d.field("trapButton", &playerCaught::trapButton).required();
    d.field("trapBar", &playerCaught::trapBar).required();
    d.field("playerStop", &playerCaught::playerStop).optional("the player's camera and its look, found by the name 'Main Camera' when needed");
    d.field("MainCam", &playerCaught::MainCam).required();
    d.field("playerStopscript", &playerCaught::playerStopscript).optional("the player's camera and its look, found by the name 'Main Camera' when needed");
    d.field("stopFOV", &playerCaught::stopFOV);
    d.field("startFOV", &playerCaught::startFOV);
    d.field("soundHolder", &playerCaught::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("soundPlaying", &playerCaught::soundPlaying);
    d.field("gameController", &playerCaught::gameController).required();
    d.field("bedButton1", &playerCaught::bedButton1).required();
    d.field("bedButton2", &playerCaught::bedButton2).required();
    d.field("bedButton3", &playerCaught::bedButton3).required();
    d.field("CoffinButton1", &playerCaught::CoffinButton1).required();
    d.field("CoffinButton2", &playerCaught::CoffinButton2).required();
    d.field("CarButton", &playerCaught::CarButton).required();
    d.op("faceVettra", &playerCaught::faceVettra);
    d.op("fallingDead", &playerCaught::fallingDead);
}

}  // namespace vt
