/*
 * Declares the call that adds the physics types to a TypeRegistry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace ringlets
