/*
 * Declares the call that adds the rendering components to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace ringlets
