#include "player/Outside.h"

#include <set>
#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace vt::outside {

namespace {

void sayOnce(const Component& from, std::string_view holderField, const std::string& what) {
    static std::set<std::string> said;
    std::string line = from.typeName() + "." + std::string(holderField) + ": " + what;
    if (said.insert(line).second) log(line);
}

Component* find(const Component& from, const Ref<Object>& holder, std::string_view holderField,
                std::string_view type, std::string_view member) {
    Object* o = holder.tryGet();
    if (!o) {
        sayOnce(from, holderField, "not set, " + std::string(type) + "." + std::string(member) + " skipped");
        return nullptr;
    }
    Component* c = o->getByType(type);
    if (!c || !c->type()) {
        sayOnce(from, holderField,
                o->path() + " has no " + std::string(type) + " yet, " + std::string(type) + "." +
                    std::string(member) + " skipped");
        return nullptr;
    }
    return c;
}

}  // namespace

bool call(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
          std::string_view op) {
    Component* c = find(from, holder, holderField, type, op);
    if (!c) return false;
    const OpInfo* info = c->type()->op(op);
    if (!info) {
        sayOnce(from, holderField, std::string(type) + " has no operation " + std::string(op));
        return false;
    }
    c->world().call(*c, info->name.c_str(), [&] { info->call(*c); });
    return true;
}

bool set(const Component& from, const Ref<Object>& holder, std::string_view holderField, std::string_view type,
         std::string_view field, std::string_view value) {
    Component* c = find(from, holder, holderField, type, field);
    if (!c) return false;
    const FieldInfo* info = c->type()->field(field);
    if (!info) {
        sayOnce(from, holderField, std::string(type) + " has no field " + std::string(field));
        return false;
    }
    ParseContext ctx;
    ctx.world = &c->world();
    ctx.self = &c->object();
    ctx.library = &c->world().scenes();
    const std::string tokens[] = {std::string(value)};
    const std::string error = info->parse(*c, tokens, ctx);
    if (!error.empty()) sayOnce(from, holderField, std::string(type) + "." + std::string(field) + ": " + error);
    return error.empty();
}

}  // namespace vt::outside
