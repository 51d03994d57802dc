/*
 * Collects input as it arrives and settles it once per frame into the state that game code reads.
 * Touches, buttons, text and mouse motion are queued; beginFrame pumps SDL if there is such a
 * source, takes over what is pending, then updates touches, buttons, actions, on-screen controls
 * and axes in that order, because the later steps read the results of the earlier ones. On-screen
 * controls claim fingers as they land and feed the axes. The functions in namespace Input forward
 * to the current world's system and give neutral values when there is none.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/input/SdlInput.h"

namespace vt {

namespace {

// The order must match AxisIndex: a name's position here is its index into axes_, overrides_ and
// the per-frame arrays.
constexpr std::string_view kAxisNames[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};

float clampUnit(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

// ---------------------------------------------------------------- TouchControl

void TouchControl::onEnable() {
    if (InputSystem* in = world().system<InputSystem>()) in->registerControl(*this);
}

void TouchControl::onDisable() {
    if (ownedFinger_ >= 0) {
        // Cleared before released() runs, so the control already counts as holding no finger
        // there. A control without a finger gets no call.
        ownedFinger_ = -1;
        released();
    }
}

// ---------------------------------------------------------------- InputSystem

InputSystem::InputSystem(Source source) : source_(source), actions_(actionBindings().size()) {
    // With the Virtual source sdl_ stays null, and each use of it checks for that. SdlInput keeps
    // a reference to this object.
    if (source_ == Source::Sdl) sdl_ = std::make_unique<SdlInput>(*this);
}

// Defined here because the header only forward-declares SdlInput, and unique_ptr needs the
// complete type to delete it.
InputSystem::~InputSystem() = default;

InputSystem* currentInput() {
    World* w = World::current();
    return w ? w->system<InputSystem>() : nullptr;
}

std::span<const std::string_view> InputSystem::axisNames() { return kAxisNames; }

int InputSystem::axisIndexOf(std::string_view name) {
    for (int i = 0; i < AxisCount; ++i)
        if (kAxisNames[i] == name) return i;
    return -1;
}

bool InputSystem::isAxisName(std::string_view name) { return axisIndexOf(name) >= 0; }

// An unknown name reads as 0, the same as an axis at rest; isAxisName tells the two apart.
float InputSystem::axis(std::string_view name) const {
    const int i = axisIndexOf(name);
    return i < 0 ? 0.0f : axes_[std::size_t(i)];
}

bool InputSystem::button(std::string_view action) const {
    const int i = actionIndex(action);
    return i >= 0 && actions_[std::size_t(i)].held;
}

bool InputSystem::buttonDown(std::string_view action) const {
    const int i = actionIndex(action);
    return i >= 0 && actions_[std::size_t(i)].down;
}

bool InputSystem::buttonUp(std::string_view action) const {
    const int i = actionIndex(action);
    return i >= 0 && actions_[std::size_t(i)].up;
}

bool InputSystem::setAxisOverride(std::string_view name, float value) {
    const int i = axisIndexOf(name);
    if (i < 0) return false;
    overrides_[std::size_t(i)] = value;
    return true;
}

float InputSystem::axisOverride(std::string_view name) const {
    const int i = axisIndexOf(name);
    return i < 0 ? 0.0f : overrides_[std::size_t(i)];
}

bool InputSystem::addAxisForFrame(std::string_view name, float value) {
    const int i = axisIndexOf(name);
    if (i < 0) return false;
    // Adds where setAxisOverride replaces: two nudges of 0.5 before the same frame give 1.
    // beginFrame takes the sum and starts again from zero.
    pendingFrameAxes_[std::size_t(i)] += value;
    return true;
}

void InputSystem::addEventListener(std::function<void(const SDL_Event&)> listener) {
    // pump() iterates over this vector while it calls the listeners, so a listener must not add
    // another from inside its callback. There is no call to remove one, so whatever it captures
    // has to live as long as it can be called.
    listeners_.push_back(std::move(listener));
}

// ---------------------------------------------------------------- injection

int InputSystem::allocateFinger(int from, int to) const {
    // Gives the lowest free id in from..to-1, or -1. Fingers queued to go down count as in use, so
    // two touches begun before the same frame get different ids.
    for (int id = from; id < to; ++id)
        if (!tracker_.inUse(id)) return id;
    return -1;
}

int InputSystem::beginTouch(Vec2 position) {
    // Injected touches use ids 100 to 1099, while the mouse and SDL's fingers draw from 0 to 99,
    // so the two groups cannot collide.
    const int id = allocateFinger(kInjectedFingerBase, kInjectedFingerBase + 1000);
    if (id >= 0) tracker_.push({FingerEvent::Down, id, position});
    return id;
}

void InputSystem::moveTouch(int fingerId, Vec2 position) { tracker_.push({FingerEvent::Move, fingerId, position}); }

void InputSystem::endTouch(int fingerId, Vec2 position) { tracker_.push({FingerEvent::Up, fingerId, position}); }

void InputSystem::endTouch(int fingerId) {
    tracker_.push({FingerEvent::Up, fingerId, tracker_.latestPosition(fingerId)});
}

void InputSystem::cancelTouch(int fingerId) {
    tracker_.push({FingerEvent::Cancel, fingerId, tracker_.latestPosition(fingerId)});
}

void InputSystem::injectKey(Key k, bool pressed) {
    // Unmapped scancodes arrive here as Unknown, so this is an ordinary case and not an error.
    if (k == Key::Unknown || k == Key::Count) return;
    ButtonTrack& track = controls_[std::size_t(controlOf(k))];
    // heldAfterPending() includes changes still in the queue, so the side effects below happen
    // only when the key really goes down, and a repeated press does not ask for fullscreen again.
    if (pressed && !track.heldAfterPending()) {
        const bool alt = controls_[std::size_t(controlOf(Key::LeftAlt))].heldAfterPending() ||
                         controls_[std::size_t(controlOf(Key::RightAlt))].heldAfterPending();
        if (k == Key::F11 || (k == Key::Enter && alt)) pendingFullscreen_ = true;
        if (k == Key::Escape) setMouseCaptured(false);
    }
    track.push(pressed);
}

// Plays the uncaptured left button as a finger. mouseFinger_ is -1 while none is down, so a
// repeated down or up changes nothing. If no id is free it stays -1 and the matching up is
// ignored.
void InputSystem::setMouseFinger(bool down, Vec2 position) {
    if (down && mouseFinger_ < 0) {
        // The mouse is finger 0 unless a real finger holds it.
        mouseFinger_ = allocateFinger(0, kInjectedFingerBase);
        if (mouseFinger_ >= 0) tracker_.push({FingerEvent::Down, mouseFinger_, position});
    } else if (!down && mouseFinger_ >= 0) {
        tracker_.push({FingerEvent::Up, mouseFinger_, position});
        mouseFinger_ = -1;
    }
}

void InputSystem::injectMouseMotion(Vec2 position, Vec2 delta) {
    mousePosition_ = position;
    if (mouseCaptured_) {
        // Several motion events can arrive before one frame, so they add up until beginFrame takes
        // them.
        pendingMouseDelta_ += delta;
    } else if (mouseFinger_ >= 0) {
        tracker_.push({FingerEvent::Move, mouseFinger_, position});
    }
}

void InputSystem::injectMouseButton(MouseButton b, bool pressed, Vec2 position) {
    mousePosition_ = position;
    // Uncaptured, the left button never reaches controls_, so an action bound to it can only fire
    // while the mouse is captured.
    if (b == MouseButton::Left && !mouseCaptured_) {
        setMouseFinger(pressed, position);
        return;
    }
    ButtonTrack& track = controls_[std::size_t(controlOf(b))];
    if (pressed != track.heldAfterPending()) track.push(pressed);
}

void InputSystem::injectPadButton(PadButton b, bool pressed) {
    ButtonTrack& track = controls_[std::size_t(controlOf(b))];
    // Only changes are queued. pollPads reports the triggers every frame and closePad lets go of
    // every button, held or not.
    if (pressed != track.heldAfterPending()) track.push(pressed);
}

void InputSystem::setPadSticks(Vec2 left, Vec2 right) {
    // The dead zone is applied now, so a later change of the setting does not alter the stored
    // value. With the SDL source, pollPads overwrites both sticks in the next beginFrame.
    padLeft_ = applyStickDeadZone(left, settings.padDeadZone);
    padRight_ = applyStickDeadZone(right, settings.padDeadZone);
}

void InputSystem::setMouseCaptured(bool captured) {
    if (captured == mouseCaptured_) return;
    if (captured) {
        // A finger the mouse was holding goes away, as if lifted off the screen.
        if (mouseFinger_ >= 0) {
            tracker_.push({FingerEvent::Cancel, mouseFinger_, mousePosition_});
            mouseFinger_ = -1;
        }
    } else {
        // After capture ends, left-button events go to the finger path, and this track would never
        // hear its release. Queue it here, or the button would stay held.
        ButtonTrack& left = controls_[std::size_t(controlOf(MouseButton::Left))];
        if (left.heldAfterPending()) left.push(false);
        // Motion gathered under capture must not turn the look after the mouse is free.
        pendingMouseDelta_ = {0, 0};
    }
    mouseCaptured_ = captured;
    if (sdl_) sdl_->setRelativeMouse(captured);
}

// ---------------------------------------------------------------- controls

void InputSystem::registerControl(TouchControl& c) {
    // A matching address counts only while its life token is alive: a new control may sit in the
    // memory of a dead one and needs an entry of its own.
    for (auto& e : touchControls_)
        if (e.control == &c && e.life->alive) return;
    touchControls_.push_back({&c, c.lifeToken()});
}

TouchControl* InputSystem::ownerOf(int fingerId) const {
    // Controls without a finger store -1, so a negative id would match any of them.
    if (fingerId < 0) return nullptr;
    for (auto& e : touchControls_)
        if (e.life->alive && e.control->ownedFinger_ == fingerId) return e.control;
    return nullptr;
}

void InputSystem::claimNewTouches() {
    std::vector<TouchControl*> byPriority;
    for (auto& e : touchControls_) byPriority.push_back(e.control);
    // Higher priority is asked first, and the stable sort keeps registration order among equals:
    // a, b, c with priorities 0, 5, 5 are asked as b, c, a.
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](TouchControl* a, TouchControl* b) { return a->claimPriority() > b->claimPriority(); });
    for (const Touch& t : tracker_.touches()) {
        if (t.phase != TouchPhase::Began) continue;
        for (TouchControl* c : byPriority) {
            // A control holds one finger at a time, and the break gives each touch at most one
            // owner.
            if (c->ownedFinger_ < 0 && c->wantsTouch(t)) {
                c->ownedFinger_ = t.fingerId;
                break;
            }
        }
    }
}

void InputSystem::updateControls(const ControlFrame& frame, AxisFeed& feed) {
    // A control that went inactive let go of its finger in onDisable; it comes
    // back through onEnable.
    std::erase_if(touchControls_,
                  [](const ControlEntry& e) { return !e.life->alive || !e.control->activeAndEnabled(); });
    claimNewTouches();
    for (std::size_t i = 0; i < touchControls_.size(); ++i) {
        // Copied, and looped by index, because a callback may enable another control and so grow
        // the vector. The copy's life token shows whether an earlier callback destroyed this
        // control.
        const ControlEntry e = touchControls_[i];
        if (!e.life->alive) continue;
        TouchControl& c = *e.control;
        const Touch* owned = c.ownedFinger_ >= 0 ? tracker_.find(c.ownedFinger_) : nullptr;
        // The tracker no longer lists the finger, so the control returns to rest before it is
        // driven without one.
        if (c.ownedFinger_ >= 0 && !owned) {
            c.ownedFinger_ = -1;
            c.released();
        }
        c.drive(owned, frame, feed);
        if (owned && (owned->phase == TouchPhase::Ended || owned->phase == TouchPhase::Canceled)) {
            c.ownedFinger_ = -1;
            c.released();
        }
    }
}

// ---------------------------------------------------------------- the frame

ControlFrame InputSystem::makeControlFrame(const World* world) const {
    ControlFrame f;
    if (world) {
        f.dt = world->time.unscaledDeltaTime;
        f.screen = world->screen;
    }
    // The smaller ratio decides: 1920×1080 gives 1.5, while 2560×720 gives 1 although it is twice
    // as wide.
    f.pixelScale = std::min(float(f.screen.width) / 1280.0f, float(f.screen.height) / 720.0f);
    // A screen without size would otherwise make the tap radius 0.
    if (f.pixelScale <= 0) f.pixelScale = 1;
    return f;
}

// Keys for the same direction count once however many are held, and opposite directions cancel to
// 0.
float InputSystem::keyAxis(const KeyAxis& keys) const {
    float v = 0;
    if (std::any_of(keys.negative.begin(), keys.negative.end(), [&](Key k) { return key(k); })) v -= 1;
    if (std::any_of(keys.positive.begin(), keys.positive.end(), [&](Key k) { return key(k); })) v += 1;
    return v;
}

void InputSystem::updateActions() {
    const auto bindings = actionBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        ActionState& a = actions_[i];
        const bool was = a.held;
        // One held control is enough. Changing from one bound key to another with no gap between
        // them gives neither an up nor a down.
        a.held = std::any_of(bindings[i].controls.begin(), bindings[i].controls.end(),
                             [&](int c) { return controls_[std::size_t(c)].held(); });
        a.down = a.held && !was;
        a.up = !a.held && was;
    }
}

void InputSystem::computeAxes(const ControlFrame& frame, const AxisFeed& feed) {
    // Turns pixels per frame into a rate, so look code that multiplies by dt turns equally far at
    // any frame rate. With the default setting, 50 pixels in 0.02 s give 50 × 0.0008 × 50 = 2. A
    // dt of 0 counts as no motion.
    const float perSecond = frame.dt > 0 ? 1.0f / frame.dt : 0.0f;
    const Vec2 mouse = mouseDelta_ * settings.mouseLook * perSecond;
    const float h = keyAxis(horizontalKeys()) + padLeft_.x + feed.horizontal;
    const float v = keyAxis(verticalKeys()) + padLeft_.y + feed.vertical;
    // The sources are summed before clamping: a right key with the stick at -0.4 gives 0.6, and
    // with an override of 1 it gives 1. The two look axes are rates and are not clamped.
    axes_[Horizontal] = clampUnit(h + overrides_[Horizontal] + frameAxes_[Horizontal]);
    axes_[Vertical] = clampUnit(v + overrides_[Vertical] + frameAxes_[Vertical]);
    axes_[MouseX] = mouse.x + padRight_.x * settings.padLook + feed.lookX + overrides_[MouseX] + frameAxes_[MouseX];
    axes_[MouseY] = mouse.y + padRight_.y * settings.padLook + feed.lookY + overrides_[MouseY] + frameAxes_[MouseY];
}

void InputSystem::beginFrame() {
    World* world = World::current();
    if (sdl_) {
        // Runs before the pending values are taken below, so events polled now already count in
        // this frame.
        sdl_->pump(world ? world->screen : Screen{});
        sdl_->pollPads();
        if (auto g = sdl_->readAccelerometer()) acceleration_ = *g;
    }

    text_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is cleared explicitly.
    pendingText_.clear();
    // Each exchange empties the pending value, so a toggle, a mouse move or a nudge lasts exactly
    // one frame.
    fullscreenToggle_ = std::exchange(pendingFullscreen_, false);
    mouseDelta_ = std::exchange(pendingMouseDelta_, Vec2(0, 0));
    frameAxes_ = std::exchange(pendingFrameAxes_, {});

    const ControlFrame frame = makeControlFrame(world);
    const float now = world ? world->time.unscaledTime : 0.0f;
    // The radius is set in reference pixels: 40 becomes 60 screen pixels at a scale of 1.5.
    tracker_.update(now, frame.dt, settings.tapRadius * frame.pixelScale);
    for (ButtonTrack& c : controls_) c.update();
    updateActions();

    // Starts at zero each frame, so a control that adds nothing no longer moves an axis.
    AxisFeed feed;
    updateControls(frame, feed);
    computeAxes(frame, feed);
}

// ---------------------------------------------------------------- Input.h

namespace Input {

int touchCount() {
    InputSystem* in = currentInput();
    return in ? int(in->touches().size()) : 0;
}

Touch touch(int index) {
    InputSystem* in = currentInput();
    // An index out of range gives a default Touch, so a loop that outlives a finger does not read
    // past the end.
    if (!in || index < 0 || index >= int(in->touches().size())) return Touch{};
    return in->touches()[std::size_t(index)];
}

std::span<const Touch> touches() {
    InputSystem* in = currentInput();
    return in ? in->touches() : std::span<const Touch>{};
}

float getAxis(std::string_view name) {
    InputSystem* in = currentInput();
    return in ? in->axis(name) : 0.0f;
}

bool getButton(std::string_view action) {
    InputSystem* in = currentInput();
    return in && in->button(action);
}

bool getButtonDown(std::string_view action) {
    InputSystem* in = currentInput();
    return in && in->buttonDown(action);
}

bool getButtonUp(std::string_view action) {
    InputSystem* in = currentInput();
    return in && in->buttonUp(action);
}

bool getKey(Key key) {
    InputSystem* in = currentInput();
    // Count is the number of keys and not a key, so it is refused before it can be used as an
    // index.
    return in && key != Key::Count && in->key(key);
}

bool getKeyDown(Key key) {
    InputSystem* in = currentInput();
    return in && key != Key::Count && in->keyDown(key);
}

bool getKeyUp(Key key) {
    InputSystem* in = currentInput();
    return in && key != Key::Count && in->keyUp(key);
}

// The view points into the system's own string, which the next beginFrame replaces; copy it to
// keep it longer.
std::string_view textTyped() {
    InputSystem* in = currentInput();
    return in ? in->textTyped() : std::string_view{};
}

Vec3 acceleration() {
    InputSystem* in = currentInput();
    return in ? in->acceleration() : Vec3(0, 0, 0);
}

Vec2 mousePosition() {
    InputSystem* in = currentInput();
    return in ? in->mousePosition() : Vec2(0, 0);
}

void setMouseCaptured(bool captured) {
    if (InputSystem* in = currentInput()) in->setMouseCaptured(captured);
}

bool mouseCaptured() {
    InputSystem* in = currentInput();
    return in && in->mouseCaptured();
}

}  // namespace Input
}  // namespace vt
