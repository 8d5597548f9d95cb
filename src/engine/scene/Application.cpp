/*
 * Registers the one running application, steps it frame by frame and tears it down. `Step` raises
 * the phase signals between the work of the world and of the routine scheduler, in a fixed order
 * that hooks can build on.
 */
#include "engine/scene/Application.h"

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

using Wait = detail::Fiber::Wait;

struct RunningApplication {
    Ref<Application> application;
};

}  // namespace

Application::Application() {
    // Throwing in the constructor skips the destructor, so the application already running keeps
    // its state.
    if (AppState<RunningApplication>().application) throw Error{"An application is running already."};
    AppState<RunningApplication>().application = this;
    TheLog();  // made first so that it goes last
}

Application::~Application() {
    // This needs the states that the next line resets.
    Quit();
    detail::ResetAllStates();
}

void Application::Step(float realSeconds) {
    World& world = TheWorld();
    auto& scheduler = AppState<detail::Scheduler>();

    TheClock().BeginFrame(realSeconds);
    TheInput().BeginFrame();
    Phase(FramePhase::Input).Raise();
    world.LoadRequestedScene();
    world.RunFirstFrames();
    // A frame may hold no fixed step or several.
    while (TheClock().NextFixedStep()) {
        world.Run(world.physicsSteps);
        Phase(FramePhase::Physics).Raise();
        scheduler.Run(Wait::PhysicsStep);
    }
    Phase(FramePhase::Pointer).Raise();
    world.Run(world.updates);
    scheduler.Run(Wait::Frame);
    for (const auto phase : {FramePhase::Tweens, FramePhase::Animation, FramePhase::Following})
        Phase(phase).Raise();
    world.Run(world.lateUpdates);
    Phase(FramePhase::Layout).Raise();
    Phase(FramePhase::Draw).Raise();
    scheduler.Run(Wait::EndOfFrame);
    // Doomed objects are destroyed after the draw and the end-of-frame routines.
    world.DestroyDoomed();
    Phase(FramePhase::End).Raise();
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the signal, so handlers that ask `IsPaused` see it.
    if (std::exchange(isPaused, paused) != paused) Paused.Raise(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) Focused.Raise(focused);
}

void Application::Quit() {
    // The flag is set first, so a handler of `Quitting` may call this again without effect, and so
    // may the destructor.
    if (std::exchange(isQuitting, true)) return;
    Quitting.Raise();
    TheWorld().Clear();
    AppState<detail::Scheduler>().StopAll();
    TheResources().Clear();
}

Application& TheApplication() {
    // An application must exist.
    return *AppState<RunningApplication>().application;
}

}  // namespace ringlets
