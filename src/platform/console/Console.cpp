/*
 * Reads, writes, calls and compares world values named by text paths, and keeps the tables of
 * console commands and path readers. A path is tried against the special forms first (dist, scene,
 * pref:, obj[...], registered prefixes) and is otherwise split into object, component and field,
 * which are looked up through the Registry and the world. resolveTarget turns the text for an
 * object into an Object and is used by most of these forms. Failures come back as false or null
 * with a message in error, while the two tables live for the whole run.
 */
#include "platform/console/Console.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/FieldTraits.h"
#include "platform/core/Registry.h"
#include "platform/core/Tokenize.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

namespace vt {

namespace {

// Being a local static, the table is built on first use, so commands can be registered during
// static initialisation too. std::less<> allows lookups by string_view without building a string.
std::map<std::string, ConsoleCommandInfo, std::less<>>& commands() {
    static std::map<std::string, ConsoleCommandInfo, std::less<>> c;
    return c;
}

// Kept in prefix order, and getWholePath takes the first prefix that matches. Of two readers where
// one prefix begins the other, the shorter sorts first and gets the path.
std::map<std::string, PathReader, std::less<>>& pathReaders() {
    static std::map<std::string, PathReader, std::less<>> r;
    return r;
}

struct FieldPath {
    std::string object;     // empty: the first component of that type anywhere
    std::string component;  // or class name
    std::string field;
};

// Cuts at the first colon and then at the first dot after it: "Room/Door:Lock.code" gives object
// "Room/Door", component "Lock" and field "code". The object part may therefore contain dots but
// no colon, and later dots stay in the field, so "Mover.velocity.x" has the field "velocity.x".
bool splitFieldPath(std::string_view path, FieldPath& out, std::string& error) {
    std::string_view rest = path;
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        out.object = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    const auto dot = rest.find('.');
    // Neither the component nor the field may be empty.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
        error = "unknown path '" + std::string(path) + "' (expected Component.field)";
        return false;
    }
    out.component = std::string(rest.substr(0, dot));
    out.field = std::string(rest.substr(dot + 1));
    return true;
}

// The type name is checked before any object is searched, so a misspelt component gets a different
// message from one that is merely absent from the scene.
Component* findComponent(World& world, const FieldPath& p, std::string& error) {
    if (!Registry::instance().byName(p.component)) {
        error = "unknown component '" + p.component + "'";
        return nullptr;
    }
    if (!p.object.empty()) {
        // The object part holds no colon, so this call back into resolveTarget goes at most one
        // level deeper. It may itself be a reference field, as in "pickUp.button:Lock.code".
        Object* o = resolveTarget(world, p.object, error);
        if (!o) return nullptr;
        Component* c = o->getByType(p.component);
        if (!c) error = "object '" + o->path() + "' has no " + p.component;
        return c;
    }
    // The first match in the world's object order wins. Objects waiting to be destroyed are passed
    // over, but inactive ones are not.
    for (auto& o : world.objects())
        if (!o->destroyPending())
            if (Component* c = o->getByType(p.component)) return c;
    error = "no " + p.component + " in the loaded scene";
    return nullptr;
}

ParseContext consoleContext(World& world, Object* self) {
    ParseContext ctx;
    ctx.world = &world;
    ctx.self = self;
    ctx.library = &world.scenes();
    return ctx;
}

// obj[TARGET].attr
bool splitObjectPath(std::string_view path, std::string& target, std::string& attr, std::string& error) {
    // Searching for the last bracket lets a target contain brackets: "obj[Crate [2]].tag" gives
    // "Crate [2]" and "tag". Once the path is known to begin with "obj[", close is at least 4, so
    // the length taken below cannot underflow.
    const auto close = path.rfind(']');
    if (!path.starts_with("obj[") || close == std::string_view::npos || close + 1 >= path.size() ||
        path[close + 1] != '.') {
        error = "unknown path '" + std::string(path) + "' (expected obj[TARGET].attribute)";
        return false;
    }
    target = std::string(path.substr(4, close - 4));
    attr = std::string(path.substr(close + 2));
    return true;
}

std::string formatVec(Vec3 v) { return FieldTraits<Vec3>::format(v); }

bool getObjectAttr(World& world, std::string_view path, std::string& value, std::string& error) {
    std::string target, attr;
    if (!splitObjectPath(path, target, attr, error)) return false;
    // Kept apart from error because a target that cannot be found is a valid answer for "exists";
    // only the other attributes turn it into a failure.
    std::string findError;
    Object* o = resolveTarget(world, target, findError);
    if (attr == "exists") {
        value = o ? "true" : "false";
        return true;
    }
    if (!o) {
        error = findError;
        return false;
    }
    // One part of a vector attribute: position.y, rotation.x.
    if (attr.size() > 2 && attr[attr.size() - 2] == '.' && std::string_view("xyz").find(attr.back()) != std::string_view::npos) {
        // For "position.y" the base is "position", and 'y' - 'x' gives index 1. Another base falls
        // through to the chain below and is reported as an unknown attribute.
        const std::string base = attr.substr(0, attr.size() - 2);
        if (base == "position" || base == "rotation") {
            const Vec3 v = base == "position" ? o->position() : o->eulerAngles();
            value = formatFloat(v[int(attr.back() - 'x')]);
            return true;
        }
    }
    if (attr == "active") value = o->activeInHierarchy() ? "true" : "false";
    else if (attr == "activeSelf") value = o->activeSelf() ? "true" : "false";
    else if (attr == "tag") value = o->tag();
    else if (attr == "name") value = o->name();
    else if (attr == "path") value = o->path();
    else if (attr == "layer") value = std::to_string(o->layer());
    else if (attr == "position") value = formatVec(o->position());
    else if (attr == "rotation") value = formatVec(o->eulerAngles());
    else if (attr == "children") value = std::to_string(o->children().size());
    else {
        error = "unknown object attribute '" + attr + "'";
        return false;
    }
    return true;
}

bool setObjectAttr(World& world, std::string_view path, std::span<const std::string> v, std::string& error) {
    std::string target, attr;
    if (!splitObjectPath(path, target, attr, error)) return false;
    Object* o = resolveTarget(world, target, error);
    if (!o) return false;
    std::vector<float> n;
    // Both names set the object's own flag, while reading "active" asks for the state in the
    // hierarchy. The value read back may therefore differ from the one set here.
    if (attr == "active" || attr == "activeSelf") {
        bool b;
        // The comma expression stores the message and then yields false as the result; the same
        // form is used for the other short failures.
        if (v.size() != 1 || !parseBool(v[0], b)) return error = "expects true or false", false;
        o->setActive(b);
    } else if (attr == "tag") {
        o->setTag(joinTokens(v));
    } else if (attr == "name") {
        o->setName(joinTokens(v));
    } else if (attr == "layer") {
        int l;
        if (v.size() != 1 || !parseInt(v[0], l) || l < 0 || l > 31) return error = "expects a layer 0..31", false;
        o->setLayer(l);
    } else if (attr == "position" || attr == "rotation") {
        if (!parseNumbers(v, n) || n.size() != 3) return error = "expects x,y,z", false;
        if (attr == "position") o->setPosition({n[0], n[1], n[2]});
        else o->setEulerAngles({n[0], n[1], n[2]});
    } else {
        error = "cannot set object attribute '" + attr + "'";
        return false;
    }
    return true;
}

}  // namespace

