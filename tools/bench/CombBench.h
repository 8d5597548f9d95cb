#pragma once

namespace ringlets {

/// Prints the figures of the game's busiest frame, the comb sweeping long hair: against the least it could
/// cost, and drawn.
void BenchComb();

}  // namespace ringlets
