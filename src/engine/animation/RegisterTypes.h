/*
 * Declares the registration of the animation components.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace ringlets
