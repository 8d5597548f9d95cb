#pragma once

#include <string>

#include "game/tools/HairTool.h"

namespace ringlets {

class Collider2D;
class DraggableGenerator;
class Rigidbody2D;
class SingleSoundHandler;
class SpriteRenderer;

/// Something that is taken from the table and that falls off the screen when it is thrown away. A
/// subclass moves it with the finger.
class DraggableObject : public HairTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool TouchBegan(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    void TouchCanceled(const MyTouch& t) override;

    /// Starts the fall, which ends in destruction below the screen.
    virtual void DestroyMe();
    /// Called just before that destruction.
    virtual void OtherDestroy() {}
    void SetSortingLayerEnd() { SetSortingLayer(SortingLayerEnd); }

    // How a dispenser brings it out.
    void AppearWithScale(float finalScale);
    void MoveUp(Vec3 startPos, Vec3 finalPos, const Ref<SceneObject>& transform);

    Ref<DraggableGenerator> Generator;

protected:
    static constexpr float FALLING_GRAVITY = 10;

    /// An empty name changes nothing.
    void SetSortingLayer(std::string_view layer);
    void StopAppearing();
    /// Hands it over to gravity, out of the fingers' reach.
    void Fall();
    bool IsFalling() const;

    std::string SortingLayerBegan, SortingLayerEnd, SortingLayerDeath;
    Ref<SingleSoundHandler> AudioTake, AudioRelease;
    Ref<SpriteRenderer> sRender;
    Ref<Rigidbody2D> rBody;     // optional
    Ref<Collider2D> _collider;  // optional

private:
    RoutineHandle RefScaleAppear, RefMoveUp;
};

}  // namespace ringlets
