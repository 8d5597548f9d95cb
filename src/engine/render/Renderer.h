#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

class Camera;

/// The base of everything that is drawn. Renderers are drawn by rising sorting layer, then sorting
/// order, then render queue, then from large z to small, then from old to new. One that overrides
/// `OnEnable` or `OnDisable` must call this class's.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& SortingLayerName() const { return sortingLayer.Name(); }
    void SetSortingLayerName(std::string_view name) { sortingLayer = SortingLayer{name}; }

    /// The material as it was given, which others may share; null for the standard one.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// The material to change. Unless this renderer made it, it is first replaced by a copy whose name
    /// ends in " (Instance)".
    const std::shared_ptr<Material>& OwnMaterial();

    virtual Bounds LocalBounds() const { return {}; }
    Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().WorldMatrix()); }

    /// Adds what there is to draw. It is called only for frames that are drawn, and once for each camera,
    /// so it must not change the scene.
    virtual void Submit(DrawList& list) = 0;
    /// By default, whether the camera's mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn by no camera but after them all. Its world units are screen pixels.
    virtual bool IsOverlay() const { return false; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    /// Added to the object's z for sorting.
    float depthOffset = 0;

private:
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> ownCopy;
};

}  // namespace ringlets
