#pragma once

namespace ringlets {

/// Plays from the title to the gallery, and prints what loading, saving and the worst frame take.
void BenchRoad();
/// Plays fifty rounds of makeover, photo and gallery, and prints by how much the heap grows.
void BenchMemory();

}  // namespace ringlets
