/*
 * Attaches a virtual SDL joystick to an offscreen window and checks that its button and hat arrive
 * as key presses. Each change needs a poll, which collects the SDL events and then begins an input
 * frame, before the keys can be asked about.
 */
#include <SDL2/SDL.h>

#include "engine/platform/RemoteKeys.h"
#include "engine/platform/Window.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using JoystickTest = GameTest;

TEST_F(JoystickTest, ButtonsAndTheHatOfOneThatIsPluggedInBecomeKeys) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    TheWindow().Open(false);
    const auto poll = [] {
        TheWindow().PollEvents();
        TheInput().BeginFrame();
    };
    // No axes, 16 buttons and one hat. The poll that follows lets the window notice and open the
    // device; until then the lookup by instance finds nothing.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 16, 1);
    poll();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(joystick) << "the window opens it";

    SDL_JoystickSetVirtualButton(joystick, 14, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFT);
    poll();
    EXPECT_TRUE(TheInput().WasKeyPressed(kRemotePadKey));
    EXPECT_TRUE(TheInput().WasKeyPressed(KeyCode::LeftArrow));
    // Going straight from left to up must release the left arrow as well as press the other one.
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    poll();
    EXPECT_TRUE(TheInput().WasKeyReleased(KeyCode::LeftArrow));
    EXPECT_TRUE(TheInput().IsKeyHeld(KeyCode::UpArrow));
}

}  // namespace

}  // namespace ringlets
