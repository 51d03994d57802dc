#include "world/Partners.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"

namespace vt {

namespace {

std::string on(const Object& holder) { return " on '" + holder.path() + "'"; }

}  // namespace

void Partners::missing(const std::string& what) {
    if (reported_.insert(what).second) log(owner_.typeName(), " on '", owner_.object().path(), "': ", what);
}

Component* Partners::find(const Object& holder, std::string_view type) {
    Component* c = holder.getByType(type);
    if (!c) missing("no " + std::string(type) + on(holder));
    return c;
}

void* Partners::field(const Object& holder, std::string_view type, std::string_view name,
                      std::string_view typeName) {
    Component* c = find(holder, type);
    if (!c) return nullptr;
    const FieldInfo* f = c->type() ? c->type()->field(name) : nullptr;
    if (!f || f->typeName != typeName) {
        missing(std::string(type) + on(holder) + " has no " + std::string(typeName) + " field " + std::string(name));
        return nullptr;
    }
    return f->address(*c);
}

bool Partners::setBool(const Object& holder, std::string_view type, std::string_view name, bool value) {
    auto* b = static_cast<bool*>(field(holder, type, name, "bool"));
    if (b) *b = value;
    return b != nullptr;
}

bool Partners::setFloat(const Object& holder, std::string_view type, std::string_view name, float value) {
    auto* f = static_cast<float*>(field(holder, type, name, "float"));
    if (f) *f = value;
    return f != nullptr;
}

std::optional<bool> Partners::getBool(const Object& holder, std::string_view type, std::string_view name) {
    auto* b = static_cast<bool*>(field(holder, type, name, "bool"));
    if (!b) return std::nullopt;
    return *b;
}

bool Partners::call(const Object& holder, std::string_view type, std::string_view name) {
    Component* c = find(holder, type);
    if (!c) return false;
    const OpInfo* op = c->type() ? c->type()->op(name) : nullptr;
    if (!op) {
        missing(std::string(type) + on(holder) + " has no operation " + std::string(name) + "()");
        return false;
    }
    op->call(*c);
    return true;
}

}  // namespace vt
