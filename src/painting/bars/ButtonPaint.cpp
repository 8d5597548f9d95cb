/*
 * Finds the sound player and image that derived buttons use, so their own OnFirstFrame must call
 * this one.
 */
#include "painting/bars/ButtonPaint.h"

namespace ringlets {

void ButtonPaint::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Player = GetComponent<CharacterSoundPlayer>();
    ImRender = GetComponent<UiImage>();
}

}  // namespace ringlets
