#pragma once

#include "engine/core/Task.h"

/// Whether the internet is reachable: any answer from the probe's address counts, an error status
/// too. While the setting "connectivityProbeUrl" is empty the answer is no, at once.
namespace ringlets::Network {

Task<bool> CheckInternetConnectionAsync();
/// Holds up the frame until the answer is known.
bool CheckForInternetConnection();
inline bool InitializeNetwork() {
    return true;
}

}  // namespace ringlets::Network
