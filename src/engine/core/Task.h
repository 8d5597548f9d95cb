#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/Fiber.h"
#include "engine/core/Waits.h"

namespace ringlets {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskFiber : Fiber {
    using Fiber::Fiber;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct TaskPromiseBase : FiberPromise {
    /// A member function of an `Object` belongs to that object; any other task to the application.
    template <class Self, class... Args>
        requires std::derived_from<Self, Object>
    explicit TaskPromiseBase(Self& self, Args&...) : owner{&self} {}
    TaskPromiseBase() : owner{&AppState<Scheduler>()} {}

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { fiber->failure = std::current_exception(); }

    Ref<const Object> owner;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { static_cast<TaskFiber<T>*>(this->fiber)->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

}  // namespace detail

/// Work that starts at once, runs to its first wait, and gives a value. It goes on whether or not the
/// `Task` is kept, and ends with its owner's destruction; whoever awaits it then ends too. What it
/// throws reaches those who await it, or else the log.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        using detail::TaskPromise<T>::TaskPromise;

        struct RunAtOnce : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) const {
                frame.promise().fiber->Start(frame);
            }
        };

        Task get_return_object() {
            auto state = std::make_shared<detail::TaskFiber<T>>(detail::Fiber::Kind::Task, this->owner);
            this->fiber = state.get();
            return Task{std::move(state)};
        }
        RunAtOnce initial_suspend() { return {}; }
    };

    Task() = default;

    bool IsRunning() const { return state && !state->IsOver(); }
    /// Whether it has returned or thrown.
    bool IsDone() const { return state && state->IsFinished(); }
    bool IsFaulted() const { return IsDone() && state->failure; }
    void Cancel() {
        if (state) state->Stop();
    }

    /// The value of a task that is done; throws what it threw.
    T Result() const {
        if (!IsDone()) throw Error{"A task has no result until it is done: await it, or test IsDone first."};
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return state->value.value();
    }

    bool await_ready() const { return !state || IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().fiber->SuspendOn(*state);
    }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<detail::TaskFiber<T>> state) : state{std::move(state)} {}

    std::shared_ptr<detail::TaskFiber<T>> state;
};

}  // namespace ringlets
