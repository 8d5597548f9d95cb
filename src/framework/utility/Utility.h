#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Waits.h"

namespace ringlets {

class CanvasGroup;
class SceneObject;

/// Small operations that many parts of the application share.
namespace Utility {

/// One fixed time step of real time: what a polling loop awaits between two looks.
RealSeconds TaskYield();

/// An index drawn in proportion to its weight; -1 when no weight is positive.
int GetRandomWeightedIndex(std::span<const float> weights);
/// The box around an object's position and every active renderer on or below it.
Bounds CalculateBounds(const SceneObject& go);

/// Packs up to 7 decimal places into the top four bits and the digits, up to 4095, into the rest.
std::int16_t EncodeDouble(double value);
double DecodeDouble(std::int16_t value);

float SmoothProgress(float progress);
/// True once after each change of the application's version.
bool HasVersionChanged();
void Show(CanvasGroup& cg, bool value);
/// Escapes a text for a link, with "%20" for a space.
std::string MyEscapeURL(std::string_view url);
bool IsAppOrientationPortrait();

}  // namespace Utility
}  // namespace ringlets
