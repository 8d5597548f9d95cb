#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"

/// The pictures of the maker's other apps, kept in the cache folder under the last part of their address.
namespace ringlets::ImageCache {

/// None when the address does not end in a plain file name.
std::optional<Path> FileOf(std::string_view imageUrl);
/// A file that cannot be decoded counts as missing.
bool Has(std::string_view imageUrl);
std::shared_ptr<Sprite> Read(std::string_view imageUrl);
/// A failure leaves the cache as it was.
Routine Download(std::string imageUrl);

/// The built-in drawing that has the address's file name, less its extension; null when there is none.
std::shared_ptr<Sprite> Placeholder(std::string_view imageUrl);

}  // namespace ringlets::ImageCache
