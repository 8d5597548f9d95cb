/*
 * Forward declares the registry, so that includers need not load its header.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterHairTypes(TypeRegistry& types);

}  // namespace ringlets
