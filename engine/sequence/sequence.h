#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/clock.h"

namespace kitchen {

struct Task;

/// A run of steps with waits between them. It does nothing until a component `start`s it or a sequence awaits it.
///
/// Take arguments by value: a reference would dangle after the first wait. Inside a `co_await` expression keep
/// braced structs trivially copyable and let lambdas capture by reference; GCC 12 destroys other kinds twice.
class [[nodiscard]] Sequence final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
        };

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // An awaited sequence runs as a part of its caller, and is stopped with it.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a sequence waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class For { GameTime, RealTime, EndOfFrame, PhysicsStep };

    For what;
    float duration = 0;

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle waiter) const;
    void await_resume() const {}
};

/// Game seconds, which stand still while the time scale is 0.
inline Wait seconds(float duration) { return {Wait::For::GameTime, duration}; }
inline Wait realSeconds(float duration) { return {Wait::For::RealTime, duration}; }
inline Wait nextFrame() { return {Wait::For::RealTime}; }
/// The end of this frame; awaited at the end of a frame, the end of the next one.
inline Wait endOfFrame() { return {Wait::For::EndOfFrame}; }
inline Wait physicsStep() { return {Wait::For::PhysicsStep}; }

/// `co_await FrameTime{}` gives this frame's game seconds without waiting, to sequences that have no component.
struct FrameTime {
    float value = 0;

    bool await_ready() const { return false; }
    bool await_suspend(Sequence::Handle asker);
    float await_resume() const { return value; }
};

} // namespace kitchen