// Registering a name again assigns into the existing map entry. Pointers handed out by
// findConsoleCommand stay valid and see the new function, which is how a placeholder gets
// replaced.
void registerConsoleCommand(std::string name, std::string usage, int minArgs, int maxArgs, CommandFn fn) {
    ConsoleCommandInfo info{name, std::move(usage), minArgs, maxArgs, std::move(fn)};
    commands()[name] = std::move(info);
}

void registerConsolePath(std::string prefix, PathReader read) { pathReaders()[std::move(prefix)] = std::move(read); }

const ConsoleCommandInfo* findConsoleCommand(std::string_view name) {
    auto it = commands().find(name);
    return it == commands().end() ? nullptr : &it->second;
}

// The list comes out in name order, and its pointers refer to the entries in the table.
std::vector<const ConsoleCommandInfo*> consoleCommands() {
    std::vector<const ConsoleCommandInfo*> out;
    for (auto& [n, c] : commands()) out.push_back(&c);
    return out;
}

// Tries a tag, then a reference field, then an object name or path. Once a reference field has
// been recognised its answer is final: an unset reference is an error and is not looked up again
// as a name.
Object* resolveTarget(World& world, std::string_view target, std::string& error) {
    if (target.starts_with("tag:")) {
        Object* o = world.findWithTag(target.substr(4));
        if (!o) error = "no active object tagged '" + std::string(target.substr(4)) + "'";
        return o;
    }
    // A reference field: Component.field or OBJECT:Component.field.
    FieldPath fp;
    // Errors met while trying the text as a field are dropped, because an object name may contain
    // a dot as well. "Door.001" splits into component and field, but unless Door is a registered
    // component it goes on to the name lookup.
    std::string ignored;
    const auto dot = target.rfind('.');
    if (dot != std::string_view::npos && splitFieldPath(target, fp, ignored) &&
        Registry::instance().byName(fp.component)) {
        std::string e;
        if (Component* c = findComponent(world, fp, e)) {
            if (const FieldInfo* f = c->type()->field(fp.field); f && f->reference) {
                Object* o = f->target(*c);
                if (!o) error = "reference " + std::string(target) + " is not set";
                return o;
            }
        }
    }
    if (Object* o = world.findAny(target)) return o;
    error = "no object '" + std::string(target) + "'";
    return nullptr;
}

