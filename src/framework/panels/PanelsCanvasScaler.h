#pragma once

#include "engine/ui/CanvasScaler.h"
#include "framework/panels/Data_UIManager.h"

namespace ringlets {

/// Scales the panels' canvas for the orientation that the game is played in.
class PanelsCanvasScaler final : public CanvasScaler {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { scaleMode = ScaleMode::ScaleWithScreenSize; }
    void OnFirstFrame() override;
    void OnUpdate() override { matchWidthOrHeight = GetMatch(); }

    float GetMatch() const;

private:
    float widthMatch = 0, heightMatch = 1;
    Data_UIManager::DeviceOrientation orientation{};
};

}  // namespace ringlets
