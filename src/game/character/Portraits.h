#pragma once

#include <memory>
#include <string_view>

namespace ringlets {

struct Sprite;

// A portrait is a bust 16 units square. There is none for a character outside the cast.
/// The character as it arrives.
std::shared_ptr<Sprite> EverydayPortrait(std::string_view prefabName);
/// The character as the circus wants it.
std::shared_ptr<Sprite> CircusPortrait(std::string_view prefabName);

}  // namespace ringlets
