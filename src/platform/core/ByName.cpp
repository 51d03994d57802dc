/*
 * Turns type, field and operation names into registry lookups and acts on the component found. The
 * free functions hand a problem back through their return value and log nothing; the ByName
 * methods wrap them, log through missing() and return a plain failure. The overloads that take a
 * holder first find the component with on(), then pass it to the component overloads or to
 * getByName.
 */
#include "platform/core/ByName.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/World.h"

namespace vt {

std::string callByName(Component& c, std::string_view op) {
    const OpInfo* info = c.type() ? c.type()->op(op) : nullptr;
    if (!info) return c.typeName() + " has no operation '" + std::string(op) + "'";
    // An empty result means the operation was found and run through the world, not that it reached
    // its end: a missing reference inside it is reported there and not returned here.
    c.world().call(c, info->name.c_str(), [&] { info->call(c); });
    return {};
}

std::string setByName(Component& c, std::string_view field, std::string_view value) {
    const FieldInfo* f = c.type() ? c.type()->field(field) : nullptr;
    if (!f) return c.typeName() + " has no field '" + std::string(field) + "'";
    // deferred stays null, so a reference field is resolved during parse and a path that leads
    // nowhere comes back as the error below.
    ParseContext ctx;
    ctx.world = &c.world();
    ctx.self = &c.object();
    ctx.library = &c.world().scenes();
    // The text stays one token and is not split at spaces, so a vector has to be written "1,2,3";
    // "1 2 3" is rejected as a number.
    const std::array<std::string, 1> tokens{std::string(value)};
    if (std::string error = f->parse(c, tokens, ctx); !error.empty())
        return c.typeName() + "." + std::string(field) + ": " + error;
    return {};
}

std::optional<std::string> getByName(const Component& c, std::string_view field) {
    const FieldInfo* f = c.type() ? c.type()->field(field) : nullptr;
    if (!f) return std::nullopt;
    return f->format(c);
}

void* fieldByName(Component& c, std::string_view field, std::string_view typeName) {
    const FieldInfo* f = c.type() ? c.type()->field(field) : nullptr;
    // The caller casts the returned pointer, so the registered type name must match exactly.
    return f && f->typeName == typeName ? f->address(c) : nullptr;
}

// ---------------------------------------------------------------- ByName

void ByName::missing(const std::string& what, World* world) const {
    World* w = world ? world : World::current();
    const std::string line = owner_ + ": " + what;
    // The whole line is the key for logging once, so two owners with the same problem get a line
    // each. With no world there is nothing to remember it, and the line is logged on every call.
    if (!w || w->firstTime(line)) log(line);
}

Component* ByName::on(const Object* holder, std::string_view type, std::string_view holderField) {
    const std::string field = holderField.empty() ? std::string() : std::string(holderField) + " ";
    if (!holder) {
        missing(field.empty() ? "no object with a " + std::string(type) + " is set, left alone"
                              : field + "is not set, its " + std::string(type) + " left alone");
        return nullptr;
    }
    Component* c = holder->getByType(type);
    if (!c) missing(field + "'" + holder->path() + "' has no " + std::string(type) + ", left alone", &holder->world());
    return c;
}

bool ByName::call(Component& c, std::string_view op) {
    const std::string error = callByName(c, op);
    if (!error.empty()) missing(error, &c.world());
    return error.empty();
}

bool ByName::set(Component& c, std::string_view field, std::string_view value) {
    const std::string error = setByName(c, field, value);
    if (!error.empty()) missing(error, &c.world());
    return error.empty();
}

bool ByName::call(const Object* holder, std::string_view type, std::string_view op, std::string_view holderField) {
    Component* c = on(holder, type, holderField);
    return c && call(*c, op);
}

bool ByName::set(const Object* holder, std::string_view type, std::string_view field, std::string_view value,
                 std::string_view holderField) {
    Component* c = on(holder, type, holderField);
    // When on() returns null it has already logged why, so the failure adds no second line.
    return c && set(*c, field, value);
}

std::optional<std::string> ByName::get(const Object* holder, std::string_view type, std::string_view field,
                                       std::string_view holderField) {
    Component* c = on(holder, type, holderField);
    if (!c) return std::nullopt;
    auto value = getByName(*c, field);
    if (!value) missing(c->typeName() + " has no field '" + std::string(field) + "'", &c->world());
    return value;
}

bool ByName::flag(const Object* holder, std::string_view type, std::string_view field, std::string_view holderField) {
    // An empty optional never equals "true", so an unreachable component or field gives false. So
    // does a field whose text is anything else.
    return get(holder, type, field, holderField) == "true";
}

}  // namespace vt
