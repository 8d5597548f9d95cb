/*
 * Declares the component that keeps one stroke's state between touch callbacks: whether it is
 * running, which finger draws it and where it got to.
 */
#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider3D.h"
#include "painting/canvas/OrluxPainter.h"

namespace ringlets {

struct MyTouch;

/// Turns the one-finger touches of the scene's `SwipePinchHandler` into strokes.
class PainterInput final : public EntityComponentOf<OrluxPainter> {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    void MyTouchBegan(const MyTouch& t);
    void MyTouchMoved(const MyTouch& t);
    void MyTouchEnded(const MyTouch& t) { currentlyDrawing = false; }
    void MyTouchCanceled(const MyTouch& t) { currentlyDrawing = false; }

private:
    std::optional<RaycastHit> HitCanvas(Vec2 screenPoint) const;

    LayerMask paintLayerMask;
    Ref<AudioSource> audioPlayer;

    bool currentlyDrawing = false;
    // Has meaning only while currentlyDrawing is true.
    int fingerId = 0;
    // The last point hit, in the canvas's texture coordinates, where the next segment starts.
    Vec2 oldUv{0};
};

}  // namespace ringlets
