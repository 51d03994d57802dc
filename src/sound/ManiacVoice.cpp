/*
 * Maps named calls to the clips of the figure's voice. Neither component keeps state beyond its
 * clips: outside start(), each method passes one clip and its field name to a shared helper. The
 * breathing methods all use switchClip, while the scream component uses it for seePlayerSound
 * alone and playAtHolder for the other two.
 */
#include "sound/ManiacVoice.h"

#include "platform/core/Registry.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::playAtHolder;
using sound::switchClip;

// Its own clip starts, then the slow breath is put in its place; the figure
// calls maniacBreathSlow() when it sets off.
void maniacBreath::start() {
    AudioSource& s = sound::sourceOf(*this);
    // Must come before the clip is replaced, or the slow breath would start instead.
    s.play();
    // With no breathSlow set, the source keeps its own clip.
    if (breathSlow) s.clip = breathSlow;
}

void maniacBreath::maniacBreathSlow() { switchClip(*this, breathSlow, "breathSlow"); }
void maniacBreath::maniacBreathFast() { switchClip(*this, breathFast, "breathFast"); }
void maniacBreath::maniachurt() { switchClip(*this, hurt, "hurt"); }
void maniacBreath::maniafreezed() { switchClip(*this, freezed, "freezed"); }

void maniacScream::maniacSeePlayer() { switchClip(*this, seePlayerSound, "seePlayerSound"); }
void maniacScream::swordHit() { playAtHolder(*this, hitSword, "hitSword"); }
void maniacScream::ManiacScream() { playAtHolder(*this, scream, "scream"); }

VT_COMPONENT(maniacBreath) {
    d.field("breathSlow", &maniacBreath::breathSlow);
    d.field("breathFast", &maniacBreath::breathFast);
    d.field("hurt", &maniacBreath::hurt);
    d.field("freezed", &maniacBreath::freezed);
    d.op("maniacBreathSlow", &maniacBreath::maniacBreathSlow);
    d.op("maniacBreathFast", &maniacBreath::maniacBreathFast);
    d.op("maniachurt", &maniacBreath::maniachurt);
    d.op("maniafreezed", &maniacBreath::maniafreezed);
}

VT_COMPONENT(maniacScream) {
    d.field("seePlayerSound", &maniacScream::seePlayerSound);
    d.field("hitSword", &maniacScream::hitSword);
    d.field("scream", &maniacScream::scream);
    d.op("maniacSeePlayer", &maniacScream::maniacSeePlayer);
    d.op("swordHit", &maniacScream::swordHit);
    d.op("ManiacScream", &maniacScream::ManiacScream);
}

}  // namespace vt
