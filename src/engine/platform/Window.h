#pragma once

#include <memory>
#include <span>

#include "engine/core/AppState.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ringlets {

/// The window and its OpenGL ES 3.0 context. The game opens it at its start; tests and the driver get
/// a hidden one the first time that something is drawn.
class Window {
public:
    /// What the player did to the window itself.
    struct State {
        bool isClosed = false;
        bool isMinimized = false;
        bool hasFocus = true;
    };

    Window();
    ~Window();

    /// Opens a window with the screen's shape. Throws when there is no display or no OpenGL ES 3.0.
    void Open(bool isFullscreen);
    /// Makes sure that a context is current, off screen unless the window is open. Call it before an
    /// `AppState` that holds OpenGL objects is complete (in its constructor): the context then outlives it.
    void EnsureContext();
    bool IsOpen() const { return isOpen; }

    /// The size of framebuffer 0, in pixels. It has no depth, stencil or multisampling.
    IVec2 DrawableSize() const;
    /// Where the screen goes in framebuffer 0; the rest is bars.
    Rect Viewport() const;
    /// Shows framebuffer 0, waiting for the display where it can.
    void Present();
    /// Without it `Present` never waits, and the target frame rate alone paces the game.
    void SetVerticalSync(bool isOn);
    bool HasVerticalSync() const { return hasVerticalSync; }

    /// Hands what happened since the last call to `Input`, and answers the window's state.
    State PollEvents();
    void Minimize();
    /// Shows the picture in the window's corner and the task bar: straight alpha, rows from the bottom.
    void SetIcon(IVec2 size, std::span<const Color32> pixels);

private:
    struct Native;

    std::unique_ptr<Native> native;
    bool isOpen = false;
    bool hasVerticalSync = true;
};

inline Window& TheWindow() {
    return AppState<Window>();
}

}  // namespace ringlets
