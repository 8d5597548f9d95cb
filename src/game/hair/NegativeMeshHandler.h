#pragma once

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"

namespace ringlets {

/// The part of a ribbon from one of its points to the tip.
struct CutData {
    CutData(const Mesh& ribbon, int skeletonIndex);

    Mesh mesh;
};

/// A cut piece of hair. It falls, and is put away once it is far outside the view.
class NegativeMeshHandler final : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    /// Sets where it is put away.
    void SetPosition(Vec2 pos) { ConnectedMeshPosition = pos; }
    /// Starts to fall from where `ribbon` is, looking as that does.
    void Drop(CutData cut, MeshRenderer& ribbon, float scale);
    void Reset();

private:
    Ref<MeshRenderer> renderer;
    Ref<Rigidbody2D> rBody;
    Vec2 ConnectedMeshPosition{0};
    Rect limits;
};

}  // namespace ringlets
