#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Fiber.h"
#include "engine/core/Waits.h"

namespace ringlets {

/// A started routine. It tests true while the routine runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::Fiber> fiber) : fiber{std::move(fiber)} {}

    explicit operator bool() const { return fiber && !fiber->IsOver(); }
    /// Does nothing when the routine is over. A routine that stops itself ends at its next wait.
    void Stop() {
        if (const auto stopping = std::exchange(fiber, nullptr)) stopping->Stop();
    }

    bool await_ready() const { return !*this; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().fiber->SuspendOn(*fiber);
    }
    void await_resume() const {}

private:
    std::shared_ptr<detail::Fiber> fiber;
};

/// Work over frames. It does nothing until a component starts it or another coroutine awaits it.
/// Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : detail::FiberPromise {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
                const promise_type& promise = frame.promise();
                return promise.fiber->innermost = promise.caller ? promise.caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { (caller ? failure : fiber->failure) = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame{std::exchange(other.frame, nullptr)} {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs to the first wait, and goes on while `owner` lives. Components use `Start`.
    RoutineHandle StartFor(Ref<const Object> owner) && {
        const auto fiber = std::make_shared<detail::Fiber>(detail::Fiber::Kind::Routine, std::move(owner));
        frame.promise().fiber = fiber.get();
        fiber->Start(std::exchange(frame, nullptr));
        return RoutineHandle{fiber};
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        frame.promise().fiber = caller.promise().fiber;
        frame.promise().caller = caller;
        return frame.promise().fiber->innermost = frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    explicit Routine(Frame frame) : frame{frame} {}

    Frame frame;
};

}  // namespace ringlets
