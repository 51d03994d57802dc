#pragma once
// The field registry: every component type registers its name, its fields and
// its named operations once. The scene loader, the console and the scene
// checker all use it. Class-level values (statics) register the same way.
//
//   VT_COMPONENT(pickUp) {
//       d.field("haveHammare", &pickUp::haveHammare);
//       d.field("pickUpButton", &pickUp::pickUpButton).required();
//       d.op("step", &pickUp::step);
//   }
//   VT_CLASS_VALUE(SeeObjects, counter);
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"

namespace vt {

struct FieldInfo {
    std::string name;
    std::string typeName;
    bool required = false;
    bool reference = false;
    bool readOnly = false;     // a value worked out by the component (the console reads it; scenes cannot set it)
    std::string optionalWhy;   // for a reference that may stay unset: what the component does without it
    // Parse tokens into the field of c; returns an error message or "".
    std::function<std::string(Component& c, std::span<const std::string>, ParseContext&)> parse;
    std::function<std::string(const Component& c)> format;
    // For references: whether it is set, and the object it points at.
    std::function<bool(const Component& c)> isSet;
    std::function<Object*(const Component& c)> target;
    // Direct access for animation tracks: the field's address, read per typeName
    // ("float", "colour", "vector3", ...).
    std::function<void*(Component& c)> address;
    // Numeric fields (int, float, vectors): brings every part of the value into
    // [lo, hi]; true when it had to change something.
    std::function<bool(Component& c, double lo, double hi)> clampTo;
    bool ranged = false;
    double lo = 0, hi = 0;
};

struct OpInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    bool hasUpdate = true, hasFixedUpdate = true, hasLateUpdate = true;
    bool hasTriggerEnter = true, hasTriggerStay = true, hasTriggerExit = true;

    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
};

struct ClassValue {
    std::string owner, name, typeName;
    std::function<std::string(std::span<const std::string>, ParseContext&)> parse;
    std::function<std::string()> format;
    std::function<void()> reset;  // back to the starting value
};

class Registry {
public:
    static Registry& instance();
    ComponentType& add(ComponentType type);
    const ComponentType* byName(std::string_view name) const;
    const ComponentType* byType(std::type_index t) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

    void addClassValue(ClassValue v);
    const ClassValue* classValue(std::string_view owner, std::string_view name) const;
    bool hasClassValuesOf(std::string_view owner) const;
    const std::vector<ClassValue>& classValues() const { return classValues_; }
    // Puts every class-level value back to its starting value (a fresh run).
    void resetClassValues();

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::vector<ClassValue> classValues_;
};

std::string formatRange(double lo, double hi);

// Clamps into [lo, hi]; NaN becomes lo. True when the value changed.
template <class T>
bool clampNumber(T& value, double lo, double hi) {
    const double v = double(value);
    const double c = v != v ? lo : v < lo ? lo : v > hi ? hi : v;
    if (c == v) return false;
    value = T(c);
    return true;
}

