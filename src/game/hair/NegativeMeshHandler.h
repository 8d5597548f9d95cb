#pragma once

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"

namespace ringlets {

/// The working copy of a ribbon that is being cut.
struct CutData {
    /// Empties it, and makes room for a ribbon of that many points.
    void Init(int SkeletonPointsCount);
    void Set(const Mesh& source);
    void SetVertices(const Mesh& source) { mesh.vertices = source.vertices; }
    void SetTriangles(const Mesh& source) { mesh.triangles = source.triangles; }
    void SetUVs(const Mesh& source) { mesh.uvs = source.uvs; }
    void SetColors(const Mesh& source) { mesh.colors = source.colors; }
    /// Leaves the part from that point to the tip.
    void KeepTip(int skeletonIndex);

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
