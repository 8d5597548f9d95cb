/*
 * Makes an SDL window with an OpenGL ES context, or a hidden one for drawing off screen, and turns
 * SDL's events into calls on the input object. A nested struct owns the SDL objects and the state
 * gathered from events, while the outer class decides which kind to make. Presenting, polling and
 * minimising do nothing until the window is open. Positions go from window points through the
 * letterbox to screen pixels before they are reported. Mouse and touch share one finger map, and a
 * finger's moves and release count only after its press was accepted.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/RemoteKeys.h"
#include "engine/platform/Screen.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define RINGLETS_CHECKS_LEAKS 1
#endif
#endif

namespace ringlets {

namespace {

constexpr float kLargestShareOfDesktop = 0.9f;
constexpr IVec2 kSmallestWindow{180, 320};
// Also the answer of DrawableSize while there is no context at all.
constexpr IVec2 kHiddenWindow{16, 16};
// Puts the mouse into the same map as touching fingers, under an id of its own.
constexpr SDL_FingerID kMouseFinger = -1;

/// Under the leak check, keeps every library loaded until the process ends. The graphics driver unloads
/// itself at exit, and what it still holds would then count as leaked.
void KeepLibrariesLoaded() {
#ifdef RINGLETS_CHECKS_LEAKS
    std::vector<std::string> names;
    // The names are gathered first and opened afterwards, so that the loader is not called from
    // within its own walk over the libraries.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            // The main program is listed with an empty name, and needs no keeping.
            if (*library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new: it only finds what is there, so that RTLD_NODELETE can mark
    // it. The handles are left open on purpose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// SDL keeps only its latest message, so call this straight after the call that failed, before
// another SDL call can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw Error{Concat(what, ": ", SDL_GetError())};
}

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_MENU: return kRemoteMenuKey;
        case SDLK_SELECT: return kRemotePadKey;
        case SDLK_AUDIOPLAY: return kRemotePlayPauseKey;
        // Keys up to Delete (127) are character codes and keep their number: "a" stays 97. Zero,
        // the unknown key, and the larger codes not listed above give none.
        default: return key > 0 && key <= SDLK_DELETE ? std::optional{KeyCode{key}} : std::nullopt;
    }
}

std::optional<KeyCode> KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        default: return std::nullopt;
    }
}

void ReportKey(std::optional<KeyCode> key, Uint8 state) {
    if (key) state == SDL_PRESSED ? TheInput().KeyDown(*key) : TheInput().KeyUp(*key);
}

// The hat's value has one bit for each side, and only the bits that differ are reported. From up
// (1) to up and right (3) the difference is 2, so right goes down and up stays held; from there to
// right (2) the difference is 1, and up is released.
void ReportHat(Uint8 before, Uint8 now) {
    constexpr std::pair<Uint8, KeyCode> kArrows[] = {{SDL_HAT_UP, KeyCode::UpArrow},
                                                     {SDL_HAT_DOWN, KeyCode::DownArrow},
                                                     {SDL_HAT_LEFT, KeyCode::LeftArrow},
                                                     {SDL_HAT_RIGHT, KeyCode::RightArrow}};
    for (const auto& [side, key] : kArrows) {
        if ((before ^ now) & side) ReportKey(key, now & side ? SDL_PRESSED : SDL_RELEASED);
    }
}

/// Whether a Wayland compositor could be asked for at all. Its library prints a line of its own when the
/// folder of its socket is unknown, before the game can say that there is no display.
bool CanReachWayland() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    // A relative display name is looked up in the runtime folder and needs it; an absolute path is
    // enough alone. A variable that is set but empty counts as missing.
    return (runtime && *runtime) || (display && *display == '/');
}

/// The screen's size, made smaller when the desktop has no room for it.
IVec2 FirstWindowSize() {
    const Vec2 wanted = TheScreen().Size();
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    // For a 720 by 1280 screen on a usable desktop of 1920 by 1080, the room is 1728 by 972, the
    // scale 0.759 and the window 547 by 972. On a large desktop the letterbox would grow the
    // picture, and the minimum keeps it at the wanted size.
    return glm::min(wanted, Letterbox(wanted, Vec2{desktop.w, desktop.h} * kLargestShareOfDesktop).Size());
}

}  // namespace

// Owns the SDL side of a window. Construction starts the video system and Create adds the window
// and context, so if Create throws, the destructor still cleans up whatever was made.
struct Window::Native {
    Native() {
        // Without these two hints SDL would repeat a touch as a mouse click and a click as a
        // touch, and one press would be reported twice. The third lets the click that focuses the
        // window also count as a press.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Through GLX a missing graphics driver would end the process before it could say so.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // The driver's loader warns of each driver that it cannot open, above the one line that tells
        // the player; EGL_LOG_LEVEL=warning brings the warnings back.
        SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
        // When this throws, the destructor does not run, so it never quits a system that did not
        // start.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    }

    // Takes things down in the reverse order of their making: the context needs its window, and
    // both need the video system. The checks cover a Create that failed halfway.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasJoysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Create(IVec2 size, Uint32 flags) {
        // SDL reads these attributes when it makes the window and the context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window = SDL_CreateWindow(TheAppInfo().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        // A window that could not be made leaves the context null too, so this one check covers
        // both failures.
        if (!context) Fail("OpenGL ES 3.0 is not available");
        // Comes after the context, because by then the graphics driver has been loaded and is
        // among the libraries found.
        KeepLibrariesLoaded();
    }

    // In window points, the unit of mouse events. On a dense display this can be smaller than
    // DrawableSize, which counts pixels.
    Vec2 Size() const {
        IVec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return size;
    }

    /// From window points, which count from the top left, to screen pixels.
    Vec2 ToScreen(Vec2 point) const {
        const Vec2 screen = TheScreen().Size();
        const Rect picture = Letterbox(screen, Size());
        // Flips y, takes off the bar and scales. With a 720 by 1280 screen in a window of 1000 by
        // 1280 points, the picture starts at x = 140, so the window point (140, 0) becomes (0,
        // 1280), the top left of the screen. Points on the bars fall outside the screen's range.
        return (Vec2{point.x, Size().y - point.y} - picture.Min()) / picture.Size() * screen;
    }

    /// Fingers are numbered from 0, and each takes the lowest free number.
    void Press(SDL_FingerID finger, Vec2 position) {
        // A finger that is already down is ignored, and so is one that lands on the bars. The
        // latter never enters the map, so its later moves and release are dropped too.
        if (fingerIds.contains(finger) || !Rect::Between(Vec2{0}, TheScreen().Size()).Contains(position))
            return;
        // With the numbers 0 and 2 taken, the next finger gets 1.
        int id = 0;
        while (std::ranges::any_of(fingerIds, [id](const auto& entry) { return entry.second == id; })) ++id;
        fingerIds[finger] = id;
        TheInput().FingerDown(id, position);
    }

    // A finger dragged onto the bars stays down and is held at the screen's edge.
    void Move(SDL_FingerID finger, Vec2 position) {
        if (!fingerIds.contains(finger)) return;
        TheInput().FingerMove(fingerIds[finger], glm::clamp(position, Vec2{0}, Vec2{TheScreen().Size()}));
    }

    // Forgets the finger and reports its release in one step. An unknown finger yields an empty
    // node, so nothing is released twice after the focus was lost.
    void Lift(SDL_FingerID finger) {
        if (const auto lifted = fingerIds.extract(finger)) TheInput().FingerUp(lifted.mapped());
    }

    // The left button counts both as a key and as a finger; the others are keys at most.
    void OnMouseButton(const SDL_MouseButtonEvent& event) {
        ReportKey(KeyOfButton(event.button), event.state);
        if (event.button != SDL_BUTTON_LEFT) return;
        event.state == SDL_PRESSED ? Press(kMouseFinger, ToScreen({event.x, event.y})) : Lift(kMouseFinger);
    }

    // The pointer moves with or without a button held. The finger moves only while the left button
    // is down, since only then is it in the map.
    void OnMouseMotion(Vec2 position) {
        TheInput().MovePointer(position);
        Move(kMouseFinger, position);
    }

    void OnKey(const SDL_KeyboardEvent& event) {
        ReportKey(KeyOf(event.keysym.sym), event.state);
        // SDL's text events carry no backspace, so it is typed from the key. Repeats of a held key
        // arrive as presses too, and go on deleting.
        if (event.state == SDL_PRESSED && event.keysym.sym == SDLK_BACKSPACE) TheInput().Type("\b");
    }

    void OnWindowEvent(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_MINIMIZED: state.isMinimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: state.isMinimized = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: state.hasFocus = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                state.hasFocus = false;
                // The releases may go to another window, so fingers are given up now. With the map
                // empty, late moves and releases are ignored until a new press.
                fingerIds.clear();
                TheInput().CancelAllFingers();
                break;
            default: break;
        }
    }

    void OnEvent(const SDL_Event& event) {
        // Touch positions come as shares of the window, from 0 to 1. A lambda keeps them from
        // being read from events of another type.
        const auto finger = [&] { return ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * Size()); };
        switch (event.type) {
            case SDL_QUIT: state.isClosed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: state.isMinimized = true; break;
            case SDL_APP_DIDENTERFOREGROUND: state.isMinimized = false; break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            case SDL_FINGERDOWN: Press(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERMOTION: Move(event.tfinger.fingerId, finger()); break;
            case SDL_FINGERUP: Lift(event.tfinger.fingerId); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
            case SDL_MOUSEMOTION: OnMouseMotion(ToScreen({event.motion.x, event.motion.y})); break;
            case SDL_MOUSEWHEEL: TheInput().Scroll({event.wheel.x, event.wheel.y}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            // SDL also sends this for joysticks that were plugged in before the start. Here
            // "which" is a device index, but on removal it is an instance id, hence the lookup
            // there.
            case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); break;
            case SDL_JOYDEVICEREMOVED:
                SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which));
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP: ReportKey(JoystickButton(event.jbutton.button), event.jbutton.state); break;
            // The exchange stores the new value and hands over the old one for comparison.
            case SDL_JOYHATMOTION: ReportHat(std::exchange(hat, event.jhat.value), event.jhat.value); break;
            case SDL_TEXTINPUT: TheInput().Type(event.text.text); break;
            default: break;
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // From SDL's finger ids to the small numbers given to the input object; no two entries share a
    // number.
    std::map<SDL_FingerID, int> fingerIds;
    bool hasJoysticks = false;
    Uint8 hat = SDL_HAT_CENTERED;
    // Kept between polls, so a minimised window stays so until an event says otherwise.
    State state;
};

// Defined here, where Native is complete, because the unique_ptr must be able to delete it.
Window::Window() = default;
Window::~Window() = default;

void Window::Open(bool isFullscreen) {
    // A driver chosen through the environment wins. Otherwise Wayland is left out of the list when
    // it cannot be reached.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !CanReachWayland())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    native = std::make_unique<Native>();
    // Without a display the library falls back to drawing where nobody can see it.
    if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        throw Error{"there is no display to open a window on"};
    }
    const Uint32 mode = isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    native->Create(FirstWindowSize(), mode | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(native->window, kSmallestWindow.x, kSmallestWindow.y);
    // The game runs without joysticks if this fails; the flag makes the destructor quit only what
    // was started.
    native->hasJoysticks = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    // Must precede the next line, which passes the setting to the driver only when the window is
    // open.
    isOpen = true;
    SetVerticalSync(hasVerticalSync);
}

// Before the window is open the wish is only remembered, and Open applies it.
void Window::SetVerticalSync(bool isOn) {
    hasVerticalSync = isOn;
    if (isOpen) SDL_GL_SetSwapInterval(isOn ? 1 : 0);
}

void Window::EnsureContext() {
    if (native) return;
    // Otherwise SDL would turn an interrupt into a quit event, which nobody reads here, as
    // PollEvents returns early without an open window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Held locally until complete, so that a failure leaves no half-made window behind and the
    // next call tries again.
    auto hidden = std::make_unique<Native>();
    hidden->Create(kHiddenWindow, SDL_WINDOW_HIDDEN);
    native = std::move(hidden);
}

IVec2 Window::DrawableSize() const {
    IVec2 size = kHiddenWindow;
    if (native) SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
    return size;
}

Rect Window::Viewport() const {
    // The same fit as in ToScreen, but in pixels. A 720 by 1280 screen in a 1440 by 1280
    // framebuffer gets the corner (360, 0) at its own size.
    return Letterbox(TheScreen().Size(), DrawableSize());
}

void Window::Present() {
    if (isOpen) SDL_GL_SwapWindow(native->window);
}

Window::State Window::PollEvents() {
    if (!isOpen) return {};
    // Compared first, so that text input is started or stopped only on a change.
    if (TheInput().wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
        TheInput().wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) native->OnEvent(event);
    return native->state;
}

void Window::Minimize() {
    if (isOpen) SDL_MinimizeWindow(native->window);
}

void Window::SetIcon(IVec2 size, std::span<const Color32> pixels) {
    // A picture whose pixel count does not match its size is ignored, which keeps the copying
    // below within the span.
    if (!isOpen || pixels.size() != static_cast<std::size_t>(size.x) * size.y) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    if (!surface) return;
    for (int row = 0; row < size.y; ++row) {
        // SDL's rows run from the top, so they are copied in reverse: of 4 rows, row 0 takes
        // source row 3. The target advances by the pitch, which may be wider than a row of pixels.
        const auto* source = &pixels[static_cast<std::size_t>(size.y - 1 - row) * size.x];
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, source,
                    size.x * sizeof(Color32));
    }
    // SDL keeps a copy of its own, so the surface can be freed on return.
    SDL_SetWindowIcon(native->window, surface.get());
}

}  // namespace ringlets

#ifdef RINGLETS_CHECKS_LEAKS
// The leak checker's record of the threads' dynamic storage, read through the C library, can hold a
// wild range, on which it crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
