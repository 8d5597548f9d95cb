/*
 * Declares the function that registers the title scenes' component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterTitleTypes(TypeRegistry& types);

}  // namespace ringlets
