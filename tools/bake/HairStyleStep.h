#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Turns each style of `hair/styles/` into a resource in the format of saved characters: a preset
/// ("HairStyle_…") holds the head of hair, and is baked a second time for animals; any other holds a
/// character whose first child is that head.
class HairStyleStep final : public Step {
public:
    bool Takes(const Path& source) const override;
    std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const override;
};

}  // namespace ringlets::bake
