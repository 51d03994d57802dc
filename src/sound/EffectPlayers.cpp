/*
 * Offers named operations that play effects through the component's audio source. soundEffects2
 * switches the source's clip; the others either play a given clip on the source or start the
 * source itself. Only the menu player touches state outside its source: at start it resets the
 * world's time and the listener volume.
 */
#include "sound/EffectPlayers.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::playOnSource;
using sound::sourceOf;
using sound::switchClip;

// Puts the sword clip in place without playing it.
void soundEffects2::start() { sourceOf(*this).clip = sword; }
void soundEffects2::swordSwing() { switchClip(*this, sword, "sword"); }
void soundEffects2::pallithPain() { switchClip(*this, pain, "pain"); }
void soundEffects2::pallithDie() { switchClip(*this, die, "die"); }

void soundEffectsMenu::start() {
    world().time.timeScale = 1;
    world().time.audioPaused = false;
    // A world without an audio system still gets its time and pause reset.
    if (auto* audio = world().system<AudioSystem>()) audio->setListenerVolume(1);
}

void soundEffectsMenu::buttonClick() { playOnSource(*this, knappLjud, "knappLjud"); }

void generatorSound::startGen() {
    playOnSource(*this, generatorStart, "generatorStart");
    // The wait runs as a sequence, so startGen() returns at once and the running sound follows 2
    // seconds later.
    startSequence(startThenRun());
}

Sequence generatorSound::startThenRun() {
    co_await seconds(2);
    runGen();
}

void generatorSound::runGen() { sourceOf(*this).play(); }

void playSkiva::SkivLjud() { playOnSource(*this, scarySound, "scarySound"); }

void playEndMusic::play() { sourceOf(*this).play(); }

VT_COMPONENT(soundEffects2) {
    d.field("sword", &soundEffects2::sword);
    d.field("pain", &soundEffects2::pain);
    d.field("die", &soundEffects2::die);
    d.op("swordSwing", &soundEffects2::swordSwing);
    d.op("pallithPain", &soundEffects2::pallithPain);
    d.op("pallithDie", &soundEffects2::pallithDie);
}

VT_COMPONENT(soundEffectsMenu) {
    d.field("knappLjud", &soundEffectsMenu::knappLjud);
    d.op("buttonClick", &soundEffectsMenu::buttonClick);
}

VT_COMPONENT(generatorSound) {
    d.field("generatorStart", &generatorSound::generatorStart);
    d.op("startGen", &generatorSound::startGen);
    d.op("runGen", &generatorSound::runGen);
}

VT_COMPONENT(playSkiva) {
    d.field("scarySound", &playSkiva::scarySound);
    d.op("SkivLjud", &playSkiva::SkivLjud);
}

VT_COMPONENT(playEndMusic) { d.op("play", &playEndMusic::play); }

}  // namespace vt