namespace {

bool getWholePath(World& world, std::string_view path, std::string& value, std::string& error);

// "dist A B": how far apart two objects are (world positions).
bool getDistance(World& world, std::string_view path, std::string& value, std::string& error) {
    std::string tokError;
    const auto parts = tokenize(path, tokError);
    if (parts.size() != 3) {
        error = "dist expects two objects: dist OBJECT OBJECT";
        return false;
    }
    // The second target is resolved only if the first was found, so error names the one that
    // failed first.
    Object* a = resolveTarget(world, parts[1], error);
    Object* b = a ? resolveTarget(world, parts[2], error) : nullptr;
    if (!b) return false;
    value = FieldTraits<float>::format(glm::distance(a->position(), b->position()));
    return true;
}

// PATH.x, .y, .z or .w: one part of a vector value.
bool getPart(World& world, std::string_view path, std::string& value) {
    static constexpr std::string_view kParts = "xyzw";
    const auto dot = path.rfind('.');
    // Exactly one character must follow the last dot.
    if (dot == std::string_view::npos || dot + 2 != path.size()) return false;
    const auto part = kParts.find(path[dot + 1]);
    if (part == std::string_view::npos) return false;
    std::string whole, ignored;
    if (!getWholePath(world, path.substr(0, dot), whole, ignored)) return false;
    std::vector<float> n;
    const std::string text[] = {whole};
    // At least two numbers are needed, so a plain number has no .x. A two-part value refuses .z,
    // whose index 2 is past its end.
    if (!parseNumbers(text, n) || n.size() < 2 || part >= n.size()) return false;
    value = FieldTraits<float>::format(n[part]);
    return true;
}

}  // namespace

// The whole path is tried before its last letter is taken as a vector part, so a field really
// named "x" wins. If both attempts fail, the message of the first stays; if the part succeeds,
// that message has to be cleared.
bool getPath(World& world, std::string_view path, std::string& value, std::string& error) {
    if (path.starts_with("dist ")) return getDistance(world, path, value, error);
    if (getWholePath(world, path, value, error)) return true;
    if (!getPart(world, path, value)) return false;
    error.clear();
    return true;
}

namespace {

bool getWholePath(World& world, std::string_view path, std::string& value, std::string& error) {
    if (path == "scene") {
        value = world.sceneName();
        return true;
    }
    if (path.starts_with("pref:")) {
        const std::string key(path.substr(5));
        // Text is read first, and an empty string means that the number is asked for instead. A
        // setting stored as empty text is therefore shown by its integer value.
        const std::string s = prefs().getString(key);
        value = s.empty() ? std::to_string(prefs().getInt(key)) : s;
        return true;
    }
    if (path.starts_with("obj[")) return getObjectAttr(world, path, value, error);
    for (const auto& [prefix, read] : pathReaders())
        if (path.starts_with(prefix)) return read(world, path, value, error);
    FieldPath fp;
    if (!splitFieldPath(path, fp, error)) return false;
    // A class-level value is considered only when no object is named, and it then comes before a
    // component field of the same name.
    if (fp.object.empty())
        if (const ClassValue* cv = Registry::instance().classValue(fp.component, fp.field)) {
            value = cv->format();
            return true;
        }
    Component* c = findComponent(world, fp, error);
    if (!c) return false;
    // Answered ahead of the field table, so a registered field called "enabled" could not be
    // reached by path.
    if (fp.field == "enabled") {
        value = c->enabled() ? "true" : "false";
        return true;
    }
    const FieldInfo* f = c->type()->field(fp.field);
    if (!f) {
        error = fp.component + " has no field '" + fp.field + "'";
        return false;
    }
    value = f->format(*c);
    return true;
}

}  // namespace

