#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace ringlets::detail {

/// One started routine or task, with the routines nested in it.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Kind { Routine, Task };
    enum class Wait { Frame, EndOfFrame, PhysicsStep, Time, RealTime, Condition, Fiber };

    Fiber(Kind kind, Ref<const Object> owner) : kind{kind}, owner{std::move(owner)} {}
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber();

    /// Takes over `frame`, joins the scheduler and runs to the first wait.
    void Start(std::coroutine_handle<> frame);
    void Resume();
    /// Ends the fiber; one that is running ends at its next wait.
    void Stop();

    void Suspend(Wait wait, double deadline = 0);
    void SuspendUntil(std::function<bool()> condition);
    void SuspendOn(Fiber& other);

    bool IsOver() const { return isFinished || isStopped; }
    bool IsFinished() const { return isFinished; }
    /// Throws what the task threw, if anything.
    void RethrowFailure();

    const Kind kind;
    std::coroutine_handle<> innermost;  // where to resume
    std::exception_ptr failure;

private:
    friend class Scheduler;

    bool IsDue(Wait moment);
    void End();
    void LogFailure();

    Ref<const Object> owner;
    const std::type_info* ownerType = &typeid(Object);
    std::coroutine_handle<> root;
    Wait wait = Wait::Frame;
    double deadline = 0;  // seconds, on the clock that `wait` names
    std::int64_t suspendedInFrame = 0;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<Fiber>> waiters;
    bool isRunning = false;
    bool isFinished = false;
    bool isStopped = false;
    bool isFailureSeen = false;
};

/// Resumes the fibers whose wait is over. It owns the tasks that have no other owner.
class Scheduler : public Object {
public:
    /// `moment` is `Frame`, `EndOfFrame` or `PhysicsStep`.
    void Run(Fiber::Wait moment);
    void StopRoutinesOf(const Object* owner);
    void StopAll();

private:
    friend class Fiber;

    std::vector<std::shared_ptr<Fiber>> fibers;
    std::vector<std::shared_ptr<Fiber>> due;
};

/// What the promises of routines and tasks share.
struct FiberPromise {
    Fiber* fiber = nullptr;
};

}  // namespace ringlets::detail
