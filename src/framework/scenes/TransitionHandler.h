#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// Names the transition with which a page leaves.
class TransitionHandler final : public Component {
public:
    void Describe(Fields& fields) override { fields("transitionName", transitionName); }

    const std::string& TransitionName() const { return transitionName; }

private:
    std::string transitionName;
};

}  // namespace ringlets
