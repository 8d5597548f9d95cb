/*
 * Declares the one call that registers the gallery's component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterGalleryTypes(TypeRegistry& types);

}  // namespace ringlets
