/*
 * Builds the ready-made quad, names the lists that content can fill, and empties or measures a
 * mesh from its current lists.
 */
#include "engine/render/Mesh.h"

namespace ringlets {

std::shared_ptr<Mesh> Mesh::Quad() {
    // Both triangles share the edge between corners 1 and 2.
    return std::make_shared<Mesh>(
        Mesh{.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
             .uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
             .triangles = {0, 2, 1, 2, 3, 1}});
}

void Mesh::Describe(Fields& fields) {
    fields("vertices", vertices);
    fields("uvs", uvs);
    fields("colors", colors);
    fields("triangles", triangles);
}

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, since an empty box at the origin would stretch the result to
    // include it.
    Bounds bounds{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
    return bounds;
}

}  // namespace ringlets
