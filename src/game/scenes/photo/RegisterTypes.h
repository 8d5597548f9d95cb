/*
 * Declares the photo scene's registration, needing only a forward-declared registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPhotoTypes(TypeRegistry& types);

}  // namespace ringlets
