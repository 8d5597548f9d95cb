#pragma once

namespace ringlets {

/// For the start of a program: has the heap keep what is freed, and grow in huge pages where the system
/// has them. Pictures take megabytes at a time, and new memory costs more to touch than to fill.
void PrepareHeap();

}  // namespace ringlets
