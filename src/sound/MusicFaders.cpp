/*
 * Fades the music box, the background music and the hunt music, one step per update. A hunt passes
 * through three components: VettraHuntMusic copies huntPlayer into the momHunt of FadeHuntMusic,
 * which raises the hunt music and sets momHunting on the fadeMusic in musicHolder, which in turn
 * sinks the background. In the last two, playMusic asks for playback, musicOn records the last
 * request acted on, and stopFade tells which end of the fade was reached last. The music box uses
 * musicOn differently: there it means that the top volume was reached.
 */
#include "sound/MusicFaders.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "sound/SoundHolder.h"

namespace vt {

using sound::sourceOf;

namespace {

constexpr float kTeddyTop = 0.7f, kTeddyRise = 0.2f, kTeddySink = 0.1f, kTeddyCaughtSink = 0.05f;
constexpr float kHuntTop = 0.5f, kHuntRise = 0.3f, kHuntSink = 0.1f;
constexpr float kBackgroundTop = 0.3f, kBackgroundRate = 0.2f;

// Playback follows playMusic. While the player has switched the music off it
// is not started again (a hunt ending must not bring back music turned off).
void followPlayMusic(const Component& c, bool playMusic, bool& musicOn) {
    if (playMusic && !musicOn) {
        // Set even when the music is switched off, so this helper makes one attempt per request
        // and does not start the source later when music is switched on again.
        musicOn = true;
        if (sound::musicSwitchedOn()) sourceOf(c).play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        sourceOf(c).stop();
    }
}

}  // namespace

void fadeUpDownTeddyMusic::update() {
    AudioSource& s = sourceOf(*this);
    const float dt = deltaTime();
    if (playerCaught) {
        // Resetting both lets a later startFade begin the clip afresh.
        musicOn = startMusic = false;
        s.volume -= kTeddyCaughtSink * dt;
        // From 0.7 the sink takes 14 seconds, and until it ends startFade is ignored. The volume
        // clamps at 0, so the exact test is met.
        if (s.volume != 0.0f) return;
        startFade = false;
        s.stop();
        playerCaught = false;
    }
    if (startFade) {
        if (!musicOn) {
            s.volume += kTeddyRise * dt;
            if (s.volume >= kTeddyTop) {
                musicOn = true;
                s.volume = kTeddyTop;
            }
        }
        if (!startMusic) {
            startMusic = true;
            s.play();
        }
    } else {
        musicOn = startMusic = false;
        s.volume -= kTeddySink * dt;
        if (s.volume == 0.0f) s.stop();
    }
}

void fadeMusic::update() {
    // Runs before the fade, so a playMusic changed below takes effect on the next update.
    followPlayMusic(*this, playMusic, musicOn);
    AudioSource& s = sourceOf(*this);
    const float dt = deltaTime();
    if (momHunting && !stopFade) {
        s.volume -= kBackgroundRate * dt;
        if (s.volume <= 0.0f) {
            // stopFade now marks the background as silenced, which is what lets the branch below
            // bring it back.
            stopFade = true;
            playMusic = false;
        }
    } else if (!momHunting && stopFade) {
        playMusic = true;
        s.volume += kBackgroundRate * dt;
        if (s.volume > kBackgroundTop) {
            stopFade = false;
            s.volume = kBackgroundTop;
        }
    }
}

void FadeHuntMusic::start() { sourceOf(*this).clip = huntingMusic; }

void FadeHuntMusic::update() {
    followPlayMusic(*this, playMusic, musicOn);
    AudioSource& s = sourceOf(*this);
    const float dt = deltaTime();
    if (momHunt && !stopFade) {
        playMusic = true;
        background().momHunting = true;
        s.volume += kHuntRise * dt;
        if (s.volume > kHuntTop) {
            stopFade = true;
            s.volume = kHuntTop;
        }
    } else if (!momHunt && stopFade) {
        // The background is released at the start of the sink, not at its end: from 0.5 the hunt
        // music takes 5 seconds to go.
        background().momHunting = false;
        s.volume -= kHuntSink * dt;
        if (s.volume <= 0.0f) {
            stopFade = false;
            playMusic = false;
        }
    }
}

fadeMusic& FadeHuntMusic::background() const {
    auto* music = musicHolder->get<fadeMusic>();
    if (!music) throw MissingReference("FadeHuntMusic.musicHolder carries no fadeMusic");
    return *music;
}

// A playing source goes on with the new clip; a silent one waits for playMusic.
void FadeHuntMusic::exchange(const AudioClipRef& clip, bool loop) {
    AudioSource& s = sourceOf(*this);
    s.clip = clip;
    s.loop = loop;
    if (musicOn && sound::musicSwitchedOn()) s.play();
}

// Passing the current loop flag back leaves it as it was.
void FadeHuntMusic::fightPallith() { exchange(fightPallithMusic, sourceOf(*this).loop); }
void FadeHuntMusic::NotfightPallith() { exchange(huntingMusic, sourceOf(*this).loop); }
void FadeHuntMusic::headHuntStarts() { exchange(headHuntMusic, sourceOf(*this).loop); }
void FadeHuntMusic::bookMusicStarts() { exchange(bookMusic, false); }

void VettraHuntMusic::update() {
    // EnemyAIVettra is reached by type name and its field is read as text, which is why the
    // comparison below is with "true".
    Component* brain = vettra->getByType("EnemyAIVettra");
    if (!brain) throw MissingReference("VettraHuntMusic.vettra carries no EnemyAIVettra");
    const FieldInfo* hunting = brain->type()->field("huntPlayer");
    auto* hunt = object().get<FadeHuntMusic>();
    if (!hunting || !hunt) throw MissingReference("VettraHuntMusic: no FadeHuntMusic here or no huntPlayer on Vettra");
    // Overwrites momHunt on each update, so a value set elsewhere does not last.
    hunt->momHunt = hunting->format(*brain) == "true";
}

VT_COMPONENT(fadeUpDownTeddyMusic) {
    d.field("playerCaught", &fadeUpDownTeddyMusic::playerCaught);
    d.field("startFade", &fadeUpDownTeddyMusic::startFade);
    d.field("musicOn", &fadeUpDownTeddyMusic::musicOn);
    d.field("startMusic", &fadeUpDownTeddyMusic::startMusic);
}

VT_COMPONENT(fadeMusic) {
    d.field("momHunting", &fadeMusic::momHunting);
    d.field("playMusic", &fadeMusic::playMusic);
    d.field("musicOn", &fadeMusic::musicOn);
    d.field("stopFade", &fadeMusic::stopFade);
}

VT_COMPONENT(FadeHuntMusic) {
    d.field("huntingMusic", &FadeHuntMusic::huntingMusic);
    d.field("fightPallithMusic", &FadeHuntMusic::fightPallithMusic);
    d.field("headHuntMusic", &FadeHuntMusic::headHuntMusic);
    d.field("bookMusic", &FadeHuntMusic::bookMusic);
    d.field("momHunt", &FadeHuntMusic::momHunt);
    d.field("playMusic", &FadeHuntMusic::playMusic);
    d.field("musicOn", &FadeHuntMusic::musicOn);
    d.field("stopFade", &FadeHuntMusic::stopFade);
    d.field("musicHolder", &FadeHuntMusic::musicHolder).required();
    d.op("fightPallith", &FadeHuntMusic::fightPallith);
    d.op("NotfightPallith", &FadeHuntMusic::NotfightPallith);
    d.op("headHuntStarts", &FadeHuntMusic::headHuntStarts);
    d.op("bookMusicStarts", &FadeHuntMusic::bookMusicStarts);
}

// Required, because update() dereferences vettra without a check.
VT_COMPONENT(VettraHuntMusic) { d.field("vettra", &VettraHuntMusic::vettra).required(); }

}  // namespace vt
