/*
 * Defines for each field type how its text is parsed, how it is printed and whether it counts as
 * set, through FieldTraits specialisations that share one set of static members. parse() returns
 * an empty string or an error. Plain values and templates are settled at once, object and
 * component references go through ParseContext::later(), and lists cut their tokens into groups
 * and pass each group to the element's own traits.
 */
#pragma once
// How each field type is read from scene files and the console, and printed.
// A facility can teach the registry a new type by specialising FieldTraits.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace vt {

class World;
class SceneLibrary;
struct Template;

// An object template (prefab) named in a scene file.
struct TemplateRef {
    // Null for "none" and for a name that was not found.
    const Template* tpl = nullptr;
    // Kept so that format() can print the reference; parse() leaves it empty whenever tpl is null.
    std::string name;
    explicit operator bool() const { return tpl != nullptr; }
};

// What a parser may need beyond its tokens. Reference parsers copy it into their queued lookups,
// so the objects it points to must outlive the queue.
struct ParseContext {
    World* world = nullptr;
    Object* self = nullptr;  // the object that holds the field: "./Child" and "../X" start here
    // Takes precedence over the world's own library, which is used when this is null.
    SceneLibrary* library = nullptr;
    // While a scene is built, references are resolved once every object exists;
    // each entry keeps the place ("file:line") of the field that asked.
    std::vector<std::pair<std::string, std::function<std::string()>>>* deferred = nullptr;
    // Stored with each queued lookup; not used when the lookup runs at once.
    std::string where;

    // Object paths: "Name", "Root/Child", "./Child", "../Sibling", "." ; "none" is null.
    Object* findObject(std::string_view path, std::string& error) const;
    const Template* findTemplate(std::string_view name, std::string& error) const;
    // Runs fn now, or after the scene is built when references are deferred.
    std::string later(std::function<std::string()> fn) const;
};

// Splits "1,2,3" and "1 2 3" alike into numbers; false if any is not a number.
bool parseNumbers(std::span<const std::string> tokens, std::vector<float>& out);
bool parseFloat(std::string_view text, float& out);
bool parseInt(std::string_view text, int& out);
bool parseBool(std::string_view text, bool& out);
std::string formatFloat(float v);
std::string joinTokens(std::span<const std::string> tokens);

// Declared without a body, so using a field type that has no specialisation fails to compile.
template <class T, class Enable = void>
struct FieldTraits;

// Answers for types that point at no object: a plain value always counts as set. A specialisation
// can hide single members, as TemplateRef does with isSet.
struct PlainTraits {
    static constexpr bool isReference = false;
    template <class T>
    static bool isSet(const T&) { return true; }
    template <class T>
    static Object* target(const T&) { return nullptr; }
};

template <>
struct FieldTraits<bool> : PlainTraits {
    // Number of values one element takes up in a list; the list parser uses it to cut its tokens
    // into groups.
    static constexpr int arity = 1;
    static const char* name() { return "bool"; }
    static std::string parse(bool& v, std::span<const std::string> t, ParseContext&) {
        if (t.size() != 1 || !parseBool(t[0], v)) return "expects true or false";
        return {};
    }
    static std::string format(bool v) { return v ? "true" : "false"; }
};

template <>
struct FieldTraits<int> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "int"; }
    static std::string parse(int& v, std::span<const std::string> t, ParseContext&) {
        if (t.size() != 1 || !parseInt(t[0], v)) return "expects a whole number";
        return {};
    }
    static std::string format(int v) { return std::to_string(v); }
};

template <>
struct FieldTraits<float> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "float"; }
    static std::string parse(float& v, std::span<const std::string> t, ParseContext&) {
        if (t.size() != 1 || !parseFloat(t[0], v)) return "expects a number";
        return {};
    }
    static std::string format(float v) { return formatFloat(v); }
};

template <>
struct FieldTraits<std::string> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "string"; }
    static std::string parse(std::string& v, std::span<const std::string> t, ParseContext&) {
        // Joins the words again with single spaces, so an unquoted text of several tokens becomes
        // one string, and no tokens give an empty one. Within a list each token is a string of its
        // own.
        v = joinTokens(t);
        return {};
    }
    static std::string format(const std::string& v) { return v; }
};

