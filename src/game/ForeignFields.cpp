#include "game/ForeignFields.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace vt {

Component* ForeignFields::on(const Ref<Object>& holder, std::string_view type) {
    Object* o = holder.tryGet();
    Component* c = o ? o->getByType(type) : nullptr;
    if (!c)
        reportOnce(std::string(type), owner_ + ": no " + std::string(type) + (o ? " on '" + o->name() + "'" : "") +
                                          " yet, left alone");
    return c;
}

Object* ForeignFields::object(const Ref<Object>& ref, std::string_view field) {
    Object* o = ref.tryGet();
    if (!o) reportOnce(std::string(field), owner_ + ": " + std::string(field) + " is not in the scene yet, left alone");
    return o;
}

void ForeignFields::set(Component* c, std::string_view field, std::string_view value) {
    if (!c) return;
    const FieldInfo* f = c->type()->field(field);
    const std::string key = c->typeName() + "." + std::string(field);
    if (!f) {
        reportOnce(key, owner_ + ": " + c->typeName() + " has no field '" + std::string(field) + "'");
        return;
    }
    ParseContext ctx;
    ctx.world = &c->world();
    ctx.self = &c->object();
    const std::array<std::string, 1> tokens{std::string(value)};
    if (std::string error = f->parse(*c, tokens, ctx); !error.empty())
        reportOnce(key, owner_ + ": " + key + " " + error);
}

void ForeignFields::set(const Ref<Object>& holder, std::string_view type, std::string_view field,
                        std::string_view value) {
    set(on(holder, type), field, value);
}

void ForeignFields::setEnabled(const Ref<Object>& holder, std::string_view type, bool enable) {
    if (Component* c = on(holder, type)) c->setEnabled(enable);
}

void ForeignFields::reportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) log(line);
}

}  // namespace vt
