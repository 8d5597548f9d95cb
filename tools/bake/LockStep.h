#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Draws the textures of plain hair that `hair/locks.json` describes: "hair/locks/2-short-19" is the
/// second family's short lock at curl index 19.
class LockStep final : public Step {
public:
    bool Takes(const Path& source) const override;
    std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const override;
};

}  // namespace ringlets::bake
