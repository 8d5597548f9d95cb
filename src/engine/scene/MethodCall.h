#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// A call that content binds to something that happens, such as a click:
/// {"target": "Panel", "method": "Choose", "number": 3}, or with "text" or "object".
struct MethodCall {
    void Describe(Fields& fields);
    void Invoke() const { Invoke(argument); }
    /// Calls with what the happening itself supplies. Throws when the target has no such method.
    void Invoke(const MethodArgument& supplied) const;

    Ref<SceneObject> target;
    std::string method;
    MethodArgument argument;
};

}  // namespace ringlets
