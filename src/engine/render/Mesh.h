#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFields.h"

namespace ringlets {

/// Two-sided triangles. The lists are read at each draw, so change them in place at any time.
struct Mesh {
    /// A square of side 1 around the origin, showing a whole texture.
    static std::shared_ptr<Mesh> Quad();

    void Describe(Fields& fields);
    void Clear();
    /// The box around the vertices.
    Bounds LocalBounds() const;

    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;       // (0, 0) for vertices beyond the list
    std::vector<Color> colors;   // white for vertices beyond the list
    std::vector<int> triangles;  // three indices each; one out of range hides the mesh
};

}  // namespace ringlets
