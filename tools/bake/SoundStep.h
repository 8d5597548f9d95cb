#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Turns the recipes in `sound/*.sox` into OGG clips. docs/content.md describes them.
class SoundStep final : public Step {
public:
    bool Takes(const Path& source) const override;
    std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const override;
};

}  // namespace ringlets::bake
