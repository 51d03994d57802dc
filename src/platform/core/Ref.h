#pragma once
// Handles to objects and components that go null when the target is destroyed.
// Using a null handle throws MissingReference; the engine catches it at the
// callback or sequence boundary, logs it once per place (naming the field the
// handle is, when it is a registered one), and the game goes on.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vt {

// what() reads "missing reference: " and the description the thrower gave.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(std::string_view what, const void* handle = nullptr)
        : std::runtime_error("missing reference: " + std::string(what)), handle_(handle) {}
    // The Ref that was followed, when a Ref threw; the engine finds its field name from it.
    const void* handle() const { return handle_; }

private:
    const void* handle_;
};

// Shared by an object or component and every handle to it.
struct LifeToken {
    bool alive = true;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { token_->alive = false; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    void endLife() { token_->alive = false; }
    bool alive() const { return token_->alive; }

private:
    std::shared_ptr<LifeToken> token_;
};

[[noreturn]] void throwMissingReference(std::string_view what, const void* handle = nullptr);
// "EnemyAIVettra" for a registered component type, "object" for Object.
std::string referenceTypeName(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.tryGet()), token_(ptr_ ? other.token() : nullptr) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? target->lifeToken() : nullptr;
    }
    bool valid() const { return ptr_ && token_->alive; }
    explicit operator bool() const { return valid(); }
    T* tryGet() const { return valid() ? ptr_ : nullptr; }
    T* get() const {
        if (!valid()) throwMissingReference(referenceTypeName(typeid(T)) + " not set", this);
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.tryGet() == b.tryGet(); }
    friend bool operator==(const Ref& a, const T* b) { return a.tryGet() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.valid(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

// The component or object a lookup found, or MissingReference with what was looked for:
//   Animation& anim = need(holder->get<Animation>(), "Animation on playerBedAnim");
template <class T>
T& need(T* p, std::string_view what) {
    if (!p) throwMissingReference(what);
    return *p;
}

}  // namespace vt
