#pragma once
// The music switch that follows the player's setting, and the global sound pause.
#include "platform/core/Component.h"

namespace vt {

// On the music's holder. "musikOnOff" 0 (or absent) plays the music at start,
// any other value keeps it stopped; the music button calls turnOn()/turnOff().
class stopMusik : public Component {
public:
    bool musicOnOff = true;

    void start() override;
    void turnOn();
    void turnOff();
};

// Holds every sound where it is, and lets them all go on again.
class StopAllSound : public Component {
public:
    void stopSounds();
    void startSounds();
};

}  // namespace vt