// Takes fewer forms than getPath: "scene", "dist" and the registered prefixes have no branch here,
// and neither do vector parts. "Mover.velocity.x" is looked up as a field named "velocity.x", so a
// vector field has to be set as a whole.
bool setPath(World& world, std::string_view path, std::span<const std::string> v, std::string& error) {
    if (path.starts_with("pref:")) {
        const std::string key(path.substr(5));
        int n;
        // A single token that parses as an integer is stored as a number; anything else, including
        // several numbers, is joined and stored as text.
        if (v.size() == 1 && parseInt(v[0], n)) prefs().setInt(key, n);
        else prefs().setString(key, joinTokens(v));
        return true;
    }
    if (path.starts_with("obj[")) return setObjectAttr(world, path, v, error);
    FieldPath fp;
    if (!splitFieldPath(path, fp, error)) return false;
    if (fp.object.empty())
        if (const ClassValue* cv = Registry::instance().classValue(fp.component, fp.field)) {
            ParseContext ctx = consoleContext(world, nullptr);
            // parse returns its error text, and an empty one means success. No object owns a
            // class-level value, so the context has no self.
            error = cv->parse(v, ctx);
            return error.empty();
        }
    Component* c = findComponent(world, fp, error);
    if (!c) return false;
    if (fp.field == "enabled") {
        bool b;
        if (v.size() != 1 || !parseBool(v[0], b)) return error = "expects true or false", false;
        c->setEnabled(b);
        return true;
    }
    const FieldInfo* f = c->type()->field(fp.field);
    if (!f) {
        error = fp.component + " has no field '" + fp.field + "'";
        return false;
    }
    // Here self is the object that carries the component, unlike for class-level values.
    ParseContext ctx = consoleContext(world, &c->object());
    error = f->parse(*c, v, ctx);
    if (!error.empty()) error = std::string(path) + ": " + error;
    return error.empty();
}

// Finds the component just as a field path does, but looks the last part up among the type's
// operations. True means that the operation was called; nothing it returns is passed on.
bool callPath(World& world, std::string_view path, std::string& error) {
    FieldPath fp;
    if (!splitFieldPath(path, fp, error)) return false;
    Component* c = findComponent(world, fp, error);
    if (!c) return false;
    const OpInfo* op = c->type()->op(fp.field);
    if (!op) {
        error = fp.component + " has no operation '" + fp.field + "'";
        return false;
    }
    world.call(*c, op->name.c_str(), [&] { op->call(*c); });
    return true;
}

bool compareValues(std::string_view actual, std::string_view op, std::string_view wanted, bool& holds,
                   std::string& error) {
    static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
    if (std::find(std::begin(ops), std::end(ops), op) == std::end(ops)) {
        error = "unknown comparison '" + std::string(op) + "'";
        return false;
    }
    std::vector<float> a, w;
    const std::string as(actual), ws(wanted);
    // Both sides must parse to the same count of numbers, at least one. "1,2,3" against "1,2" is
    // therefore compared as text.
    const bool numeric = parseNumbers(std::span<const std::string>(&as, 1), a) &&
                         parseNumbers(std::span<const std::string>(&ws, 1), w) && !a.empty() && a.size() == w.size();
    if (numeric) {
        bool equal = true;
        // The tolerance applies to every element and feeds the orderings as well. For 1.0005
        // against 1 the values count as equal, so <= and >= hold while < and > do not.
        for (std::size_t i = 0; i < a.size(); ++i) equal = equal && std::abs(a[i] - w[i]) <= 1e-3f;
        if (op == "==") holds = equal;
        else if (op == "!=") holds = !equal;
        else if (a.size() != 1) return error = "ordering needs single numbers", false;
        else if (op == "<") holds = a[0] < w[0] && !equal;
        else if (op == "<=") holds = a[0] <= w[0] || equal;
        else if (op == ">") holds = a[0] > w[0] && !equal;
        else holds = a[0] >= w[0] || equal;
        return true;
    }
    if (op == "==") holds = actual == wanted;
    else if (op == "!=") holds = actual != wanted;
    else return error = "ordering needs numbers, got '" + as + "'", false;
    return true;
}

}  // namespace vt
