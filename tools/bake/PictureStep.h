#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Turns the drawings of `art/` into atlases: one for each folder and one for each sheet.
class PictureStep final : public Step {
public:
    bool Takes(const Path& source) const override;
    std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const override;
};

}  // namespace ringlets::bake
