#pragma once

#include "engine/Engine.h"

namespace ringlets {

class CanvasScaler;
class GridLayoutGroup;
class RectTransform;
class Text;
class TovarineStorePage;

/// Fits the more-apps page to a phone or a tablet, upright or on its side.
class TovarineStoreRotationHandler final : public Component {
public:
    /// Whether a screen's width over height is nearer to a phone's than to a tablet's.
    static bool IsPhone(float ratio, bool portrait);
    static float GetRatio(bool phone, bool portrait);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { Start(ScaleOnceFilled()); }
    void OnUpdate() override;

    void OnOrientationChange(float newRatio);
    void OnDeviceChange(bool phone);
    /// The icons' titles.
    std::vector<Ref<Text>> CellsTexts() const;

private:
    struct ScaleData {
        void Describe(Fields& fields) {
            fields("multiplier", multiplier);
            fields("headerMatchWidthOrHeight", headerMatchWidthOrHeight);
        }

        float multiplier = 1;
        float headerMatchWidthOrHeight = 0;
    };

    bool IsPortrait() const { return currentAspectRatio < 1; }
    const ScaleData& CurrentScale() const;
    Routine ScaleOnceFilled();
    Routine UpdateScaling();
    void ScaleGrid(float multiplier);
    void PlaceGridUnderBanners();

    Ref<CanvasScaler> headerCanvasScaler;
    Ref<TovarineStorePage> tovarineStore;
    Ref<GridLayoutGroup> grid;
    Ref<RectTransform> gridContainer;
    float offsetFromBanner = 0;
    Vec2 gridSpacing{0}, gridSize{0};
    float iconFontSize = 0;
    ScaleData phonePortrait, phoneLandscape, tabletPortrait, tabletLandscape;

    float currentAspectRatio = 0;
    bool isPhone = true;
};

}  // namespace ringlets
