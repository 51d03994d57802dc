#include "items/Links.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vt {

Component* Links::find(const Ref<Object>& holder, std::string_view type, std::string_view what) {
    Object* o = holder.tryGet();
    Component* c = o ? o->getByType(type) : nullptr;
    if (!c) missing((o ? o->name() : std::string("(unset)")) + ": no " + std::string(type) + "." + std::string(what));
    return c;
}

bool Links::setBool(const Ref<Object>& holder, std::string_view type, std::string_view field, bool value) {
    Component* c = find(holder, type, field);
    if (!c) return false;
    const FieldInfo* f = c->type()->field(field);
    if (!f || f->typeName != "bool") {
        missing(std::string(type) + " has no bool " + std::string(field));
        return false;
    }
    *static_cast<bool*>(f->address(*c)) = value;
    return true;
}

bool Links::call(const Ref<Object>& holder, std::string_view type, std::string_view op) {
    Component* c = find(holder, type, op);
    if (!c) return false;
    const OpInfo* o = c->type()->op(op);
    if (!o) {
        missing(std::string(type) + " has no operation " + std::string(op));
        return false;
    }
    o->call(*c);
    return true;
}

bool Links::getBool(const Ref<Object>& holder, std::string_view type, std::string_view field) {
    Component* c = find(holder, type, field);
    if (!c) return false;
    const FieldInfo* f = c->type()->field(field);
    if (!f || f->typeName != "bool") {
        missing(std::string(type) + " has no bool " + std::string(field));
        return false;
    }
    return *static_cast<bool*>(f->address(*c));
}

bool Links::addFloat(const Ref<Object>& holder, std::string_view type, std::string_view field, float amount) {
    Component* c = find(holder, type, field);
    if (!c) return false;
    const FieldInfo* f = c->type()->field(field);
    if (!f || f->typeName != "float") {
        missing(std::string(type) + " has no float " + std::string(field));
        return false;
    }
    *static_cast<float*>(f->address(*c)) += amount;
    return true;
}

void Links::missing(const std::string& what) {
    if (reported_.insert(what).second) log(owner_, ": ", what, " (skipped)");
}

}  // namespace vt
