#pragma once
// Music faders: the teddy's music box, and the hunt music laid over the
// background music. Like the ambience faders they step once per frame with the
// scaled frame time, so a pause holds them.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Object;

// startFade (set by Vettra while the player carries the teddy) brings the music
// box up to 0.7 from the start of its clip; without it the box sinks and stops.
// playerCaught lets it sink slowly to silence first, whatever else is asked.
class fadeUpDownTeddyMusic : public Component {
public:
    bool playerCaught = false, startFade = false;
    bool musicOn = false, startMusic = false;

    void update() override;
};

// The background music, which gives way to the hunt music: momHunting (set by
// FadeHuntMusic) sinks it to silence and stops it; when the hunt is over it
// starts again and rises to 0.3.
class fadeMusic : public Component {
public:
    bool momHunting = false;
    bool playMusic = false, musicOn = false, stopFade = false;

    void update() override;
};

// The hunt music: momHunt raises it to 0.5 over the background music; without
// it the music sinks at 0.1 per second and stops. The clip operations only
// exchange the clip; playback follows playMusic.
class FadeHuntMusic : public Component {
public:
    AudioClipRef huntingMusic, fightPallithMusic, headHuntMusic, bookMusic;
    bool momHunt = false;
    bool playMusic = false, musicOn = false, stopFade = false;
    Ref<Object> musicHolder;  // carries fadeMusic

    void start() override;
    void update() override;
    void fightPallith();
    void NotfightPallith();
    void headHuntStarts();
    void bookMusicStarts();

private:
    fadeMusic& background() const;
    void exchange(const AudioClipRef& clip, bool loop);
};

// On the hunt music's holder: the hunt is on while Vettra hunts the player.
class VettraHuntMusic : public Component {
public:
    Ref<Object> vettra;  // carries EnemyAIVettra

    void update() override;
};

}  // namespace vt
