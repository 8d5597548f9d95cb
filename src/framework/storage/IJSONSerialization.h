#pragma once

#include "engine/core/Json.h"

namespace ringlets {

/// A component that takes part in the saved tree of its object.
class IJSONSerialization {
public:
    /// Saving: writes the component's state into `node`, a JSON object.
    virtual void SetJSONData(Json& node) = 0;
    /// Loading: reads it back. The file may lack anything, so read with `Member`, `AsFloat` and the like.
    virtual void GetJSONData(const Json& node) = 0;

protected:
    ~IJSONSerialization() = default;
};

}  // namespace ringlets
