#pragma once
// Trigger volumes that steer the ambience as the player walks through them.
// Each reacts only to a body tagged "Player" entering.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

class Object;

// From one ambience to another: Sound1 fades out, Sound2 fades in.
class fadeBGsounds : public Component {
public:
    Ref<Object> Sound1, Sound2;  // carry backgroundSound

    void onTriggerEnter(Collider& other) override;
};

// The same, and the landing zone below is armed.
class fadeBGsoundsBR : public Component {
public:
    Ref<Object> Sound1, Sound2;
    Ref<Object> landSoundTrigger;

    void onTriggerEnter(Collider& other) override;
};

class TriggerNightSoundHigh : public Component {
public:
    Ref<Object> nightSoundHolder;  // carries FadeNightSound

    void onTriggerEnter(Collider& other) override;
};

class TriggerNightSoundLow : public Component {
public:
    Ref<Object> nightSoundHolder;

    void onTriggerEnter(Collider& other) override;
};

// The forest is heard for 30 s from an entry. Every entry starts its own 30 s;
// the first to run out silences the forest.
class triggerForestSound : public Component {
public:
    Ref<Object> soundHolder;

    void onTriggerEnter(Collider& other) override;

private:
    Sequence hearForest();
};

}  // namespace vt
