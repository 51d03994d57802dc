#pragma once
// Vettra knocked out and back: her body lies where she fell and fades
// (RagdollFade, on the body templates), then after a delay that depends on the
// difficulty she comes back at one of four start places (vettraRestart, on the
// game controller).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class vettraRestart : public Component {
public:
    Ref<Object> Vettra;      // carries EnemyAIVettra
    Ref<Object> VettraBody;  // her visible body
    Ref<Object> VettraStartPos1, VettraStartPos2, VettraStartPos3, VettraStartPos4;
    float timerCount = 10;   // return delay
    bool startTimer = false; // the return countdown runs
    float RandomNR = 0;      // the start place drawn
    bool playerFallDead = false;  // the day ended while she lay knocked out: back at once

    void start() override;
    void update() override;
    // Clears what knocked her out.
    void noArrow();

private:
    void comeBack();
};

class RagdollFade : public Component {
public:
    Ref<Object> gameController;
    bool ragdollFade = true;  // the fade runs
    float fadeStartTime = 10;
    float timerCount = 5;     // fade time left
    bool checkFadeEarly = true;

    void start() override;
    void update() override;

private:
    Sequence waitToFade();
    void showFade();
    float fadeLength_ = 0;
};

}  // namespace vt
