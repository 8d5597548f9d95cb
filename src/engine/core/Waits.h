#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Fiber.h"

namespace ringlets {

namespace detail {

/// A wait that always suspends; `Self::Park` tells the fiber what it is waiting for.
template <class Self>
struct Wait {
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        static_cast<const Self*>(this)->Park(*frame.promise().fiber);
    }
    void await_resume() const {}
};

}  // namespace detail

// What a routine or a task can `co_await`. Waits hold no state, so one may be shared.

/// Until the next frame, after its updates.
struct NextFrame : detail::Wait<NextFrame> {
    void Park(detail::Fiber& fiber) const { fiber.Suspend(detail::Fiber::Wait::Frame); }
};

/// Until this frame has been drawn.
struct EndOfFrame : detail::Wait<EndOfFrame> {
    void Park(detail::Fiber& fiber) const { fiber.Suspend(detail::Fiber::Wait::EndOfFrame); }
};

/// Until the next physics step is done.
struct NextPhysicsStep : detail::Wait<NextPhysicsStep> {
    void Park(detail::Fiber& fiber) const { fiber.Suspend(detail::Fiber::Wait::PhysicsStep); }
};

/// Scaled game time, and at least one frame.
struct Seconds : detail::Wait<Seconds> {
    explicit Seconds(float duration) : duration{duration} {}
    void Park(detail::Fiber& fiber) const { fiber.Suspend(detail::Fiber::Wait::Time, Now() + duration); }

    float duration;
};

/// Real time, and at least one frame.
struct RealSeconds : detail::Wait<RealSeconds> {
    explicit RealSeconds(float duration) : duration{duration} {}
    void Park(detail::Fiber& fiber) const {
        fiber.Suspend(detail::Fiber::Wait::RealTime, TheClock().RealTime() + duration);
    }

    float duration;
};

/// Until `condition` holds; it is asked now and then once a frame.
struct Until : detail::Wait<Until> {
    explicit Until(std::function<bool()> condition) : condition{std::move(condition)} {}
    bool await_ready() const { return condition(); }
    void Park(detail::Fiber& fiber) const { fiber.SuspendUntil(condition); }

    std::function<bool()> condition;
};

}  // namespace ringlets