// Shared by the vector types. Commas and spaces both separate, so "1,2,3", "1 2 3" and "1,2 3"
// give the same three numbers.
template <int N, class V>
struct VectorTraitsBase : PlainTraits {
    static constexpr int arity = N;
    static std::string parse(V& v, std::span<const std::string> t, ParseContext&) {
        std::vector<float> n;
        // Checked before the first write, so a wrong count or a bad number leaves v as it was.
        if (!parseNumbers(t, n) || n.size() != N) return "expects " + std::to_string(N) + " numbers";
        for (int i = 0; i < N; ++i) v[i] = n[i];
        return {};
    }
    static std::string format(const V& v) {
        std::string s;
        // Joined with commas and no spaces, so each vector stays one token when a list is printed
        // with spaces between its elements.
        for (int i = 0; i < N; ++i) s += (i ? "," : "") + formatFloat(v[i]);
        return s;
    }
};
template <>
struct FieldTraits<Vec2> : VectorTraitsBase<2, Vec2> {
    static const char* name() { return "vector2"; }
};
template <>
struct FieldTraits<Vec3> : VectorTraitsBase<3, Vec3> {
    static const char* name() { return "vector3"; }
};
template <>
struct FieldTraits<Vec4> : VectorTraitsBase<4, Vec4> {
    static const char* name() { return "vector4"; }
};

// Colours take r g b or r g b a (0..1); in lists always four.
template <>
struct FieldTraits<Color> : PlainTraits {
    // A list needs a fixed group size, so alpha cannot be left out there: two colours given as six
    // numbers are rejected, because 6 is not a multiple of 4.
    static constexpr int arity = 4;
    static const char* name() { return "colour"; }
    static std::string parse(Color& c, std::span<const std::string> t, ParseContext&) {
        std::vector<float> n;
        if (!parseNumbers(t, n) || (n.size() != 3 && n.size() != 4)) return "expects a colour: r g b [a]";
        // Without a fourth number alpha becomes 1, so "1 0 0" is stored as 1, 0, 0, 1.
        c = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
        return {};
    }
    static std::string format(const Color& c) {
        return formatFloat(c.r) + "," + formatFloat(c.g) + "," + formatFloat(c.b) + "," + formatFloat(c.a);
    }
};

// Rotations are written as Euler degrees.
template <>
struct FieldTraits<Quat> : PlainTraits {
    static constexpr int arity = 3;
    static const char* name() { return "rotation"; }
    static std::string parse(Quat& q, std::span<const std::string> t, ParseContext&) {
        std::vector<float> n;
        if (!parseNumbers(t, n) || n.size() != 3) return "expects Euler angles: x y z";
        q = eulerDegrees(n[0], n[1], n[2]);
        return {};
    }
    // The angles are worked out from the quaternion, so they can differ from the ones typed in
    // while meaning the same rotation.
    static std::string format(const Quat& q) { return FieldTraits<Vec3>::format(toEulerDegrees(q)); }
};

template <>
struct FieldTraits<TemplateRef> : PlainTraits {
    static constexpr int arity = 1;
    static const char* name() { return "template"; }
    static std::string parse(TemplateRef& r, std::span<const std::string> t, ParseContext& ctx) {
        if (t.size() != 1) return "expects a template name";
        // Tested before the lookup, so a template that is itself named "none" cannot be chosen.
        if (t[0] == "none") {
            r = {};
            return {};
        }
        std::string error;
        // Looked up at once and not through later(), so the template must already be known when
        // the field is read.
        r.tpl = ctx.findTemplate(t[0], error);
        // An unknown name clears the reference; the earlier template is not kept.
        r.name = r.tpl ? t[0] : std::string();
        return error;
    }
    static std::string format(const TemplateRef& r) { return r ? r.name : "none"; }
    // Hides the PlainTraits version, so an empty template reference is reported as not set.
    static bool isSet(const TemplateRef& r) { return bool(r); }
};

std::string describeObject(const Object* o);
// The registered name of a component type (the C++ name if it has none).
std::string componentTypeName(const std::type_info& type);

// References to objects or to a component on an object, written as object paths.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool isReference = true;
    static constexpr int arity = 1;
    static const char* name() {
        if constexpr (std::is_same_v<T, Object>) return "object";
        else return "component reference";
    }
    // Brings both kinds of reference down to an object, which lets format() and target() treat
    // them alike. A component reference therefore prints as the path of its object, without the
    // component type.
    static Object* objectOf(T* t) {
        if constexpr (std::is_same_v<T, Object>) return t;
        else return t ? &t->object() : nullptr;
    }
    static std::string parse(Ref<T>& r, std::span<const std::string> t, ParseContext& ctx) {
        if (t.size() != 1) return "expects one object path (quote names with spaces)";
        if (t[0] == "none") {
            r.reset();
            return {};
        }
        std::string path = t[0];
        ParseContext c = ctx;
        // May run long after parse() has returned, so path and context are captured by value. The
        // field itself is captured by reference and must stay at the same address until the queue
        // has run.
        return ctx.later([&r, path, c]() -> std::string {
            std::string error;
            Object* o = c.findObject(path, error);
            // On this error and the one for a missing component, r keeps the target it had.
            if (!o) return error;
            if constexpr (std::is_same_v<T, Object>) {
                r.reset(o);
            } else {
                T* comp = o->get<T>();
                // The object was found but carries no such component; the message names both, so
                // this reads differently from a wrong path.
                if (!comp) return "object '" + path + "' has no " + componentTypeName(typeid(T)) + " component";
                r.reset(comp);
            }
            return {};
        });
    }
    // A reference with no target prints as "none", which parse() reads back as empty.
    static std::string format(const Ref<T>& r) { return describeObject(objectOf(r.tryGet())); }
    static bool isSet(const Ref<T>& r) { return r.valid(); }
    static Object* target(const Ref<T>& r) { return objectOf(r.tryGet()); }
};

