#pragma once
// The small effect players of the house and the menu.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace vt {

// Fight sounds of the second figure: each switches the source's clip.
class soundEffects2 : public Component {
public:
    AudioClipRef sword, pain, die;

    void start() override;
    void swordSwing();
    void pallithPain();
    void pallithDie();
};

// The menu's click. Coming back to the menu also undoes a pause left behind
// by the game: time runs, sound plays, at full volume.
class soundEffectsMenu : public Component {
public:
    AudioClipRef knappLjud;

    void start() override;
    void buttonClick();
};

// The generator: the starter's cough, then 2 s later its running sound (the source's own clip).
class generatorSound : public Component {
public:
    AudioClipRef generatorStart;

    void startGen();
    void runGen();

private:
    Sequence startThenRun();
};

// The record player's scare.
class playSkiva : public Component {
public:
    AudioClipRef scarySound;

    void SkivLjud();
};

// The end music: the source's own clip.
class playEndMusic : public Component {
public:
    void play();
};

}  // namespace vt
