/*
 * Declares the remote registration, with `TypeRegistry` forward-declared to spare an include.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterRemoteTypes(TypeRegistry& types);

}  // namespace ringlets
