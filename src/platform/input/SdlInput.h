#pragma once
// The SDL side of the input facility: events in, InputSystem calls out.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/core/Screen.h"
#include "platform/input/Bindings.h"

namespace vt {

class InputSystem;

enum class ScreenOrientation { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };

// An accelerometer reading (m/s², axes of a device held upright in portrait,
// gravity read as +9.8 away from the floor) turned into g along the screen's
// axes for the way the screen is turned, with the sign of a falling object:
// a device lying face up reads (0, 0, -1).
Vec3 screenAcceleration(Vec3 deviceReading, ScreenOrientation orientation);

// SDL's physical key codes to ours; Unknown for keys the game has no name for.
Key keyFromScancode(SDL_Scancode sc);
std::optional<PadButton> padButtonFromSdl(int button);

class SdlInput {
public:
    explicit SdlInput(InputSystem& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every queued SDL event.
    void pump(const Screen& screen);
    // Gamepad sticks and triggers as they are now.
    void pollPads();
    // Null without an accelerometer.
    std::optional<Vec3> readAccelerometer() const;
    void setRelativeMouse(bool on);

private:
    void handle(const SDL_Event& e, const Screen& screen);
    void handleFinger(const SDL_TouchFingerEvent& e, const Screen& screen);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID instance);
    void loseFocus();
    Vec2 mouseToPixels(Uint32 windowId, float x, float y, const Screen& screen) const;
    Vec2 mouseScale(Uint32 windowId, const Screen& screen) const;

    InputSystem& input_;
    Uint32 initialised_ = 0;  // the subsystems this object started
    std::vector<SDL_GameController*> pads_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool warnedRelative_ = false;
};

}  // namespace vt
