#pragma once
// The input facility. Installed once per world:
//   world.addSystem<InputSystem>(InputSystem::Source::Sdl)      in a window
//   world.addSystem<InputSystem>(InputSystem::Source::Virtual)  headless and in tests
// At the start of each frame it pumps SDL's events (it is the only caller of
// SDL_PollEvent; other layers listen through addEventListener), then settles
// this frame's touches, buttons and axes. Game code reads them through Input.h.
//
// Everything that a player can do also comes in through the inject* calls, so
// the console and the tests drive the game exactly as fingers and keys do; the
// SDL layer itself uses the same calls.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/input/Bindings.h"
#include "platform/input/Input.h"
#include "platform/input/TouchTracker.h"

union SDL_Event;

namespace vt {

class SdlInput;

// What on-screen controls add to the axes this frame.
struct AxisFeed {
    float horizontal = 0, vertical = 0;  // -1..1 each before the sum is clamped
    float lookX = 0, lookY = 0;          // turning rate, like "Mouse X"/"Mouse Y"
};

struct ControlFrame {
    float dt = 0;           // unscaled seconds of this frame
    float pixelScale = 1;   // screen pixels per 1280×720 reference pixel
    Screen screen;
};

// An on-screen control that takes fingers and turns them into axes (the
// movement stick, the look pad). A touch that begins on a control belongs to it
// until it ends; controls with a higher claimPriority() get the first choice,
// so a finger on the stick is never also a look finger. The InputSystem drives
// every active and enabled control once per frame, before any component runs.
class TouchControl : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    // The finger this control owns, or -1.
    int ownedFinger() const { return ownedFinger_; }

    virtual int claimPriority() const { return 0; }
    // Whether a touch that has just begun is this control's.
    virtual bool wantsTouch(const Touch& began) const = 0;
    // Once per frame: the owned touch (its last frame when Ended/Canceled) or
    // null when the control holds no finger.
    virtual void drive(const Touch* owned, const ControlFrame& frame, AxisFeed& out) = 0;
    // The finger has gone (or the control was disabled): back to rest.
    virtual void released() {}

private:
    friend class InputSystem;
    int ownedFinger_ = -1;
};

class InputSystem : public System {
public:
    enum class Source { Sdl, Virtual };
    static constexpr int kInjectedFingerBase = 100;  // real fingers stay below

    struct Settings {
        float mouseLook = 0.0008f;  // "Mouse X" per pixel per second of captured mouse motion
        float padLook = 0.8f;       // "Mouse X" at a full right-stick push
        float padDeadZone = 0.2f;   // round dead zone of both gamepad sticks
        float tapRadius = 40;       // reference pixels between taps that count up
    };

    explicit InputSystem(Source source);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    Source source() const { return source_; }
    Settings settings;

    void beginFrame() override;

    // --- this frame's state (see Input.h)
    std::span<const Touch> touches() const { return tracker_.touches(); }
    float axis(std::string_view name) const;
    bool button(std::string_view action) const;
    bool buttonDown(std::string_view action) const;
    bool buttonUp(std::string_view action) const;
    bool key(Key k) const { return controls_[std::size_t(controlOf(k))].held(); }
    bool keyDown(Key k) const { return controls_[std::size_t(controlOf(k))].down(); }
    bool keyUp(Key k) const { return controls_[std::size_t(controlOf(k))].up(); }
    std::string_view textTyped() const { return text_; }
    Vec3 acceleration() const { return acceleration_; }
    Vec2 mousePosition() const { return mousePosition_; }

    bool mouseCaptured() const { return mouseCaptured_; }
    void setMouseCaptured(bool captured);

