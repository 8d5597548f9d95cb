/*
 * Shows an SDL message box without a parent window, copying both views because SDL needs
 * zero-terminated text.
 */
#include "engine/platform/MessageWindow.h"

#include <SDL.h>

#include <string>

namespace ringlets {

bool ShowMessageWindow(std::string_view title, std::string_view text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string{title}.c_str(),
                                    std::string{text}.c_str(), nullptr) == 0;
}

}  // namespace ringlets
