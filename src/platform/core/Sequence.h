#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence startNewDay::newDay() {
//       co_await seconds(2);
//       co_await fade([this](float a) { day2->color.a = a; }, 0, 1, fadeTextSpeed);
//       co_await until([this] { return ready; });
//   }
//   ... startSequence(newDay());
//
// A started sequence runs at once up to its first wait; the engine resumes it
// once per frame after update(). Waits follow scaled time, so a time scale of 0
// freezes pauses and fades. A sequence may co_await another sequence.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vt {

class SequenceRun;

class Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the sequence awaiting this one
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { destroy(); }

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended sequence waits for. poll() is called once per frame (not in
// the frame the wait began) and returns true when the sequence may go on.
struct Wait {
    std::function<bool()> poll;
};

namespace detail {
// Records the wait of the sequence being run and suspends it.
void suspendCurrent(std::coroutine_handle<> h, Wait wait);

struct WaitAwaiter {
    Wait wait;
    std::function<void()> onStart;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        if (onStart) onStart();
        suspendCurrent(h, std::move(wait));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Pause for scaled seconds.
detail::WaitAwaiter seconds(float s);
// Resume in the next frame.
detail::WaitAwaiter nextFrame();
// Resume in the first frame where pred() holds (checked once per frame).
detail::WaitAwaiter until(std::function<bool()> pred);
// The fade: t = 0 and the value is set to `from`; then each frame t += frame
// time x speed; the fade ends as soon as t >= 1 without writing the end value;
// otherwise the value is from + (to - from) x t.
detail::WaitAwaiter fade(std::function<void(float)> set, float from, float to, float speed);

}  // namespace vt