    // --- window requests the application reads after each frame
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }
    // True in the frame in which F11 or Alt+Enter was pressed.
    bool fullscreenToggleRequested() const { return fullscreenToggle_; }

    // --- injection: everything lands in the next beginFrame
    // A touch made by the console or a test; returns its finger id (from kInjectedFingerBase).
    int beginTouch(Vec2 position);
    void moveTouch(int fingerId, Vec2 position);
    void endTouch(int fingerId);  // where it is
    void endTouch(int fingerId, Vec2 position);
    void cancelTouch(int fingerId);
    // Whether a finger is down or queued to go down.
    bool fingerInUse(int fingerId) const { return tracker_.inUse(fingerId); }
    void pushFingerEvent(const FingerEvent& e) { tracker_.push(e); }

    void injectKey(Key k, bool pressed);
    void injectText(std::string_view utf8) { pendingText_ += utf8; }
    // The mouse in pixels (bottom-left origin). Uncaptured, the left button
    // is a finger; captured, motion turns the look and the left button fires.
    void injectMouseMotion(Vec2 position, Vec2 delta);
    void injectMouseButton(MouseButton b, bool pressed, Vec2 position);
    void injectPadButton(PadButton b, bool pressed);
    // A virtual gamepad's sticks, -1..1 with y up, before the dead zone. Kept until changed.
    void setPadSticks(Vec2 left, Vec2 right);
    void setAcceleration(Vec3 g) { acceleration_ = g; }

    // The console's hold on an axis: added to the other sources until set
    // again; 0 lets go. False for an unknown axis name.
    bool setAxisOverride(std::string_view name, float value);
    float axisOverride(std::string_view name) const;
    // Added to an axis in the next frame only (a look nudge).
    bool addAxisForFrame(std::string_view name, float value);
    static bool isAxisName(std::string_view name);
    static std::span<const std::string_view> axisNames();

    // Every SDL event, after input has taken what it needs (window resizes,
    // the renderer's business).
    void addEventListener(std::function<void(const SDL_Event&)> listener);

    // Touches the console's `press` holds down, by the pressed object's id.
    std::map<std::uint64_t, int>& consolePresses() { return consolePresses_; }

    // Controls put themselves here when enabled; dead or disabled ones are dropped.
    void registerControl(TouchControl& c);
    // The control owning a finger, or null.
    TouchControl* ownerOf(int fingerId) const;

private:
    friend class SdlInput;
    enum AxisIndex { Horizontal, Vertical, MouseX, MouseY, AxisCount };
    struct ControlEntry {
        TouchControl* control;
        std::shared_ptr<LifeToken> life;
    };

    static int axisIndexOf(std::string_view name);
    void setMouseFinger(bool down, Vec2 position);
    int allocateFinger(int from, int to) const;
    void updateControls(const ControlFrame& frame, AxisFeed& feed);
    void claimNewTouches();
    void computeAxes(const ControlFrame& frame, const AxisFeed& feed);
    void updateActions();
    float keyAxis(const KeyAxis& keys) const;
    ControlFrame makeControlFrame(const World* world) const;

    Source source_;
    std::unique_ptr<SdlInput> sdl_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;

    TouchTracker tracker_;
    std::array<ButtonTrack, kControlCount> controls_{};
    struct ActionState {
        bool held = false, down = false, up = false;
    };
    std::vector<ActionState> actions_;
    std::vector<ControlEntry> touchControls_;
    std::map<std::uint64_t, int> consolePresses_;

    std::array<float, AxisCount> axes_{};
    std::array<float, AxisCount> overrides_{};
    std::array<float, AxisCount> pendingFrameAxes_{}, frameAxes_{};
    Vec2 pendingMouseDelta_{0, 0}, mouseDelta_{0, 0};
    Vec2 padLeft_{0, 0}, padRight_{0, 0};  // after the dead zone, every pad summed

    std::string pendingText_, text_;
    bool pendingFullscreen_ = false, fullscreenToggle_ = false;
    bool quitRequested_ = false;
    bool mouseCaptured_ = false;
    int mouseFinger_ = -1;
    Vec2 mousePosition_{0, 0};
    Vec3 acceleration_{0, 0, 0};
};

// The current world's input system, or null.
InputSystem* currentInput();

}  // namespace vt
