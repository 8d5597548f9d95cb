#pragma once

namespace ringlets {

class TypeRegistry;

/// Names the components and assets of the services layer for content files.
void RegisterServicesTypes(TypeRegistry& types);

}  // namespace ringlets
