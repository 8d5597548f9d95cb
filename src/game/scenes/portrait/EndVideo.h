#pragma once

#include "engine/animation/Animator.h"

namespace ringlets {

/// Starts the fade to black that precedes the end video; answers the seconds that it takes.
float FadeToBlack(Animator& backdrop);

/// Goes home behind the end video.
void PlayEndVideo();

}  // namespace ringlets
