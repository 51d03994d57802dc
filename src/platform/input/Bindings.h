#pragma once
// Physical controls (keys, mouse and gamepad buttons), their per-frame state,
// and which of them drive the named actions and the movement axes.
#include <deque>
#include <span>
#include <string_view>

#include "platform/input/Input.h"

namespace vt {

enum class MouseButton { Left, Right, Middle, Count };

enum class PadButton {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,  // pulled past half way
    Count
};

// Every control has one index: keys first, then mouse buttons, then pad buttons.
inline constexpr int kKeyControls = int(Key::Count);
inline constexpr int kMouseControls = int(MouseButton::Count);
inline constexpr int kPadControls = int(PadButton::Count);
inline constexpr int kControlCount = kKeyControls + kMouseControls + kPadControls;

constexpr int controlOf(Key k) { return int(k); }
constexpr int controlOf(MouseButton b) { return kKeyControls + int(b); }
constexpr int controlOf(PadButton b) { return kKeyControls + kMouseControls + int(b); }

// One control's state. Presses and releases queue up and each frame takes at
// most one change, so a press released before the next frame still reads as
// held for one frame: Down and Up each show exactly once.
class ButtonTrack {
public:
    void push(bool pressed) { pending_.push_back(pressed); }
    void update();
    void clearPending() { pending_.clear(); }
    bool held() const { return held_; }
    bool down() const { return down_; }
    bool up() const { return up_; }
    // The state the queue ends in (what the next press or release changes).
    bool heldAfterPending() const { return pending_.empty() ? held_ : pending_.back(); }

private:
    std::deque<bool> pending_;
    bool held_ = false, down_ = false, up_ = false;
};

struct ActionBinding {
    std::string_view action;
    std::span<const int> controls;
};

// The named actions and the controls that press them.
std::span<const ActionBinding> actionBindings();
// The index of an action in actionBindings(), or -1.
int actionIndex(std::string_view action);

// Keys that push a movement axis to -1 and to +1.
struct KeyAxis {
    std::span<const Key> negative, positive;
};
KeyAxis horizontalKeys();
KeyAxis verticalKeys();

// A gamepad stick with a round dead zone: inside it 0, outside the remaining
// travel is stretched back to 0..1 so that small pushes are still possible.
// The result is no longer than 1.
Vec2 applyStickDeadZone(Vec2 stick, float deadZone);

}  // namespace vt
