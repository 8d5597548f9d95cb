#pragma once

#include <array>

#include "engine/core/Signal.h"

namespace ringlets {

/// The moments of a frame at which the engine's services work, in their order.
enum class FramePhase {
    Input,      // before any hook: read devices, poll the network
    Physics,    // once for each fixed step, after `OnPhysicsStep`
    Pointer,    // before `OnUpdate`: interface events
    Tweens,     // after `OnUpdate` and the routines
    Animation,  // animators and skeletons
    Following,  // what follows animated things; before `OnLateUpdate`
    Layout,     // after `OnLateUpdate`
    Draw,       // the host draws here, if it wants this frame's picture
    End,        // after end-of-frame routines and destruction
};

/// The running game. There is one at a time; its destruction resets all process-wide state.
class Application final : public Object {
public:
    Application();
    ~Application() override;

    /// Runs one frame that lasted `realSeconds`.
    void Step(float realSeconds);
    Signal<>& Phase(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// For the host. Each raises its signal only on a change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return isPaused; }

    /// Asks the host to quit after this frame.
    void RequestQuit() { isQuitRequested = true; }
    void CancelQuitRequest() { isQuitRequested = false; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// For the host: raises `Quitting`, then destroys the scene's objects, then the kept ones.
    void Quit();
    bool IsQuitting() const { return isQuitting; }

    Signal<bool> Paused;
    Signal<bool> Focused;
    Signal<> Quitting;

private:
    std::array<Signal<>, static_cast<std::size_t>(FramePhase::End) + 1> phases;
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isQuitting = false;
};

Application& TheApplication();

}  // namespace ringlets
