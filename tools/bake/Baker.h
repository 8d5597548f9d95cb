#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Brings `dataFolder` up to date with `sourceFolder`: runs the jobs whose inputs changed and removes
/// what no job makes any more. Prints each failure and returns whether there was none.
bool Bake(const Path& sourceFolder, const Path& dataFolder, const Steps& steps);

}  // namespace ringlets::bake
