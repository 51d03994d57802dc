/*
 * Turns SDL's events and device state into the input system's terms. beginFrame calls pump, which
 * drains the event queue, then pollPads and readAccelerometer, which read current state. Events
 * mostly go through the same inject calls that the console uses, while the sticks are written
 * straight into the system's fields. Positions change from SDL's top-left origin to pixels from
 * the bottom left. The object owns the pads, the accelerometer and the SDL subsystems it opened,
 * and gives them back when destroyed.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace vt {

// ---------------------------------------------------------------- translation

Vec3 screenAcceleration(Vec3 d, ScreenOrientation orientation) {
    // Device axes are those of the upright phone: x to its right edge, y to its top, z out of the
    // screen. Turning them by the orientation makes y point up the screen however the device is
    // held.
    Vec3 s = d;
    switch (orientation) {
    case ScreenOrientation::Portrait: break;
    case ScreenOrientation::PortraitFlipped: s = {-d.x, -d.y, d.z}; break;
    // Turned a quarter anticlockwise: the device's right edge is the top of the screen.
    case ScreenOrientation::Landscape: s = {-d.y, d.x, d.z}; break;
    // The left edge is up here, so at rest d is (-g, 0, 0), s becomes (0, g, 0) and the result is
    // (0, -1, 0), as in upright portrait.
    case ScreenOrientation::LandscapeFlipped: s = {d.y, -d.x, d.z}; break;
    }
    // SDL reports the push that holds a resting device up, so the sign is turned to point along
    // gravity, and the division gives units of g. Lying face up gives (0, 0, -1).
    return -s / SDL_STANDARD_GRAVITY;
}

Key keyFromScancode(SDL_Scancode sc) {
    // Scancodes name positions on the keyboard, not the letters of a layout. The ranges convert by
    // offset, which needs Key to run in the same unbroken order: SDL_SCANCODE_C becomes Key::A +
    // 2.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key(int(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
    // SDL places 0 after 9, so only 1 to 9 convert by offset and 0 has its own case below.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key(int(Key::Num1) + (sc - SDL_SCANCODE_1));
    switch (sc) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    // Android's back key: the way out of a menu, like Escape.
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    default: return Key::Unknown;
    }
}

// The triggers are absent because SDL reports them as axes; pollPads turns them into buttons. The
// caller drops a button that has no match.
std::optional<PadButton> padButtonFromSdl(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
    }
}

namespace {

std::optional<MouseButton> mouseButtonFromSdl(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

ScreenOrientation currentOrientation() {
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitFlipped;
    // An unknown orientation, as on a desktop, is treated as portrait and leaves the sensor's axes
    // unturned.
    default: return ScreenOrientation::Portrait;
    }
}

float axisValue(SDL_GameController* pad, SDL_GameControllerAxis a) {
    // SDL's range is -32768 to 32767, so a stick pushed fully one way would come out just below -1
    // without the max. Triggers run from 0 to 1.
    return std::max(-1.0f, float(SDL_GameControllerGetAxis(pad, a)) / 32767.0f);
}

}  // namespace

// ---------------------------------------------------------------- set-up

SdlInput::SdlInput(InputSystem& input) : input_(input) {
    // We make the mouse a finger ourselves; SDL's own mix-ups would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Started one by one, so a machine without sensors still gets its gamepads. initialised_
    // records which ones started, and the destructor quits only those.
    for (Uint32 sub : {Uint32(SDL_INIT_EVENTS), Uint32(SDL_INIT_GAMECONTROLLER), Uint32(SDL_INIT_SENSOR)}) {
        if (SDL_InitSubSystem(sub) == 0) initialised_ |= sub;
        else log("input: SDL subsystem ", sub, " unavailable: ", SDL_GetError());
    }
    if (initialised_ & SDL_INIT_SENSOR) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            // The first accelerometer that opens is kept; if one fails to open, the next is tried.
            if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
            accelerometer_ = SDL_SensorOpen(i);
            if (accelerometer_) break;
        }
    }
    // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events.
}

SdlInput::~SdlInput() {
    // Devices are closed before the subsystems they belong to, and the subsystems go in the
    // reverse of their starting order.
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    for (Uint32 sub : {Uint32(SDL_INIT_SENSOR), Uint32(SDL_INIT_GAMECONTROLLER), Uint32(SDL_INIT_EVENTS)})
        if (initialised_ & sub) SDL_QuitSubSystem(sub);
}

// Takes a device index, which SDL sends when a pad is added. Removal sends an instance id instead,
// so the two numbers must not be mixed.
void SdlInput::openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
        SDL_GameControllerClose(pad);  // the same pad reported twice: keep one reference
        return;
    }
    pads_.push_back(pad);
    log("input: gamepad '", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?", "' connected");
}

void SdlInput::closePad(SDL_JoystickID instance) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
            SDL_GameControllerClose(*it);
            pads_.erase(it);
            // Buttons it was holding let go.
            for (int b = 0; b < int(PadButton::Count); ++b) input_.injectPadButton(PadButton(b), false);
            // The erase has invalidated the iterator, so the loop must end here.
            return;
        }
    }
}

void SdlInput::setRelativeMouse(bool on) {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) return;  // no window: nothing to capture
    // Capture may be asked for many times in a run, so a failure is logged only once.
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0 && !warnedRelative_) {
        warnedRelative_ = true;
        log("input: cannot capture the mouse: ", SDL_GetError());
    }
}

// ---------------------------------------------------------------- per frame

void SdlInput::pump(const Screen& screen) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Input handles the event before the listeners see it, so a listener that asks the input
        // system finds a quit request already recorded.
        handle(e, screen);
        for (auto& l : input_.listeners_) l(e);
    }
}

Vec2 SdlInput::mouseScale(Uint32 windowId, const Screen& screen) const {
    int w = 0, h = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    // Without a window (tests) mouse coordinates are taken as pixels.
    if (w <= 0 || h <= 0) return {1, 1};
    // SDL gives mouse positions in window units, which can be larger than pixels on a high-density
    // display: a window 800 units wide over 1600 pixels gives a scale of 2.
    return {float(screen.width) / float(w), float(screen.height) / float(h)};
}

Vec2 SdlInput::mouseToPixels(Uint32 windowId, float x, float y, const Screen& screen) const {
    const Vec2 s = mouseScale(windowId, screen);
    // Flips y so that it grows upwards: at scale 1 and a height of 720, row 0 becomes 719 and row
    // 719 becomes 0.
    return {x * s.x, float(screen.height) - 1 - y * s.y};
}

void SdlInput::loseFocus() {
    // Nothing stays held while the game cannot hear it let go.
    input_.tracker_.cancelAll();
    // cancelAll() has dealt with the touch itself, so only the number is forgotten. A button-up
    // that still arrives then finds no finger to lift.
    input_.mouseFinger_ = -1;
    // Later motion or lift events of these fingers find no entry and are ignored; a finger counts
    // again once it goes down anew.
    fingers_.clear();
    for (int c = 0; c < kControlCount; ++c) {
        ButtonTrack& t = input_.controls_[std::size_t(c)];
        // Queued like an ordinary release, so the next frame settles it with the other button
        // changes.
        if (t.heldAfterPending()) t.push(false);
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& e, const Screen& screen) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger positions run from 0 to 1 with y downwards: y = 0.25 on a screen 720 high becomes
    // 540.
    const Vec2 at{e.x * float(screen.width), (1 - e.y) * float(screen.height)};
    // A finger id is only meaningful together with its touch device, so the pair is the key.
    const auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = fingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        const int id = input_.allocateFinger(0, InputSystem::kInjectedFingerBase);
        // Nothing is entered in the map, so the later events of this finger are ignored as well.
        if (id < 0) return;  // more fingers than anyone has
        fingers_[key] = id;
        input_.pushFingerEvent({FingerEvent::Down, id, at});
    } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
            input_.pushFingerEvent({FingerEvent::Move, it->second, at});
        } else {
            input_.pushFingerEvent({FingerEvent::Up, it->second, at});
            // Forgotten after its Up is queued, so the same SDL finger can go down again under a
            // new number.
            fingers_.erase(it);
        }
    }
}

void SdlInput::handle(const SDL_Event& e, const Screen& screen) {
    switch (e.type) {
    case SDL_QUIT: input_.requestQuit(); break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) input_.requestQuit();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) loseFocus();
        break;
    // On a phone the app may get no further events once it is in the background, so everything is
    // let go beforehand.
    case SDL_APP_WILLENTERBACKGROUND: loseFocus(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats while a key is held are not new presses. Repeated characters still arrive as
        // SDL_TEXTINPUT.
        if (e.key.repeat) break;
        input_.injectKey(keyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input_.injectText(e.text.text); break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        {
            // A movement needs the scale but not the origin, and its y is negated: 10 units down
            // at a scale of 2 give -20 pixels.
            const Vec2 s = mouseScale(e.motion.windowID, screen);
            input_.injectMouseMotion(mouseToPixels(e.motion.windowID, float(e.motion.x), float(e.motion.y), screen),
                                     {float(e.motion.xrel) * s.x, -float(e.motion.yrel) * s.y});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (auto b = mouseButtonFromSdl(e.button.button))
            input_.injectMouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN,
                                     mouseToPixels(e.button.windowID, float(e.button.x), float(e.button.y), screen));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(e.tfinger, screen); break;
    case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = padButtonFromSdl(e.cbutton.button))
            input_.injectPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default: break;
    }
}

void SdlInput::pollPads() {
    Vec2 left{0, 0}, right{0, 0};
    bool leftTrigger = false, rightTrigger = false;
    const float dz = input_.settings.padDeadZone;
    for (SDL_GameController* p : pads_) {
        // SDL's stick y grows downwards.
        left += applyStickDeadZone({axisValue(p, SDL_CONTROLLER_AXIS_LEFTX), -axisValue(p, SDL_CONTROLLER_AXIS_LEFTY)}, dz);
        right +=
            applyStickDeadZone({axisValue(p, SDL_CONTROLLER_AXIS_RIGHTX), -axisValue(p, SDL_CONTROLLER_AXIS_RIGHTY)}, dz);
        // A trigger counts as a pressed button beyond half its travel, on whichever pad it is
        // pulled.
        leftTrigger |= axisValue(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f;
        rightTrigger |= axisValue(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f;
    }
    // Written even when no pad is open, so the sticks return to zero after the last one is
    // unplugged.
    input_.padLeft_ = left;
    input_.padRight_ = right;
    input_.injectPadButton(PadButton::LeftTrigger, leftTrigger);
    input_.injectPadButton(PadButton::RightTrigger, rightTrigger);
}

std::optional<Vec3> SdlInput::readAccelerometer() const {
    // Without a reading, beginFrame keeps the previous acceleration, which also leaves a value
    // from setAcceleration in place.
    if (!accelerometer_) return std::nullopt;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, data, 3) != 0) return std::nullopt;
    return screenAcceleration({data[0], data[1], data[2]}, currentOrientation());
}

}  // namespace vt
