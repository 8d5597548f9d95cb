#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Math.h"

namespace ringlets {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The picture that the game draws and fingers touch, in pixels from its bottom left corner. Its size
/// stays as it is when the window is resized: the window scales it and adds bars.
class Screen {
public:
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    IVec2 Size() const { return size; }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    /// The part that no notch covers.
    Rect SafeArea() const { return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}; }

    /// Sides are held to at least one pixel.
    void SetSize(IVec2 pixels) { size = glm::max(pixels, 1); }

    // What the game asks of the device. A desktop window does not turn.
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToLandscapeRight = false;
    int targetFrameRate = 60;

private:
    IVec2 size{720, 1280};
};

inline Screen& TheScreen() {
    return AppState<Screen>();
}

/// The largest rectangle of whole pixels with the shape of `picture`, centred in `frame`.
inline Rect Letterbox(Vec2 picture, Vec2 frame) {
    const float scale = std::min(frame.x / picture.x, frame.y / picture.y);
    const Vec2 size = glm::max(glm::round(picture * scale), 1.0f);
    const Vec2 corner = glm::floor((frame - size) / 2.0f);
    return Rect::Between(corner, corner + size);
}

}  // namespace ringlets
