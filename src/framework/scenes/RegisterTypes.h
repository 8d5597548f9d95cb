#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterSceneChangeTypes(TypeRegistry& types);

}  // namespace ringlets
