#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the engine layer for content files.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace ringlets
