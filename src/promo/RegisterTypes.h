#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the promo layer for content files.
void RegisterPromoTypes(TypeRegistry& types);

}  // namespace ringlets
