#pragma once

#include <memory>

#include "engine/assets/Authored.h"
#include "engine/core/Color.h"

namespace ringlets {

class Font;
struct Sprite;
struct SpriteAtlas;

/// The pictures, colours and fonts that panels are dressed in.
class Data_UIManager final : public Asset {
public:
    enum class DeviceOrientation { PortraitAndLandscape, PortraitOnly, LandscapeOnly };

    void Describe(Fields& fields) override;

    DeviceOrientation defaultOrientation = DeviceOrientation::PortraitAndLandscape;
    std::shared_ptr<Sprite> okButton, cancelButton, closeButton;
    std::shared_ptr<Sprite> background, foreground, waitImage;
    std::shared_ptr<SpriteAtlas> kidsControlImages;
    Color obscurePanelColor = kBlack;
    /// For texts authored in pure black or pure white.
    Color fontColor = kBlack;
    Ref<Font> defaultFont, arabicFont, chineseFont, japaneseFont, russianFont;
};

}  // namespace ringlets
