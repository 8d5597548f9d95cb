#pragma once

#include "engine/ui/CanvasScaler.h"

namespace ringlets {

/// A scaler with one weight for screens narrower than its reference and another for all others.
class UICanvasScaler final : public CanvasScaler {
public:
    void Describe(Fields& fields) override {
        CanvasScaler::Describe(fields);
        fields("widthMatch", widthMatch);
        fields("heightMatch", heightMatch);
    }
    void OnCreate() override { scaleMode = ScaleMode::ScaleWithScreenSize; }
    void OnUpdate() override { matchWidthOrHeight = IsScreenNarrower() ? widthMatch : heightMatch; }

    float widthMatch = 0;
    float heightMatch = 0;
};

}  // namespace ringlets
