#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of every layer for content files.
void RegisterAllTypes(TypeRegistry& types);

}  // namespace ringlets
