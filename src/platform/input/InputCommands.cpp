/*
 * Lets the console play the game as a player would. The handlers for touches resolve a named
 * object to the centre of its GUI rectangle and queue finger events there; the others set an axis
 * or queue a key, and all of it takes effect in the next beginFrame. press, slide and release
 * share the input system's map from object id to finger, which has to be cleared of ended touches
 * before it is consulted. A missing system or exhausted fingers gives a failed result, a wrong
 * argument a usage message.
 */
#include "platform/input/InputCommands.h"

#include <optional>
#include <string>

#include "platform/console/Console.h"
#include "platform/console/Script.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"
#include "platform/input/InputSystem.h"

namespace vt {

namespace {

using Args = std::span<const std::string>;

// Built from the same table that the name lookup uses, so the message cannot list an axis that the
// lookup would refuse.
std::string axisList() {
    std::string out;
    for (auto n : InputSystem::axisNames()) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

// `axis Mouse X 0.5` reads like `axis "Mouse X" 0.5`.
CommandResult axisCommand(World& w, Args a) {
    InputSystem* in = w.system<InputSystem>();
    if (!in) return CommandResult::failed("no input system in this run");
    // Two or three arguments arrive here, and the last is the value either way. Mouse, X and 0.5
    // are joined to "Mouse X" with the value 0.5.
    const std::string name = a.size() == 3 ? a[0] + " " + a[1] : a[0];
    float value = 0;
    if (!parseFloat(a.back(), value)) return CommandResult::usage("axis expects a number, not '" + a.back() + "'");
    // The value is stored unclamped. computeAxes later limits the Horizontal and Vertical sums to
    // -1..1, but Mouse X and Mouse Y take it whole.
    if (!in->setAxisOverride(name, value))
        return CommandResult::usage("unknown axis '" + name + "' (" + axisList() + ")");
    return CommandResult::ok();
}

// The target's on-screen rectangle centre, or an error.
bool targetPoint(World& w, const std::string& target, Object*& object, Vec2& point, std::string& error) {
    object = resolveTarget(w, target, error);
    if (!object) return false;
    const GuiElement* el = object->get<GuiElement>();
    if (!el) {
        error = "'" + target + "' has no GUI element to touch";
        return false;
    }
    point = el->screenRect().center();
    return true;
}

// Once prepare() has returned nullopt, input and object are both non-null, so the handlers use
// them without a check.
struct TouchTarget {
    InputSystem* input = nullptr;
    Object* object = nullptr;
    Vec2 point{0, 0};
};

// Resolves the target of tap/press/release; a filled-in result or an error.
std::optional<CommandResult> prepare(World& w, const std::string& target, TouchTarget& out) {
    out.input = w.system<InputSystem>();
    if (!out.input) return CommandResult::failed("no input system in this run");
    std::string error;
    if (!targetPoint(w, target, out.object, out.point, error)) return CommandResult::usage(error);
    // An empty optional is the success case: what it carries is the error for the caller to
    // return.
    return std::nullopt;
}

// Must run before the map is read. A touch can end without a release command, for instance when
// the window loses focus, and a stale entry would make press refuse its target or let slide and
// release act on a finger number since given to another touch.
void forgetEndedPresses(InputSystem& in) {
    std::erase_if(in.consolePresses(), [&](const auto& p) { return !in.fingerInUse(p.second); });
}

// Down in one frame, up in the next: the touch has ended by the next command.
CommandResult tapCommand(World& w, Args a) {
    TouchTarget t;
    if (auto err = prepare(w, a[0], t)) return *err;
    const int finger = t.input->beginTouch(t.point);
    if (finger < 0) return CommandResult::failed("too many injected touches");
    t.input->endTouch(finger, t.point);
    // The 2 matches the two frames that the tap takes; commands that change the input once give 1.
    return CommandResult::ok({}, 2);
}

// Taps entry N of an open dropdown (the list shows after a tap on the box).
CommandResult tapEntryCommand(World& w, Args a) {
    TouchTarget t;
    if (auto err = prepare(w, a[0], t)) return *err;
    auto* dropdown = t.object->get<UiDropdown>();
    if (!dropdown) return CommandResult::usage("'" + a[0] + "' is no dropdown");
    int n = 0;
    // Entries count from 0, so a dropdown with three options accepts 0 to 2.
    if (!parseInt(a[1], n) || n < 0 || n >= int(dropdown->options.size()))
        return CommandResult::usage("no entry '" + a[1] + "' in '" + a[0] + "'");
    if (!dropdown->expanded()) return CommandResult::failed("'" + a[0] + "' is not open: tap it first");
    // The point from prepare() is the centre of the closed box, so the entry's own rectangle is
    // used instead.
    const Vec2 point = dropdown->entryRect(n).center();
    const int finger = t.input->beginTouch(point);
    if (finger < 0) return CommandResult::failed("too many injected touches");
    t.input->endTouch(finger, point);
    return CommandResult::ok({}, 2);
}

CommandResult pressCommand(World& w, Args a) {
    TouchTarget t;
    if (auto err = prepare(w, a[0], t)) return *err;
    forgetEndedPresses(*t.input);
    // The key is the object's id, so two spellings that resolve to the same object count as one
    // press.
    if (t.input->consolePresses().contains(t.object->id()))
        return CommandResult::usage("'" + a[0] + "' is already pressed");
    const int finger = t.input->beginTouch(t.point);
    if (finger < 0) return CommandResult::failed("too many injected touches");
    // Recorded only after beginTouch has succeeded, so a refused touch leaves no entry behind.
    t.input->consolePresses()[t.object->id()] = finger;
    return CommandResult::ok({}, 1);
}

// Moves the finger that presses TARGET onto ANOTHER (a press that slides off).
CommandResult slideCommand(World& w, Args a) {
    TouchTarget t;
    if (auto err = prepare(w, a[0], t)) return *err;
    forgetEndedPresses(*t.input);
    auto it = t.input->consolePresses().find(t.object->id());
    if (it == t.input->consolePresses().end()) return CommandResult::usage("'" + a[0] + "' is not pressed");
    TouchTarget to;
    if (auto err = prepare(w, a[1], to)) return *err;
    // The map entry keeps the first target's id. After press A and slide A B, it is still release
    // A that lifts the finger.
    t.input->moveTouch(it->second, to.point);
    return CommandResult::ok({}, 1);
}

// Holds or lets go of a key by its name (Escape, Enter, Space, A..Z, F1..F12).
CommandResult keyCommand(World& w, Args a) {
    InputSystem* in = w.system<InputSystem>();
    if (!in) return CommandResult::failed("no input system in this run");
    static const std::pair<const char*, Key> names[] = {
        {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Tab", Key::Tab},
        {"Backspace", Key::Backspace}, {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left},
        {"Right", Key::Right}};
    Key key = Key::Unknown;
    for (const auto& [name, k] : names)
        if (a[0] == name) key = k;
    // Letters are found by their distance from A, so "C" becomes Key::A + 2. This needs A..Z to be
    // consecutive in Key; lower-case letters do not match.
    if (key == Key::Unknown && a[0].size() == 1 && a[0][0] >= 'A' && a[0][0] <= 'Z')
        key = Key(int(Key::A) + (a[0][0] - 'A'));
    if (key == Key::Unknown) return CommandResult::usage("unknown key '" + a[0] + "'");
    if (a[1] != "down" && a[1] != "up") return CommandResult::usage("key expects down or up, not '" + a[1] + "'");
    // This is the path of a real key, so Escape going down also lets go of a captured mouse.
    in->injectKey(key, a[1] == "down");
    return CommandResult::ok({}, 1);
}

CommandResult releaseCommand(World& w, Args a) {
    TouchTarget t;
    if (auto err = prepare(w, a[0], t)) return *err;
    forgetEndedPresses(*t.input);
    auto& presses = t.input->consolePresses();
    auto it = presses.find(t.object->id());
    if (it == presses.end()) return CommandResult::usage("'" + a[0] + "' is not pressed");
    // Lifts the finger where it is now rather than at the target's centre, so that after a slide
    // the touch ends on the element it was moved to.
    t.input->endTouch(it->second);
    presses.erase(it);
    return CommandResult::ok({}, 1);
}

}  // namespace

void registerInputCommands() {
    // The built-in table holds placeholders for these names; ours go in after it.
    registerBuiltinConsoleCommands();
    // The two numbers are the least and most arguments allowed. The handlers index a[0] and a[1]
    // unchecked and depend on them.
    registerConsoleCommand("axis", "axis NAME VALUE  (Horizontal, Vertical, \"Mouse X\", \"Mouse Y\"; 0 lets go)", 2,
                           3, axisCommand);
    registerConsoleCommand("tap", "tap TARGET", 1, 1, tapCommand);
    registerConsoleCommand("tap-entry", "tap-entry DROPDOWN N  (an entry of an open dropdown, 0 the first)", 2, 2,
                           tapEntryCommand);
    registerConsoleCommand("press", "press TARGET", 1, 1, pressCommand);
    registerConsoleCommand("release", "release TARGET", 1, 1, releaseCommand);
    registerConsoleCommand("slide", "slide TARGET ONTO  (the finger pressing TARGET moves onto ONTO)", 2, 2,
                           slideCommand);
    registerConsoleCommand("key", "key NAME down|up  (Escape, Enter, Space, A..Z, arrows)", 2, 2, keyCommand);
}

}  // namespace vt
