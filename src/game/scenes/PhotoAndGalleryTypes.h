/*
 * Declares the function that registers the photo, gallery and portrait components.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPhotoAndGalleryTypes(TypeRegistry& types);

}  // namespace ringlets
