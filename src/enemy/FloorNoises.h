#pragma once
// The small members of the noise family: a floor that gives way under the
// player, landings that only make a sound, drawers that carry what lies in
// them, planks that Vettra knocks loose, and markers that remove themselves.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

// A floor that collapses under the player, once. It tells Vettra nothing.
class triggerFallFloor : public Component {
public:
    Ref<Object> bit1, bit2, bit3, bit4;  // the pieces that fall
    Ref<Object> soundHolder;             // carries soundEffects
    Ref<Object> placePlankTrigger;       // carries placePlanka: a plank can bridge the hole now

    void onTriggerEnter(Collider& other) override;
};

// Sounds when it lands on the ground outside.
class boxFall : public Component {
public:
    AudioClipRef boxLjud;
    void onTriggerEnter(Collider& other) override;
};

// Sounds when it lands on a floor, without telling Vettra.
class onlySound : public Component {
public:
    AudioClipRef ObjectLjud;
    void onTriggerEnter(Collider& other) override;
};

// On something lying in a drawer: the drawer takes it along when pulled.
class objectIsMoving : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

// A volume on Vettra's path: walking through it she knocks the loft planks loose.
class stopVettra : public Component {
public:
    Ref<Object> planka1, planka2, planka3;
    AudioClipRef taBortPlanka;
    void onTriggerEnter(Collider& other) override;
};

// On marker templates that should vanish by themselves.
class destroyTempNav : public Component {
public:
    static constexpr float kLife = 5;
    void start() override;
};

}  // namespace vt
