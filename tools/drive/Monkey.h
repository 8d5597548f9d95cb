#pragma once

#include "drive/Driver.h"

namespace ringlets {

/// Plays like a toddler: taps, drags, second fingers, back keys and pauses, drawn from the driver's seed.
void RunMonkey(Driver& driver, double seconds);

}  // namespace ringlets
