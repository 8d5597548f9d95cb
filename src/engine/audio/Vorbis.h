#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/Mixer.h"

namespace ringlets {

/// The samples of an Ogg Vorbis file; none unless it is in the mixer's format. It takes no lock, so
/// what is playing goes on while a long tune is decoded.
Samples DecodeVorbis(std::span<const std::uint8_t> ogg);

}  // namespace ringlets
