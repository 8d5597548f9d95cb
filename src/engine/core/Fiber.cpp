/*
 * Runs coroutines as fibers that wait and are resumed by a scheduler. A fiber suspends by
 * recording what it waits for, Scheduler::Run asks whether that is due, and Resume goes on from
 * the innermost frame. End destroys the coroutine and then resumes or stops the fibers waiting on
 * it. A running fiber is only marked by Stop; Resume ends it once control comes back.
 */
#include "engine/core/Fiber.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"

namespace ringlets::detail {
namespace {

/// Frame times are rounded, so sixty frames of 1/60 s must still count as a second.
constexpr double kDeadlineSlack = 1e-6;  // seconds

}  // namespace

Fiber::~Fiber() {
    if (root) root.destroy();
    LogFailure();
}

void Fiber::Start(std::coroutine_handle<> frame) {
    root = innermost = frame;
    // Recorded now, because the owner may be gone by the time a failure is logged.
    if (const Object* target = owner.Get()) ownerType = &typeid(*target);
    AppState<Scheduler>().fibers.push_back(shared_from_this());
    Resume();
}

void Fiber::Resume() {
    if (IsOver()) return;
    if (!owner) return Stop();

    // Ending may drop the other references, so this one holds the fiber until the function
    // returns.
    const auto keepAlive = shared_from_this();
    condition = nullptr;
    isRunning = true;
    innermost.resume();
    isRunning = false;
    isFinished = root.done();
    if (IsOver()) End();
}

void Fiber::Stop() {
    if (IsOver()) return;
    isStopped = true;
    if (!isRunning) End();
}

void Fiber::End() {
    condition = nullptr;
    // The handle is emptied here so that the destructor does not destroy the frame again.
    std::exchange(root, nullptr).destroy();
    if (kind == Kind::Routine) LogFailure();

    // A task that was cut short has no value to give, so those that wait for it end with it.
    const bool hasAnswer = isFinished || kind == Kind::Routine;
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (hasAnswer) {
            waiter->Resume();
        } else {
            waiter->Stop();
        }
    }
}

void Fiber::Suspend(Wait newWait, double newDeadline) {
    wait = newWait;
    deadline = newDeadline - kDeadlineSlack;
    suspendedInFrame = TheClock().FrameCount();
}

void Fiber::SuspendUntil(std::function<bool()> newCondition) {
    Suspend(Wait::Condition);
    condition = std::move(newCondition);
}

void Fiber::SuspendOn(Fiber& other) {
    Suspend(Wait::Fiber);
    // A fiber past its end wakes nobody, so waiting on it would last forever. One that is stopped
    // but still running has yet to reach End and can still take a waiter.
    if (other.IsOver() && !other.isRunning) return Stop();
    other.waiters.push_back(shared_from_this());
}

bool Fiber::IsDue(Wait moment) {
    if (moment != Wait::Frame) return wait == moment;
    const Clock& clock = TheClock();
    // A wait begun in this frame is not due before the next, even if its time is already up. Waits
    // for the end of the frame or a physics step have returned above and skip this rule.
    if (suspendedInFrame == clock.FrameCount()) return false;
    switch (wait) {
        case Wait::Frame: return true;
        case Wait::Time: return clock.Time() >= deadline;
        case Wait::RealTime: return clock.RealTime() >= deadline;
        case Wait::Condition: return condition();
        default: return false;
    }
}

void Fiber::RethrowFailure() {
    isFailureSeen = true;
    if (failure) std::rethrow_exception(failure);
}

void Fiber::LogFailure() {
    // Marks the failure as seen while checking, so it is logged at most once, and not at all after
    // RethrowFailure has passed it on.
    if (!failure || std::exchange(isFailureSeen, true)) return;
    LogException(failure, *ownerType, kind == Kind::Routine ? "routine" : "task");
}

void Scheduler::Run(Fiber::Wait moment) {
    // A copy, since resuming starts and ends others.
    due = fibers;
    for (const auto& fiber : due) {
        if (!fiber->owner) fiber->Stop();
        if (fiber->IsOver()) continue;
        const auto resumeIfDue = [&] {
            if (fiber->IsDue(moment)) fiber->Resume();
        };
        // A wait whose check fails stops its fiber, so it is not asked again at every moment.
        if (!Guarded(*fiber->ownerType, "wait", resumeIfDue)) fiber->Stop();
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->IsOver(); });
    // Lets go of the copies, so that fibers that are over can be destroyed now and not at the next
    // run.
    due.clear();
}

void Scheduler::StopRoutinesOf(const Object* owner) {
    // By index, since stopping wakes waiters, which may start others.
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        Fiber& fiber = *fibers[i];
        if (fiber.kind == Fiber::Kind::Routine && fiber.owner.Get() == owner) fiber.Stop();
    }
}

void Scheduler::StopAll() {
    // All waiters are cleared before the first stop, because a stopped routine would otherwise
    // resume those that wait on it.
    for (const auto& fiber : fibers) fiber->waiters.clear();
    for (const auto& fiber : std::exchange(fibers, {})) fiber->Stop();
}

}  // namespace ringlets::detail
