/*
 * Brings her back after a knock-out through two countdowns. RagdollFade fades the body it sits on,
 * sets startTimer on the vettraRestart of the game controller and destroys itself; vettraRestart
 * then runs down timerCount, moves her to a drawn start place and clears the brain's knock-out
 * state. playerFallDead shortens the waits in both classes and stays set until comeBack clears it.
 */
#include "enemy/VettraRestart.h"

#include <algorithm>
#include <array>

#include "enemy/EnemyAIVettra.h"
#include "enemy/VettraRules.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"

namespace vt {

using namespace vettra;

namespace {
int storedDifficulty() { return prefs().getInt("DiffData"); }
}  // namespace

// ---------------------------------------------------------------- vettraRestart

void vettraRestart::start() {
    // An unknown difficulty keeps the scene's timerCount. Hard and extreme give 0, so she returns
    // at the first update with time passed after startTimer is set.
    if (auto delay = firstReturnDelay(storedDifficulty())) timerCount = *delay;
}

void vettraRestart::update() {
    // The delay stands still while startTimer is off, so a value set in advance is kept whole for
    // the next knock-out.
    if (!startTimer) return;
    timerCount -= deltaTime();
    if (timerCount < 0 || playerFallDead) comeBack();
}

void vettraRestart::comeBack() {
    startTimer = false;
    // She is off while her position is written, so she becomes active at the new place and not
    // where she fell.
    Vettra->setActive(false);
    // Both ends of the range can be drawn. The number counts from 1 and the array from 0, so a
    // draw of 3 takes places[2], which is VettraStartPos3.
    RandomNR = float(world().random.range(1, 4));
    const std::array<const Ref<Object>*, 4> places{&VettraStartPos1, &VettraStartPos2, &VettraStartPos3,
                                                   &VettraStartPos4};
    Vettra->setPosition((*places[std::size_t(RandomNR) - 1])->position());
    Vettra->setActive(true);
    VettraBody->setActive(true);
    playerFallDead = false;
    if (auto delay = laterReturnDelay(storedDifficulty())) timerCount = *delay;
    noArrow();
}

// Resets each knock-out and sauna flag and refills both sauna timers. cameBack comes last, so it
// meets a brain no longer marked as down. It is also registered as an operation, so it can run
// without a return.
void vettraRestart::noArrow() {
    EnemyAIVettra* brain = &EnemyAIVettra::of(Vettra);
    brain->hitByArrow = brain->hitByGun = brain->bastuKilled = false;
    brain->ragdollSpawn = brain->vettraInBastu = brain->bastuTimeOff = false;
    brain->bastuTimer = kSaunaHeat;
    brain->bastuDoorTimer = kSaunaDoor;
    brain->setBodyCollider(true);
    brain->cameBack();
}

// ---------------------------------------------------------------- RagdollFade

void RagdollFade::start() {
    // A GameController found by name replaces the reference; otherwise the one already set is
    // kept.
    if (Object* gc = world().find("GameController")) gameController.reset(gc);
    // Keeps the full fade time before update starts to use it up, since showFade needs it as the
    // divisor.
    fadeLength_ = timerCount;
    startSequence(waitToFade());
}

Sequence RagdollFade::waitToFade() {
    // On extreme the wait is kBodyFadeExtreme; otherwise fadeStartTime holds.
    co_await seconds(bodyFadeStart(storedDifficulty(), fadeStartTime));
    ragdollFade = true;
}

void RagdollFade::update() {
    auto* restart = gameController ? gameController->get<vettraRestart>() : nullptr;
    // The flag skips the wait before the fade, but the fade itself still takes its full time.
    if (restart && restart->playerFallDead) ragdollFade = true;
    if (!ragdollFade) return;
    timerCount -= deltaTime();
    showFade();
    if (timerCount >= 0) return;
    // Cleared so that a further update of this object could not finish the fade twice. The restart
    // is told before the object is destroyed.
    ragdollFade = false;
    if (restart) restart->startTimer = true;
    object().destroy();
}

// The body grows faint over the fade time.
void RagdollFade::showFade() {
    // With a fade of 5 seconds and 2 left the alpha is 0.4. A fade length of zero gives 0 and
    // avoids the division; the clamp covers the last step, where the timer is below zero.
    const float alpha = fadeLength_ > 0 ? std::clamp(timerCount / fadeLength_, 0.0f, 1.0f) : 0.0f;
    // Walks the whole tree below the body with its own stack. The order does not matter, as each
    // renderer gets the same alpha.
    std::vector<Object*> todo{&object()};
    while (!todo.empty()) {
        Object* o = todo.back();
        todo.pop_back();
        for (auto* r : o->getAll<MeshRenderer>()) r->color.a = alpha;
        for (Object* c : o->children()) todo.push_back(c);
    }
}

VT_COMPONENT(vettraRestart) {
    d.field("Vettra", &vettraRestart::Vettra).required();
    d.field("VettraBody", &vettraRestart::VettraBody).required();
    d.field("VettraStartPos1", &vettraRestart::VettraStartPos1).required();
    d.field("VettraStartPos2", &vettraRestart::VettraStartPos2).required();
    d.field("VettraStartPos3", &vettraRestart::VettraStartPos3).required();
    d.field("VettraStartPos4", &vettraRestart::VettraStartPos4).required();
    d.field("timerCount", &vettraRestart::timerCount);
    d.field("startTimer", &vettraRestart::startTimer);
    d.field("RandomNR", &vettraRestart::RandomNR);
    d.field("playerFallDead", &vettraRestart::playerFallDead);
    d.op("noArrow", &vettraRestart::noArrow);
}

VT_COMPONENT(RagdollFade) {
    d.field("gameController", &RagdollFade::gameController).optional("found by the name 'GameController' when created; without it she is not called back");
    d.field("ragdollFade", &RagdollFade::ragdollFade);
    d.field("fadeStartTime", &RagdollFade::fadeStartTime);
    d.field("timerCount", &RagdollFade::timerCount);
    d.field("checkFadeEarly", &RagdollFade::checkFadeEarly);
}

}  // namespace vt
