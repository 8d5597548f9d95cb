#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the game layer for content files.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace ringlets