template <class C>
class FieldBuilder {
public:
    explicit FieldBuilder(FieldInfo& f) : f_(f) {}
    // The scene checker reports this field when it is left unset.
    FieldBuilder& required() {
        f_.required = true;
        return *this;
    }
    // Values outside [lo, hi] (and anything not finite) are clamped into it
    // wherever they come from (scene, console), and reported as a problem.
    FieldBuilder& range(double lo, double hi) {
        f_.ranged = true;
        f_.lo = lo;
        f_.hi = hi;
        auto parse = std::move(f_.parse);
        auto clampTo = f_.clampTo;
        f_.parse = [parse, clampTo, lo, hi](Component& c, std::span<const std::string> tokens, ParseContext& ctx) {
            std::string e = parse(c, tokens, ctx);
            if (e.empty() && clampTo && clampTo(c, lo, hi))
                e = "out of range " + formatRange(lo, hi) + "; clamped into it";
            return e;
        };
        return *this;
    }
    // A reference the component manages without: why, and what it does then
    // ("a scene without the teddy music plays none"). Every reference field is
    // either required or optional.
    FieldBuilder& optional(const char* why) {
        f_.optionalWhy = why;
        return *this;
    }

private:
    FieldInfo& f_;
};

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : t_(t) {}

    template <class F, class Base>
    FieldBuilder<C> field(const char* name, F Base::*member) {
        static_assert(std::is_base_of_v<Base, C>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<F>::name();
        f.reference = FieldTraits<F>::isReference;
        f.parse = [member](Component& c, std::span<const std::string> tokens, ParseContext& ctx) {
            return FieldTraits<F>::parse(static_cast<C&>(c).*member, tokens, ctx);
        };
        f.format = [member](const Component& c) { return FieldTraits<F>::format(static_cast<const C&>(c).*member); };
        f.isSet = [member](const Component& c) { return FieldTraits<F>::isSet(static_cast<const C&>(c).*member); };
        f.target = [member](const Component& c) { return FieldTraits<F>::target(static_cast<const C&>(c).*member); };
        f.address = [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); };
        if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            f.clampTo = [member](Component& c, double lo, double hi) {
                return clampNumber(static_cast<C&>(c).*member, lo, hi);
            };
        } else if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Vec4>) {
            f.clampTo = [member](Component& c, double lo, double hi) {
                bool changed = false;
                auto& v = static_cast<C&>(c).*member;
                for (int i = 0; i < v.length(); ++i) changed |= clampNumber(v[i], lo, hi);
                return changed;
            };
        }
        t_.fields.push_back(std::move(f));
        return FieldBuilder<C>(t_.fields.back());
    }

    // A value the component works out (NavMeshAgent.remainingDistance): readable
    // by the console and by name, never written.
    template <class F, class Base>
    void reading(const char* name, F (Base::*getter)() const) {
        static_assert(std::is_base_of_v<Base, C>);
        using V = std::remove_cvref_t<F>;
        FieldInfo f;
        f.name = name;
        f.typeName = FieldTraits<V>::name();
        f.readOnly = true;
        f.parse = [](Component&, std::span<const std::string>, ParseContext&) -> std::string {
            return "is worked out by the component and cannot be set";
        };
        f.format = [getter](const Component& c) { return FieldTraits<V>::format((static_cast<const C&>(c).*getter)()); };
        f.isSet = [](const Component&) { return true; };
        f.target = [](const Component&) -> Object* { return nullptr; };
        t_.fields.push_back(std::move(f));
    }

    template <class Base>
    void op(const char* name, void (Base::*fn)()) {
        static_assert(std::is_base_of_v<Base, C>);
        t_.ops.push_back({name, [fn](Component& c) { (static_cast<C&>(c).*fn)(); }});
    }

private:
    ComponentType& t_;
};

template <class C>
bool registerComponent(const char* name, void (*describe)(TypeBuilder<C>&)) {
    static_assert(std::is_base_of_v<Component, C>);
    static_assert(std::is_default_constructible_v<C>, "components are made by the loader");
    ComponentType t;
    t.name = name;
    t.type = typeid(C);
    t.make = [] { return std::make_unique<C>(); };
    t.hasUpdate = !std::is_same_v<decltype(&C::update), void (Component::*)()>;
    t.hasFixedUpdate = !std::is_same_v<decltype(&C::fixedUpdate), void (Component::*)()>;
    t.hasLateUpdate = !std::is_same_v<decltype(&C::lateUpdate), void (Component::*)()>;
    t.hasTriggerEnter = !std::is_same_v<decltype(&C::onTriggerEnter), void (Component::*)(Collider&)>;
    t.hasTriggerStay = !std::is_same_v<decltype(&C::onTriggerStay), void (Component::*)(Collider&)>;
    t.hasTriggerExit = !std::is_same_v<decltype(&C::onTriggerExit), void (Component::*)(Collider&)>;
    ComponentType& added = Registry::instance().add(std::move(t));
    TypeBuilder<C> builder(added);
    describe(builder);
    return true;
}

template <class F>
bool registerClassValue(const char* owner, const char* name, F* value) {
    ClassValue v;
    v.owner = owner;
    v.name = name;
    v.typeName = FieldTraits<F>::name();
    v.parse = [value](std::span<const std::string> tokens, ParseContext& ctx) {
        return FieldTraits<F>::parse(*value, tokens, ctx);
    };
    v.format = [value] { return FieldTraits<F>::format(*value); };
    v.reset = [value, start = *value] { *value = start; };
    Registry::instance().addClassValue(std::move(v));
    return true;
}

}  // namespace vt

#define VT_CONCAT_INNER(a, b) a##b
#define VT_CONCAT(a, b) VT_CONCAT_INNER(a, b)

#define VT_COMPONENT(Type)                                                                       \
    static void vtDescribe_##Type(::vt::TypeBuilder<Type>&);                                     \
    [[maybe_unused]] static const bool vtRegistered_##Type =                                     \
        ::vt::registerComponent<Type>(#Type, &vtDescribe_##Type);                                \
    static void vtDescribe_##Type([[maybe_unused]] ::vt::TypeBuilder<Type>& d)

#define VT_CLASS_VALUE(Owner, field)                                                             \
    [[maybe_unused]] static const bool VT_CONCAT(vtClassValue_, __LINE__) =                      \
        ::vt::registerClassValue(#Owner, #field, &Owner::field)
