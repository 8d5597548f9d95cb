#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"

namespace ringlets {

/// Where the photo of a character with that recorded name is kept, under `PhotoName`.
Path PhotoPath(std::string_view name);

// A sprite of the whole picture, with its pivot in the middle; null when it is missing or damaged.
std::shared_ptr<Sprite> PhotoSprite(std::span<const std::uint8_t> png);
std::shared_ptr<Sprite> PhotoSprite(const Path& path);

/// A smaller copy of a photo, `width` world units across; null when it is missing or damaged.
std::shared_ptr<Sprite> PhotoThumbnail(const Path& path, float width);

/// Hands a photo of the data folder to the platform's sharing.
void SharePhoto(std::string_view name);

}  // namespace ringlets
