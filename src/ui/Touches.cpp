/*
 * Supplies the touch tests and small helpers that the menu components call from update(). The
 * tests read the current frame's touches and keep no state of their own; pressAndRelease keeps its
 * state in the caller's two flags. callOn finds a component and its operation by name at run time,
 * so callers need not include that component's header.
 */
#include "ui/Touches.h"

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"

namespace vt {

const GuiElement& buttonElement(const Component& button) {
    const GuiElement* e = button.object().get<GuiElement>();
    if (!e) throw MissingReference(button.typeName() + " on '" + button.object().name() + "' has no screen element");
    return *e;
}

int touchesEndedOn(const GuiElement& e) {
    int n = 0;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended && e.hitTest(t.position)) ++n;
    return n;
}

int touchesBeganOn(const GuiElement& e) {
    int n = 0;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && e.hitTest(t.position)) ++n;
    return n;
}

bool anyTouch() { return Input::touchCount() > 0; }

bool pressAndRelease(const GuiElement& e, bool& pressed, bool& sounded, const std::function<void()>& click) {
    if (Input::touchCount() > 0) {
        // Only touch 0 is tested; a second finger on the button has no effect while the first is
        // elsewhere.
        if (e.hitTest(Input::touch(0).position)) {
            pressed = true;
            if (!sounded) {
                sounded = true;
                if (click) click();
            }
        } else {
            // Sliding off cancels the press, and sliding back on starts a new one with its click.
            pressed = false;
            sounded = false;
        }
        return false;
    }
    // Stays true on every touchless frame until the caller clears `pressed`.
    return pressed;
}

void show(const Ref<Object>& o) { o->setActive(true); }
void hide(const Ref<Object>& o) { o->setActive(false); }

void callOn(const Ref<Object>& holder, std::string_view type, std::string_view op) {
    // Lasts for the whole run and is shared by all callers. The key is type and operation only, so
    // the same gap on a second object is not logged again.
    static std::set<std::string, std::less<>> reported;
    Object* o = holder.get();
    Component* c = o->getByType(type);
    // Null when either the component or the operation is missing, so both cases take the same path
    // below.
    const OpInfo* info = c ? c->type()->op(op) : nullptr;
    if (!info) {
        const std::string key = std::string(type) + "." + std::string(op);
        if (reported.insert(key).second) log("no ", key, "() on '", o->name(), "' yet: no sound");
        return;
    }
    info->call(*c);
}

}  // namespace vt
