#include "framework/utility/Utility.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/lifecycle/OrluxConstants.h"

namespace ringlets::Utility {

namespace {

constexpr int kMostPlaces = 7;
constexpr int kDigitBits = 12;
constexpr int kDigitMask = (1 << kDigitBits) - 1;

/// Read once: slow motion changes the fixed step, and polling must not follow it.
struct FixedFrameDelay {
    int milliseconds = ToInt(TheClock().fixedDeltaTime * 1000);
};

}  // namespace

RealSeconds TaskYield() {
    return RealSeconds(static_cast<float>(AppState<FixedFrameDelay>().milliseconds) / 1000);
}

int GetRandomWeightedIndex(std::span<const float> weights) {
    const int count = static_cast<int>(weights.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        if (weights[i] == std::numeric_limits<float>::infinity()) return i;
        if (weights[i] > 0) sum += weights[i];
    }
    const float drawn = RandomValue();
    float total = 0;
    for (int i = 0; i < count; ++i) {
        if (!(weights[i] > 0)) continue;
        total += weights[i] / sum;
        if (drawn <= total) return i;
    }
    return -1;
}

Bounds CalculateBounds(const SceneObject& go) {
    Bounds bounds{go.Position(), go.Position()};
    for (const auto& renderer : go.GetComponentsInChildren<Renderer>()) {
        const Bounds part = renderer->WorldBounds();
        bounds.Encapsulate(part.min);
        bounds.Encapsulate(part.max);
    }
    return bounds;
}

std::int16_t EncodeDouble(double value) {
    int places = 0;
    double scale = 1;
    for (; places < kMostPlaces && std::round(value * scale) / scale != value; ++places) scale *= 10;
    return static_cast<std::int16_t>((places << kDigitBits) +
                                     ToInt(static_cast<float>(std::round(value * scale))) % (1 << 16));
}

double DecodeDouble(std::int16_t value) {
    return (value & kDigitMask) / std::pow(10.0, std::max(value >> kDigitBits, 0));
}

float SmoothProgress(float progress) {
    return (1 - std::cos(kPi * Clamp01(progress))) / 2;
}

bool HasVersionChanged() {
    if (ThePreferences().GetString(OrluxConstants::ApplicationVersion) == TheAppInfo().version) return false;
    ThePreferences().SetString(OrluxConstants::ApplicationVersion, TheAppInfo().version);
    return true;
}

void Show(CanvasGroup& cg, bool value) {
    cg.SetShown(value);
}

std::string MyEscapeURL(std::string_view url) {
    return UrlEscape(url);
}

bool IsAppOrientationPortrait() {
    return TheScreen().Width() < TheScreen().Height();
}

}  // namespace ringlets::Utility
