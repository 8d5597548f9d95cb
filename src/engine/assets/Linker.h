#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/assets/Authored.h"
#include "engine/core/Json.h"

namespace ringlets {

/// The class that a reference must lead to.
struct WantedType {
    template <class T>
    static WantedType Of() {
        return {typeid(T), std::derived_from<T, Asset>,
                [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    }

    /// `object` if it is of the class, else its first component that is, else null.
    Object* FindOn(Object* object) const;

    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(Object&);
};

/// Turns the references written in a content file into objects. This one knows resources only.
class Linker {
public:
    virtual ~Linker() = default;
    /// Throws when the reference leads nowhere.
    virtual Object& Resolve(const Json& reference, const WantedType& wanted);
};

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

}  // namespace ringlets
