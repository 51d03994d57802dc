/*
 * Turns a "Component.operation" string into a call on a live object, refusing with a log line when
 * any step of the lookup fails.
 */
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/gui/Gui.h"

namespace vt {

bool invokeBinding(const Ref<Object>& target, std::string_view binding, Component& caller) {
    if (binding.empty()) return true;
    // Splits at the first dot, so "A.b.c" looks for operation "b.c" on A.
    const auto dot = binding.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == binding.size()) {
        log(caller.object().path(), ": event '", binding, "' is not written as Component.operation");
        return false;
    }
    // An unset target means the control's own object.
    Object* obj = target.valid() ? target.get() : (target.token() ? nullptr : &caller.object());
    if (!obj) {
        log(caller.object().path(), ": the target of event '", binding, "' is gone");
        return false;
    }
    const std::string_view typeName = binding.substr(0, dot), opName = binding.substr(dot + 1);
    Component* c = obj->getByType(typeName);
    // A missing component, a component without a type and an unknown operation all end as null
    // here.
    const OpInfo* op = c && c->type() ? c->type()->op(opName) : nullptr;
    if (!op) {
        log(caller.object().path(), ": event '", binding, "' finds no such operation on ", obj->path());
        return false;
    }
    // The call catches and reports std::exception, so true means the operation was started, even
    // if it threw.
    caller.world().call(*c, op->name.c_str(), [&] { op->call(*c); });
    return true;
}

}  // namespace vt
