/*
 * Declares the movement registration function; its reference parameter needs only a forward
 * declaration of TypeRegistry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterMovementTypes(TypeRegistry& types);

}  // namespace ringlets
