/*
 * Ties the named actions and movement axes to physical controls and turns raw input into steady
 * per-frame values. ButtonTrack plays queued presses and releases back one change per update, and
 * applyStickDeadZone reshapes a gamepad stick.
 */
#include "platform/input/Bindings.h"

#include <algorithm>
#include <array>

namespace vt {

// If a press and its release are both queued before a frame, the first update reports down and
// held, the second reports up, and the third reports neither.
void ButtonTrack::update() {
    down_ = up_ = false;
    while (!pending_.empty()) {
        const bool pressed = pending_.front();
        pending_.pop_front();
        // Repeats are skipped within the same update, so they do not delay the next real change by
        // a frame.
        if (pressed == held_) continue;  // a repeat of the state it is in
        held_ = pressed;
        down_ = pressed;
        up_ = !pressed;
        return;
    }
}

namespace {

constexpr int kUse[] = {controlOf(Key::E), controlOf(PadButton::A)};
constexpr int kDrop[] = {controlOf(Key::Q), controlOf(PadButton::B)};
constexpr int kDoor[] = {controlOf(Key::F), controlOf(PadButton::X)};
constexpr int kHide[] = {controlOf(Key::H), controlOf(PadButton::Y)};
constexpr int kCrouch[] = {controlOf(Key::C), controlOf(Key::LeftCtrl), controlOf(PadButton::LeftShoulder),
                           controlOf(PadButton::LeftStick)};
constexpr int kFire[] = {controlOf(MouseButton::Left), controlOf(Key::Space), controlOf(PadButton::RightShoulder),
                         controlOf(PadButton::RightTrigger)};
constexpr int kPause[] = {controlOf(Key::Escape), controlOf(PadButton::Start)};
constexpr int kPlace[] = {controlOf(Key::P), controlOf(PadButton::Back), controlOf(PadButton::DpadUp)};
constexpr int kConsole[] = {controlOf(Key::Backquote)};

// The position in this table is the number actionIndex returns, so reordering the rows renumbers
// the actions.
const std::array<ActionBinding, 9> kActions{{
    {"use", kUse},
    {"drop", kDrop},
    {"door", kDoor},
    {"crouch", kCrouch},
    {"hide", kHide},
    {"fire", kFire},
    {"pause", kPause},
    {"place", kPlace},
    {"console", kConsole},
}};

constexpr Key kLeftKeys[] = {Key::A, Key::Left};
constexpr Key kRightKeys[] = {Key::D, Key::Right};
constexpr Key kBackKeys[] = {Key::S, Key::Down};
constexpr Key kForwardKeys[] = {Key::W, Key::Up};

}  // namespace

std::span<const ActionBinding> actionBindings() { return kActions; }

int actionIndex(std::string_view action) {
    for (std::size_t i = 0; i < kActions.size(); ++i)
        if (kActions[i].action == action) return int(i);
    return -1;
}

KeyAxis horizontalKeys() { return {kLeftKeys, kRightKeys}; }
KeyAxis verticalKeys() { return {kBackKeys, kForwardKeys}; }

Vec2 applyStickDeadZone(Vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    // The second test guards the division below when the dead zone is negative and the stick is
    // centred.
    if (length <= deadZone || length <= 0) return {0, 0};
    // With a dead zone of 0.2, a push of 0.6 becomes 0.4 / 0.8 = 0.5. The cap matters for
    // diagonals, where (1, 1) has a length of about 1.41.
    const float stretched = std::min(1.0f, (length - deadZone) / (1 - deadZone));
    return stick / length * stretched;
}

}  // namespace vt
