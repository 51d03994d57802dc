#pragma once
// What game code asks of the player's hands: touches, the four control axes,
// named actions, a few raw keys, the accelerometer and the mouse.
//
// Everything reads the InputSystem of the current world as it stood after this
// frame's input was polled (the first thing a frame does), so every component
// sees the same touches and axes for the whole frame. With no InputSystem
// installed every answer is zero or empty.
//
// Coordinates: screen pixels of the drawable, origin at the BOTTOM-LEFT corner,
// y pointing up (the GUI layer's convention).
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace vt {

enum class TouchPhase {
    Began,       // first frame of the touch (exactly once)
    Moved,       // it moved since the last frame
    Stationary,  // held still since the last frame
    Ended,       // lifted: last frame of the touch (exactly once)
    Canceled,    // taken away by the system (focus lost): last frame, instead of Ended
};

struct Touch {
    int fingerId = -1;           // stable for the life of the touch
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};         // pixels, bottom-left origin
    Vec2 deltaPosition{0, 0};    // moved since the last frame (0 in the Began frame)
    int tapCount = 0;            // 1, or more for quick taps on the same spot
    float deltaTime = 0;         // seconds since the last frame's report of this touch
};

// Raw keys for the few places that need a key rather than an action (the
// console's editing keys, the function keys). Physical positions: W is where W
// is on a US keyboard whatever the layout says.
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Backspace, Tab, Backquote, Delete, Home, End,
    Up, Down, Left, Right,
    LeftCtrl, RightCtrl, LeftShift, RightShift, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

namespace Input {

// Touches of this frame, oldest first.
int touchCount();
Touch touch(int index);  // an index out of range gives a default Touch (fingerId -1)
std::span<const Touch> touches();

// "Horizontal", "Vertical" (movement, -1..1: stick, keys, gamepad, console) and
// "Mouse X", "Mouse Y" (look: positive is right and up). The look axes are a
// turning rate, not a distance: the look turns by frame time × axis × speed, so
// a drag of so many pixels turns the view by the same angle at any frame rate.
// Unknown names read 0.
float getAxis(std::string_view name);

// Named actions: "use", "drop", "door", "crouch", "hide", "fire", "pause",
// "place", "console". Down and Up are true in exactly one frame per press,
// even when a press and its release both fall between two frames.
bool getButton(std::string_view action);
bool getButtonDown(std::string_view action);
bool getButtonUp(std::string_view action);

bool getKey(Key key);
bool getKeyDown(Key key);
bool getKeyUp(Key key);
// UTF-8 text typed this frame (the developer console's input line).
std::string_view textTyped();

// Acceleration in units of g along the screen's axes (x right, y up, z out of
// the screen towards the player); a device lying face up reads about (0, 0, -1).
// Zero where there is no accelerometer.
Vec3 acceleration();

// The mouse pointer in pixels (bottom-left origin).
Vec2 mousePosition();
// While captured the pointer is hidden, its motion turns the look and the left
// button fires instead of touching. Escape releases it.
void setMouseCaptured(bool captured);
bool mouseCaptured();

}  // namespace Input
}  // namespace vt
