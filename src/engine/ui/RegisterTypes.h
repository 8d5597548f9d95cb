#pragma once

namespace ringlets {

class TypeRegistry;

/// Adds the interface toolkit's components, and the font asset.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace ringlets
