#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Authored.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// The component and asset classes that content files can name, each under its class name.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    /// Both throw for a name that was never added.
    const ComponentType& ComponentNamed(std::string_view name) const;
    std::unique_ptr<Asset> MakeAsset(std::string_view typeName) const;

private:
    using AssetFactory = std::unique_ptr<Asset> (*)();

    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            components[ClassName(typeid(T))] = &kComponentType<T>;
        } else {
            assets[ClassName(typeid(T))] = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
    }

    std::map<std::string, const ComponentType*, std::less<>> components;
    std::map<std::string, AssetFactory, std::less<>> assets;
};

TypeRegistry& TheTypes();

}  // namespace ringlets
