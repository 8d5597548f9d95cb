#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// A diagnostic: logs a walk through a small JSON document, and writes it to the save folder.
class CustomJSONTest final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
};

}  // namespace ringlets
