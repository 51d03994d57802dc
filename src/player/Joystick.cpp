/*
 * Turns touches into a two-axis position and a tap count for each on-screen pad. start lays out
 * the image and the limits; after that, update runs the tap window, latches and follows a finger,
 * works out position and applies the dead zone last. lastFingerId ties a pad to its finger, with
 * -1 for none. The pads share a static list, through which a pad that latches a finger makes the
 * others let go of it. Touch handling also starts and stops the head bob through Footsteps.
 */
#include "player/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "player/Footsteps.h"

namespace vt {

std::vector<Ref<Joystick>> Joystick::joysticks;
bool Joystick::enumeratedJoysticks = false;
float Joystick::tapTimeDelta = 0.3f;

VT_CLASS_VALUE(Joystick, enumeratedJoysticks);
VT_CLASS_VALUE(Joystick, tapTimeDelta);

VT_COMPONENT(Joystick) {
    d.field("touchPad", &Joystick::touchPad);
    d.field("touchZone", &Joystick::touchZone);
    d.field("deadZone", &Joystick::deadZone);
    d.field("normalize", &Joystick::normalize);
    d.field("position", &Joystick::position);
    d.field("tapCount", &Joystick::tapCount);
    d.field("lastFingerId", &Joystick::lastFingerId);
    d.field("tapTimeWindow", &Joystick::tapTimeWindow);
    d.field("fingerDownPos", &Joystick::fingerDownPos);
    d.field("fingerDownTime", &Joystick::fingerDownTime);
    d.field("gui", &Joystick::gui).optional("the stick's picture, found on its own object when created");
    d.field("defaultRect", &Joystick::defaultRect);
    d.field("guiBoundary", &Joystick::guiBoundary);
    d.field("guiTouchOffset", &Joystick::guiTouchOffset);
    d.field("guiCenter", &Joystick::guiCenter);
    d.field("havestopped", &Joystick::havestopped);
    d.field("joystickRing", &Joystick::joystickRing).optional("the ring drawn round the stick: a stick without one draws none");
    d.field("footstepScriptHolder", &Joystick::footstepScriptHolder).optional("the footsteps: a stick without them walks silently");
    d.op("Disable", &Joystick::Disable);
    d.op("ResetJoystick", &Joystick::ResetJoystick);
}

// The height is taken from the screen's width, which keeps the image square: a 1000 by 500 screen
// gives x 90, y 65 and a side of 130.
Rect Joystick::restingRect(const Screen& screen) {
    const float w = float(screen.width), h = float(screen.height);
    return {0.09f * w, 0.13f * h, 0.13f * w, 0.13f * w};
}

void Joystick::start() {
    // The camera may still be off (the player in bed) when the pads start.
    footstepScriptHolder = world().findAny("Main Camera");
    if (!gui) gui = object().get<GuiTexture>();
    GuiTexture* image = gui.tryGet();
    if (image) defaultRect = image->screenRect();

    // A touch pad keeps its own area: laid out as a stick it would draw a
    // second, faint stick over the movement stick.
    rest_ = touchPad && image ? defaultRect : restingRect(world().screen);
    laidOut_ = true;
    if (image) image->setScreenRect(rest_);
    if (GuiTexture* ring = joystickRing.tryGet()) ring->setScreenRect(rest_);

    if (!touchPad) {
        // For a resting corner at (90, 65) and a side of 130, the offset is (65, 65), the centre
        // (155, 130), and the corner's limits are (25, 0) and (155, 130).
        guiTouchOffset = {rest_.w * 0.5f, rest_.h * 0.5f};
        guiCenter = Vec2(rest_.x, rest_.y) + guiTouchOffset;
        // The corner may travel half the image either way, so the stick's
        // centre reaches the rim of the ring.
        guiBoundary = {Vec2(rest_.x, rest_.y) - guiTouchOffset, Vec2(rest_.x, rest_.y) + guiTouchOffset};
    } else if (image) {
        // The pad listens where its picture lies; without a picture, touchZone keeps the value it
        // already had.
        touchZone = defaultRect;
    }
}

void Joystick::enumerate() {
    // A reference in the shared list may outlive its pad, so one dead entry is enough to have the
    // whole list built again.
    const bool stale = std::any_of(joysticks.begin(), joysticks.end(), [](const Ref<Joystick>& j) { return !j; });
    if (enumeratedJoysticks && !stale) return;
    joysticks.clear();
    for (Joystick* j : world().findComponents<Joystick>(true)) joysticks.emplace_back(j);
    enumeratedJoysticks = true;
}

void Joystick::update() {
    enumerate();
    // While the window is open the bob is requested every frame, and clearing havestopped lets the
    // next reset stop it again.
    if (tapTimeWindow > 0) {
        tapTimeWindow -= deltaTime();
        walk();
        havestopped = false;
    } else {
        tapCount = 0;
    }

    const auto touches = Input::touches();
    if (touches.empty()) ResetJoystick();
    for (const Touch& t : touches) {
        const GuiTexture* image = gui.tryGet();
        const bool inside = touchPad ? touchZone.contains(t.position) : image && image->hitTest(t.position);
        // Latching comes before following, so a new finger already moves the pad in the frame it
        // lands.
        if (inside && t.fingerId != lastFingerId) latch(t);
        if (t.fingerId == lastFingerId) follow(t);
    }

    if (!touchPad)
        if (const GuiTexture* image = gui.tryGet()) {
            const Rect r = image->screenRect();
            // The stick's position is read back from its image: at rest it is 0, and a corner 65
            // pixels right of rest with an offset of 65 gives 1. ResetJoystick therefore has to
            // move the image as well as clear position.
            position = (Vec2(r.x, r.y) + guiTouchOffset - guiCenter) / guiTouchOffset;
        }
    applyDeadZone();
}

void Joystick::latch(const Touch& t) {
    if (touchPad) {
        if (GuiTexture* image = gui.tryGet()) image->color.a = kPadAlphaDown;
        fingerDownPos = t.position;
        fingerDownTime = world().time.time;
    }
    lastFingerId = t.fingerId;
    // Only the tap that finds the window closed opens it, and later taps do not extend it. With
    // tapTimeDelta at 0.3, a second tap must land within about 0.3 seconds of the first to be
    // counted.
    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    // One finger drives one pad: any other pad holding this finger id resets itself.
    for (const Ref<Joystick>& j : joysticks)
        if (Joystick* other = j.tryGet(); other && other != this) other->LatchedFinger(t.fingerId);
}

void Joystick::follow(const Touch& t) {
    tapCount = std::max(tapCount, t.tapCount);
    if (touchPad) {
        const Vec2 half{touchZone.w * 0.5f, touchZone.h * 0.5f};
        // The drag is measured against half the zone: 50 pixels right in a zone 200 wide gives
        // 0.5. The size check avoids dividing by zero.
        if (half.x > 0 && half.y > 0) position = glm::clamp((t.position - fingerDownPos) / half, Vec2(-1), Vec2(1));
    } else if (GuiTexture* image = gui.tryGet()) {
        walk();
        // Taking half the image off the finger's position centres the image under the finger.
        const Vec2 corner = t.position - guiTouchOffset;
        Rect r = image->screenRect();
        r.x = std::clamp(corner.x, guiBoundary.min.x * 1.09f, guiBoundary.max.x * 1.09f);
        r.y = std::clamp(corner.y, guiBoundary.min.y, guiBoundary.max.y * 1.09f);
        image->setScreenRect(r);
    }
    // This follows the move above, so the frame in which the finger lifts ends at rest.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) ResetJoystick();
}

void Joystick::applyDeadZone() {
    for (int i = 0; i < 2; ++i) {
        const float a = std::abs(position[i]);
        if (a < deadZone[i]) position[i] = 0;
        else if (normalize && deadZone[i] < 1) position[i] = std::copysign((a - deadZone[i]) / (1 - deadZone[i]), position[i]);
    }
}

void Joystick::ResetJoystick() {
    // update resets on every frame without touches, and this flag keeps those calls from repeating
    // stopwalk once the tap window has closed.
    if (!havestopped) {
        stopwalk();
        havestopped = true;
    }
    GuiTexture* image = gui.tryGet();
    // Before start has run, rest_ is still an empty rectangle and must not be given to the image.
    if (image && laidOut_) image->setScreenRect(rest_);
    lastFingerId = -1;
    position = {0, 0};
    fingerDownPos = {0, 0};
    if (touchPad && image) image->color.a = kPadAlphaUp;
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::Disable() {
    object().setActive(false);
    // The next pad to update then rebuilds the shared list.
    enumeratedJoysticks = false;
}

void Joystick::walk() {
    if (Object* holder = footstepScriptHolder.tryGet())
        if (auto* steps = holder->get<Footsteps>()) steps->walk();
}

void Joystick::stopwalk() {
    if (Object* holder = footstepScriptHolder.tryGet())
        if (auto* steps = holder->get<Footsteps>()) steps->stopwalk();
}

}  // namespace vt
