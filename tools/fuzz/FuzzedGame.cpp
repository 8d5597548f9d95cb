/*
 * Boots one game at the first call and returns that same game afterwards, so its state carries
 * over between inputs and the scene's name counts only the first time.
 */
#include "FuzzedGame.h"

#include <cstdlib>

namespace ringlets {

Driver& FuzzedGame(const std::string& scene) {
    static Driver& driver = [&]() -> Driver& {
        // Set before the game is built; the 0 keeps a value that the environment already has.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static Driver game{DriverOptions{{.scene = ""}}};
        game.AllowError("");
        if (!scene.empty()) game.Load(scene);
        return game;
    }();
    return driver;
}

std::string_view AsText(std::span<const std::uint8_t> data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace ringlets
