#pragma once
// Things that fall in the house and tell Vettra where they fell. Each carries a
// trigger volume with one of the components below; when the volume touches the
// floor, the component raises her hearing flag, leaves a noise marker at the
// spot and plays the landing sound, then settles the fallen object.
//
// The ten components share one course (LandingNoise) and differ only in the
// rules they hand it: what they react to, whether they land once, what a
// landing does when only an old marker is left, and what follows the noise.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace vt {

// What a landing does when the old marker is the only one left (she is on her
// way to it): the old one always goes.
enum class OldMarkerOnly {
    NewMarker,  // a new marker and the sound
    SoundOnly,  // the sound, no marker
    Nothing,    // neither
};

// What follows the noise.
enum class AfterNoise {
    Settle,             // the parent stops; later it loses its collider and counts as fallen
    SettleThenDestroy,  // as Settle, then the parent goes
    Candlestick,        // later: both its colliders off, it stops, it counts as fallen
    Painting,           // later: it stops, loses its collider, counts as fallen (once)
    RemoveSelf,         // its own body stops; later its own object goes
    Nothing,
    LetPlayerThrough,   // a moment later the player walks through it
};

// How a landing-noise component treats a player walking into it.
enum class PlayerContact { Ignore, PassThrough, PassThroughAfterNoise };

struct LandingRules {
    bool hearsGravel = false;  // "grus" makes a noise as well as "golv"
    bool onceOnly = false;     // `touchGround` keeps it from landing twice
    OldMarkerOnly oldOnly = OldMarkerOnly::NewMarker;
    AfterNoise after = AfterNoise::Settle;
    float afterPause = 5;      // seconds before the after-noise step goes on
    float destroyPause = 0;    // SettleThenDestroy: then this long until the parent goes
    PlayerContact player = PlayerContact::Ignore;
    bool resetFloor = false;   // "resetfloor" puts the parent back at `objectResetPos`
};

class LandingNoise : public Component {
public:
    Ref<Object> Vettra;
    TemplateRef spawnObject;
    Ref<Object> ParentObject;
    // Only some of the components register these; the others leave them be.
    bool touchGround = false;
    bool notMore = false;
    bool haveMakedSound = false;
    Ref<Object> objectResetPos;

    void start() override;
    void onTriggerEnter(Collider& other) override;

    const LandingRules& rules() const { return rules_; }

protected:
    explicit LandingNoise(const LandingRules& rules) : rules_(rules) {}
    // The clip of this landing (drawn before the marker step); empty for none.
    virtual AudioClipRef landingClip() { return {}; }

private:
    bool makesNoise(const Object& other) const;
    void touchedByPlayer(Collider& player);
    Sequence landing();
    Sequence afterNoise();
    void playLanding(const AudioClipRef& clip);
    void settleParent();
    void nameIt();

    const LandingRules& rules_;
};

// The variants with one landing sound.
class OneClipLanding : public LandingNoise {
public:
    AudioClipRef ObjectLjud;

protected:
    using LandingNoise::LandingNoise;
    AudioClipRef landingClip() override { return ObjectLjud; }
};

class objectFallFloor : public OneClipLanding {
public:
    objectFallFloor();
};
class ObjectFallFloorDestroys : public OneClipLanding {
public:
    ObjectFallFloorDestroys();
};
class ObjectFallFloorMultiple : public OneClipLanding {
public:
    ObjectFallFloorMultiple();
};
// Candlesticks.
class ljusstakeFallFloar : public OneClipLanding {
public:
    ljusstakeFallFloar();
};
// Items that leave the player's hand.
class HandObjectFalls : public OneClipLanding {
public:
    HandObjectFalls();
};
// The cardboard box.
class KartongMakeSound : public OneClipLanding {
public:
    KartongMakeSound();
};
class PlanksMakesSound : public OneClipLanding {
public:
    PlanksMakesSound();
};
// A crossbow dart that falls out of her.
class arrowFalls : public OneClipLanding {
public:
    arrowFalls();
};

// Paintings: one clip of the list, drawn anew for each landing.
class objectsFallFloorTavla : public LandingNoise {
public:
    std::vector<AudioClipRef> ObjectLjud;
    objectsFallFloorTavla();

protected:
    AudioClipRef landingClip() override;
};

// Sits on the falling object itself and makes no sound.
class noiceObjectFalls : public LandingNoise {
public:
    noiceObjectFalls();
};

}  // namespace vt
