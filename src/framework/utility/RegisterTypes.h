#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterUtilityTypes(TypeRegistry& types);

}  // namespace ringlets
