#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the painting layer for content files.
void RegisterPaintingTypes(TypeRegistry& types);

}  // namespace ringlets