// Lists: elements one after another ("Nav1 Nav2 Nav3", "0,0,1 0,1,0").
template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool isReference = FieldTraits<T>::isReference;
    // Marks a type that takes any number of tokens.
    static constexpr int arity = -1;
    static std::string name() { return std::string("list of ") + FieldTraits<T>::name(); }
    static std::string parse(std::vector<T>& v, std::span<const std::string> t, ParseContext& ctx) {
        std::vector<std::string> flat;
        // Elements made of several numbers are flattened first, so "0,0,1 0,1,0" and "0 0 1 0 1 0"
        // both become six values. They are turned back into text because the element parser takes
        // tokens.
        if constexpr (FieldTraits<T>::arity > 1) {
            std::vector<float> n;
            if (!parseNumbers(t, n)) return "expects numbers";
            for (float f : n) flat.push_back(formatFloat(f));
        } else {
            flat.assign(t.begin(), t.end());
        }
        const std::size_t k = FieldTraits<T>::arity;
        // Tested before the list is cleared, so a wrong count leaves the old elements in place:
        // for three-number vectors, 7 values leave a remainder of 1 and are refused. No tokens at
        // all pass and empty the list.
        if (flat.size() % k != 0) return "expects groups of " + std::to_string(k) + " values";
        v.clear();
        // The full size is set before any element is parsed, because queued reference lookups hold
        // the address of v[i] and later growth could move the elements. For the same reason the
        // list must not be resized until the queue has run.
        v.resize(flat.size() / k);
        for (std::size_t i = 0; i < v.size(); ++i) {
            // With k = 3, element 0 takes values 0 to 2 and element 1 takes values 3 to 5. Errors
            // count items from 1, but a lookup that was queued reports its error later, without
            // the item number.
            std::string e = FieldTraits<T>::parse(v[i], std::span<const std::string>(flat).subspan(i * k, k), ctx);
            if (!e.empty()) return "item " + std::to_string(i + 1) + ": " + e;
        }
        return {};
    }
    static std::string format(const std::vector<T>& v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + FieldTraits<T>::format(v[i]);
        return s;
    }
    // A single unset element makes the whole list count as unset, while an empty list counts as
    // set.
    static bool isSet(const std::vector<T>& v) {
        for (auto& e : v)
            if (!FieldTraits<T>::isSet(e)) return false;
        return true;
    }
    // A list has no single target, so null is returned even for a list of references.
    static Object* target(const std::vector<T>&) { return nullptr; }
};

// Enumerations: specialise with a table of names.
//   template <> struct FieldTraits<WrapMode> : EnumTraitsOf<FieldTraits<WrapMode>, WrapMode> {
//       static const char* name() { return "wrap mode"; }
//       static constexpr std::pair<const char*, WrapMode> values[] = {{"once", WrapMode::Once}, ...};
//   };
template <class Self, class E>
struct EnumTraitsOf : PlainTraits {
    static constexpr int arity = 1;
    // The names come from the table in Self, the specialisation that derives from this base.
    // Matching is exact and case-sensitive, and v changes only on a match.
    static std::string parse(E& v, std::span<const std::string> t, ParseContext&) {
        if (t.size() == 1)
            for (auto& [n, e] : Self::values)
                if (t[0] == n) {
                    v = e;
                    return {};
                }
        // Reached for an unknown name and for a wrong number of tokens alike; the message lists
        // the accepted names in table order.
        std::string all;
        for (auto& [n, e] : Self::values) all += (all.empty() ? "" : ", ") + std::string(n);
        return "expects one of: " + all;
    }
    static std::string format(E v) {
        // When two names share a value the first in the table is printed, so an alias belongs
        // after the preferred name.
        for (auto& [n, e] : Self::values)
            if (e == v) return n;
        // Stands for a value that is not in the table.
        return "?";
    }
};

}  // namespace vt
