/*
 * Moves the player's character controller once per fixed step from the input axes, and drives what
 * depends on that motion: head bob, falling wind, footsteps and ground type. A step turns input
 * into a Stride, applies jump or gravity, moves the capsule, then reads the grounded state again
 * to choose landed() or airborne(). velocity carries a jump or fall from step to step, while
 * timeInAir gathers the length of a timed fall until landing judges it. start() must run first,
 * because the step dereferences thisTransform and character.
 */
#include "player/FPSControllerNEW.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/Footsteps.h"
#include "player/Joystick.h"
#include "player/Outside.h"
#include "player/playerFallingSound.h"

namespace vt {

VT_COMPONENT(FPSControllerNEW) {
    d.field("moveTouchPad", &FPSControllerNEW::moveTouchPad).required();
    d.field("rotateTouchPad", &FPSControllerNEW::rotateTouchPad).optional("the look pad: without one the phone's tilt looks");
    d.field("cameraPivot", &FPSControllerNEW::cameraPivot).required();
    d.field("forwardSpeed", &FPSControllerNEW::forwardSpeed).range(0, 100);
    d.field("backwardSpeed", &FPSControllerNEW::backwardSpeed).range(0, 100);
    d.field("sidestepSpeed", &FPSControllerNEW::sidestepSpeed).range(0, 100);
    d.field("jumpSpeed", &FPSControllerNEW::jumpSpeed).range(0, 100);
    d.field("inAirMultiplier", &FPSControllerNEW::inAirMultiplier).range(0, 1);
    d.field("rotationSpeed", &FPSControllerNEW::rotationSpeed);
    d.field("tiltPositiveYAxis", &FPSControllerNEW::tiltPositiveYAxis);
    d.field("tiltNegativeYAxis", &FPSControllerNEW::tiltNegativeYAxis);
    d.field("tiltXAxisMinimum", &FPSControllerNEW::tiltXAxisMinimum);
    d.field("thisTransform", &FPSControllerNEW::thisTransform).optional("its own object and character controller, taken when created");
    d.field("character", &FPSControllerNEW::character).optional("its own object and character controller, taken when created");
    d.field("velocity", &FPSControllerNEW::velocity).range(-1000, 1000);
    d.field("canJump", &FPSControllerNEW::canJump);
    d.field("footstepScriptHolder", &FPSControllerNEW::footstepScriptHolder).required();
    d.field("headBobAnimHolder", &FPSControllerNEW::headBobAnimHolder).required();
    d.field("day2", &FPSControllerNEW::day2);
    d.field("day3", &FPSControllerNEW::day3);
    d.field("playerCrouch", &FPSControllerNEW::playerCrouch);
    d.field("PlayerIsGrounded", &FPSControllerNEW::PlayerIsGrounded);
    d.field("fallTimerStarted", &FPSControllerNEW::fallTimerStarted);
    d.field("timeInAir", &FPSControllerNEW::timeInAir).range(0, 1e6);
    d.field("soundHolder", &FPSControllerNEW::soundHolder).optional("a sound holder reached by name: the sound is skipped (said once) while the scene has none");
    d.field("FallsoundHolder", &FPSControllerNEW::FallsoundHolder).required();
    d.field("vettra", &FPSControllerNEW::vettra).optional("told of a deadly fall by name: without her nothing freezes her");
    d.field("Player", &FPSControllerNEW::Player).required();
    d.field("checkGround", &FPSControllerNEW::checkGround).required();
    d.op("OnEndGame", &FPSControllerNEW::OnEndGame);
}

// Overwrites whatever thisTransform and character held with this object and its own controller.
// Without a PlayerSpawn object the player stays where he already stands.
void FPSControllerNEW::start() {
    thisTransform = &object();
    character = object().get<CharacterController>();
    if (Object* spawn = world().find("PlayerSpawn")) object().setPosition(spawn->position());
}

// The stronger axis picks speed and head bob. A non-zero direction arrives with unit length, so
// multiplying by the axis size brings back how far the stick is pushed: v = 0.5 with h = 0.2 moves
// at half forwardSpeed with bob 0.7, or 0.6 when crouched. A headBob of -1 tells the caller to
// leave the bob speed alone.
FPSControllerNEW::Stride FPSControllerNEW::stride(Vec3 direction, float h, float v) const {
    const float ax = std::abs(h), ay = std::abs(v);
    const float crouched = 0.6f;
    Stride s{direction, -1};
    if (ay > ax) {
        // A slight backward push such as v = -0.2 falls in this band too, so it is scaled by
        // forwardSpeed, not backwardSpeed.
        if (v > -0.3f && v < 0.4f) s = {direction * forwardSpeed * ay, 0.6f};
        else if (v >= 0.4f && v < 0.8f) s = {direction * forwardSpeed * ay, playerCrouch ? crouched : 0.7f};
        else if (v >= 0.8f && v < 1.5f) s = {direction * forwardSpeed * ay, playerCrouch ? crouched : 1.0f};
        else if (v > -1.5f && v < -0.3f) s = {direction * backwardSpeed * ay, 0.6f};
    } else if (ax > ay) {
        s = {direction * ax * sidestepSpeed, playerCrouch ? crouched : 0.7f};
    }
    return s;
}

// The clip depends on the day flags, so the state is looked up on each call. A missing holder,
// Animation or state leaves the speed unchanged.
void FPSControllerNEW::setHeadBobSpeed(float speed) {
    Object* holder = headBobAnimHolder.tryGet();
    Animation* anim = holder ? holder->get<Animation>() : nullptr;
    if (!anim) return;
    if (AnimationState* state = anim->findState(Footsteps::headBobClip(day2, day3))) state->speed = speed;
}

void FPSControllerNEW::fixedUpdate() {
    const float dt = deltaTime();
    const float v = Input::getAxis("Vertical"), h = Input::getAxis("Horizontal");
    Object& self = *thisTransform;
    Vec3 direction = self.transformDirection({h, 0, v});
    // Keeps the body upright by dropping pitch and roll; direction was taken before this, so its
    // vertical part is removed separately.
    self.setEulerAngles({0, self.eulerAngles().y, 0});
    direction.y = 0;
    // With no input the length is zero, and normalizing would divide by it.
    if (glm::length(direction) > 0) direction = glm::normalize(direction);

    const Stride s = stride(direction, h, v);
    if (s.headBob >= 0) setHeadBobSpeed(s.headBob);
    Vec3 move = s.move;

    CharacterController& cc = *character;
    if (cc.isGrounded()) {
        tryJump();
    } else {
        velocity.y += physics::gravity().y * dt;
        move.x *= inAirMultiplier;
        move.z *= inAirMultiplier;
    }
    // Gravity is added here as a plain speed on top of the fall speed built up in velocity, so a
    // grounded player whose velocity is zero is still pressed against the floor.
    cc.move((move + velocity + physics::gravity()) * dt);

    // The move may have changed the grounded state, so it is asked for again.
    if (cc.isGrounded()) landed();
    else airborne(dt);

    if (cc.isGrounded()) legacyLook(dt);
    updateFootsteps();
    probeGround();
}

// Called only while grounded. A jump takes more than one tap, and canJump comes back only once the
// finger is seen lifted here, so holding the pad does not repeat the jump.
void FPSControllerNEW::tryJump() {
    Joystick* pad = rotateTouchPad ? rotateTouchPad.tryGet() : moveTouchPad.tryGet();
    if (!pad) return;
    if (!pad->IsFingerDown()) canJump = true;
    if (canJump && pad->tapCount > 1) {
        canJump = false;
        const Vec3 cv = character->velocity();
        // The current horizontal speed is kept in velocity, so it carries on in the air on top of
        // the reduced stride.
        velocity = {cv.x, jumpSpeed, cv.z};
    }
}

// Runs on every grounded step, not just at touchdown. Zeroing velocity keeps the speed of one fall
// out of the next.
void FPSControllerNEW::landed() {
    PlayerIsGrounded = true;
    velocity = Vec3(0);
    if (Object* holder = FallsoundHolder.tryGet())
        if (auto* wind = holder->get<playerFallingSound>()) wind->playerFallingNot();
    if (timeInAir > kDeadlyFall) deadlyLanding();
}

// timeInAir must be cleared, or the next grounded step would find it above kDeadlyFall and run
// this again.
void FPSControllerNEW::deadlyLanding() {
    timeInAir = 0;
    fallTimerStarted = false;
    outside::call(*this, soundHolder, "soundHolder", "soundEffects", "playerLandSound");
    outside::set(*this, vettra, "vettra", "EnemyAIVettra", "playerGetCaught", "true");
    outside::set(*this, vettra, "vettra", "EnemyAIVettra", "playerFallDeath", "true");
    outside::call(*this, Player, "Player", "playerCaught", "fallingDead");
    // stride() multiplies by these, so input no longer moves him.
    forwardSpeed = backwardSpeed = sidestepSpeed = 0;
}

void FPSControllerNEW::airborne(float dt) {
    PlayerIsGrounded = false;
    // Without the flag a fall adds no time and does not call the wind sound.
    if (!fallTimerStarted) return;
    timeInAir += dt;
    if (Object* holder = FallsoundHolder.tryGet())
        if (auto* wind = holder->get<playerFallingSound>()) wind->playerFalling();
}

// The accelerometer as a look stick: tilting the phone's top away looks up,
// turning it like a steering wheel turns the body.
Vec2 FPSControllerNEW::tiltLook() const {
    const Vec3 g = Input::acceleration();
    Vec2 look{0, 0};
    if (g.z < 0 && g.x < 0) {
        const float t = std::abs(g.x);
        // With limits 0.6 and 0.4, t = 0.8 gives (0.8 - 0.6) / 0.4 = 0.5 and t = 0.2 gives -(0.4 -
        // 0.2) / 0.4 = -0.5; values between the limits leave look.y at 0.
        if (t >= tiltPositiveYAxis) look.y = (t - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
        else if (t <= tiltNegativeYAxis) look.y = -(tiltNegativeYAxis - t) / tiltNegativeYAxis;
    }
    if (std::abs(g.y) >= tiltXAxisMinimum) look.x = -(g.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
    return look;
}

void FPSControllerNEW::legacyLook(float dt) {
    const Vec2 look = rotateTouchPad ? rotateTouchPad->position : tiltLook();
    const float yaw = look.x * rotationSpeed.x * dt, pitch = -look.y * rotationSpeed.y * dt;
    if (yaw == 0 && pitch == 0) return;
    Object& self = *thisTransform;
    // Multiplying on the left turns the body about the world's vertical; pitch goes to the camera
    // pivot alone, so the body stays upright.
    self.setRotation(glm::angleAxis(glm::radians(yaw), kUp) * self.rotation());
    cameraPivot->rotate({pitch, 0, 0});
}

void FPSControllerNEW::updateFootsteps() {
    Object* holder = footstepScriptHolder.tryGet();
    auto* steps = holder ? holder->get<Footsteps>() : nullptr;
    if (!steps) return;
    // Only horizontal speed is measured, so falling straight down does not count as walking.
    const Vec3 cv = character->velocity();
    // The capsule blocked or standing still can report a hair of motion.
    steps->isWalking = glm::length(Vec2(cv.x, cv.z)) > kStillSpeed;
}

void FPSControllerNEW::probeGround() {
    Object* probe = checkGround.tryGet();
    Object* holder = footstepScriptHolder.tryGet();
    auto* steps = holder ? holder->get<Footsteps>() : nullptr;
    if (!probe || !steps) return;
    RaycastHit hit;
    // Not the player's own capsule: the floor below it.
    const int mask = layers::kDefaultRaycast & ~(1 << kPlayerLayer);
    if (!physics::raycast(probe->position(), -kUp, kGroundProbe, hit, mask)) return;
    // Any other tag, like a ray that hits nothing, leaves walkGrus as the last known floor set it.
    if (hit.object->compareTag("grus")) steps->walkGrus = true;
    else if (hit.object->compareTag("golv")) steps->walkGrus = false;
}

// The look pad is optional, so each pad is fetched with tryGet and skipped when absent.
void FPSControllerNEW::OnEndGame() {
    if (Joystick* pad = moveTouchPad.tryGet()) pad->Disable();
    if (Joystick* pad = rotateTouchPad.tryGet()) pad->Disable();
    setEnabled(false);
}

}  // namespace vt
