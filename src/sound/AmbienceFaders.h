#pragma once
// Ambience faders. Each works on the audio source of its own object once per
// frame with the scaled frame time, so a pause (time scale 0) holds every fade.
// Volumes stay within 0..1 (AudioSource::volume clamps).
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/audio/AudioClip.h"

namespace vt {

// The house's ambience: fadeUp rises to 0.1 (its ceiling), fadeDown sinks to
// silence while playback goes on; a rise wins over a fall set with it.
class backgroundSound : public Component {
public:
    bool fadeUp = false, fadeDown = false;
    AudioClipRef knappLjud;

    void update() override;
    void buttonClick();
};

// The night outside: rises to 0.4 from the start; soundHigh back up to 0.4,
// soundLow down to 0.15; a low request wins over a high one.
class FadeNightSound : public Component {
public:
    bool soundHigh = false, soundLow = false, gameStart = false;

    void start() override;
    void update() override;
    void fadeUp();
    void fadeDown();
    void stopAudio();
};

// Crickets: 7 s after the start they swell to full volume and stay there.
class fadecrickers : public Component {
public:
    bool startFade = false;

    void start() override;
    void update() override;

private:
    Sequence waitThenFade();
};

// A source that scene content fades by hand, one step per call.
class PlayMusic : public Component {
public:
    void start() override;
    void fadeUp();
    void fadeDown();
    void stopAudio();
};

}  // namespace vt
