/*
 * Turns movement input into head bob and footstep sounds. InputController reads the two axes each
 * frame and calls walk or stopwalk, which play or stop a clip on the headBob object. The sounds
 * take a separate path: step picks a random clip for the current ground and plays it on the audio
 * source of its own object.
 */
#include "player/Footsteps.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace vt {

VT_COMPONENT(Footsteps) {
    d.field("footstepConcrete", &Footsteps::footstepConcrete);
    d.field("footstepGrus", &Footsteps::footstepGrus);
    d.field("isWalking", &Footsteps::isWalking);
    d.field("walkGrus", &Footsteps::walkGrus);
    d.field("headBob", &Footsteps::headBob).required();
    d.field("day2", &Footsteps::day2);
    d.field("day3", &Footsteps::day3);
    d.op("walk", &Footsteps::walk);
    d.op("stopwalk", &Footsteps::stopwalk);
    d.op("step", &Footsteps::step);
}

VT_COMPONENT(InputController) {
    d.field("footstepScriptHolder", &InputController::footstepScriptHolder).required();
}

// day2 is tested first, so it wins when both flags are set.
const char* Footsteps::headBobClip(bool day2, bool day3) {
    if (day2) return "HeadBobAnimation2";
    if (day3) return "HeadBobAnimation3";
    return "HeadBobAnimation";
}

Animation* Footsteps::animation() const { return headBob->get<Animation>(); }

void Footsteps::walk() {
    Animation* anim = animation();
    // While playerHurt plays, the bob is neither started nor stopped, so that clip is left
    // undisturbed.
    if (!anim || anim->isPlaying("playerHurt")) return;
    const char* clip = headBobClip(day2, day3);
    if (isWalking) anim->play(clip);
    else anim->stop(clip);
}

void Footsteps::stopwalk() {
    if (auto* audio = object().get<AudioSource>()) audio->stop();
    if (Animation* anim = animation()) anim->stop(headBobClip(day2, day3));
}

void Footsteps::step() {
    if (!isWalking) return;
    const auto& clips = walkGrus ? footstepGrus : footstepConcrete;
    auto* audio = object().get<AudioSource>();
    if (clips.empty() || !audio) return;
    // With 4 clips the bounds are 0 and 3; the empty check above keeps the upper bound from
    // becoming -1.
    const int i = world().random.range(0, int(clips.size()) - 1);
    audio->playOneShot(clips[std::size_t(i)], 1);
}

void InputController::update() {
    Footsteps* steps = footstepScriptHolder->get<Footsteps>();
    if (!steps) return;
    // There is no threshold here, so the slightest non-zero axis value counts as walking.
    if (std::abs(Input::getAxis("Vertical")) > 0 || std::abs(Input::getAxis("Horizontal")) > 0) steps->walk();
    else steps->stopwalk();
}

}  // namespace vt
