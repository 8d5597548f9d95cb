#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace ringlets {

/// All that a save would hold of the character in the scene: hair, colours, make-up, dress, accessories.
Json CharacterLook();
/// Names the first thing in which two looks differ by more than breathing explains; empty when none does.
std::string FirstDifference(const Json& look, const Json& other);

void SaveLook(const Path& file);
/// Whether the character in the scene has the look that `SaveLook` wrote there.
bool HasLook(const Path& file);

}  // namespace ringlets
