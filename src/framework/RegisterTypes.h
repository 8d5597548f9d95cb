#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the framework layer for content files.
void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace ringlets
