#pragma once

#include "drive/Driver.h"

namespace ringlets {

/// A rectangle of the screen, in pixels.
struct Area {
    static Area WholeScreen();
    bool IsWholeScreen() const;

    Vec2 corner, oppositeCorner;
};

/// Plays like a toddler: taps, drags, second fingers, back keys and pauses, drawn from the driver's seed.
/// Given a part of the screen, it touches only there, and presses the back key only to come back to the
/// scene that it began in.
void RunMonkey(Driver& driver, double seconds, Area area = Area::WholeScreen());

}  // namespace ringlets
