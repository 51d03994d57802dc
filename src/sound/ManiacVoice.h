#pragma once
// The second figure's voice: its breathing on one holder, its screams on another.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vt {

class maniacBreath : public Component {
public:
    AudioClipRef breathSlow, breathFast, hurt, freezed;

    void start() override;
    void maniacBreathSlow();
    void maniacBreathFast();
    void maniachurt();
    void maniafreezed();
};

class maniacScream : public Component {
public:
    AudioClipRef seePlayerSound, hitSword, scream;

    void maniacSeePlayer();
    void swordHit();
    void ManiacScream();
};

}  // namespace vt
