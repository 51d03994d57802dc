#pragma once
// A noisy spot of the house (a creaking board): a player walking onto it is
// heard. A noise marker is left there and Vettra hurries to it.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"

namespace vt {

class Collider;

class VettraHear : public Component {
public:
    Ref<Object> Vettra;        // carries EnemyAIVettra
    TemplateRef spawnObject;   // the noise marker
    AudioClipRef PlayerLjud;   // the creak

    void onTriggerEnter(Collider& other) override;
};

}  // namespace vt
