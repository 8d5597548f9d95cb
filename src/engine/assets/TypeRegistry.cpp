/*
 * Finds component and asset classes by the names in content files, through one lookup that throws
 * on an unknown name.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/core/AppState.h"
#include "engine/core/Error.h"

namespace ringlets {

namespace {

const auto& Registered(const auto& types, std::string_view name) {
    const auto type = types.find(name);
    if (type == types.end())
        throw Error{Concat("unknown type \"", name, "\": add it in its layer's RegisterTypes")};
    return type->second;
}

}  // namespace

const ComponentType& TypeRegistry::ComponentNamed(std::string_view name) const {
    return *Registered(components, name);
}

std::unique_ptr<Asset> TypeRegistry::MakeAsset(std::string_view typeName) const {
    // The second pair of parentheses runs the stored factory, so each call gives the caller a new
    // asset.
    return Registered(assets, typeName)();
}

TypeRegistry& TheTypes() {
    return AppState<TypeRegistry>();
}

}  // namespace ringlets
